#pragma once

#include <QString>

// A record line is stored as hex( hex(utf8(text)) XOR md5(passPhrase) ),
// the digest repeating every 32 characters: 4 hex digits per plain byte.
QString ScrambleLine(const QString& text, const QString& passPhrase);
QString UnscrambleLine(const QString& scrambled, const QString& passPhrase);
