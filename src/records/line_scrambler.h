#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A record line is stored as hex( hex(utf8(text)) XOR md5(passPhrase) ),
// the digest repeating every 32 characters: 4 hex digits per plain byte.
QString ScrambleLine(const QString& text, const QString& passPhrase);
// Text that is not a whole number of scrambled bytes decodes to whatever
// the hex decoding makes of it; the reader's own checks reject such lines.
QString UnscrambleLine(const QString& scrambled, const QString& passPhrase);

// The key stream of a pass phrase: the 32 lower-case hex digits of its MD5
// digest, worked out once per process for the record format's own phrases.
QByteArray LineKeyStream(const QString& passPhrase);

// The plain bytes of one stored line under `keyStream`, into `plain` (whose
// buffer is reused); false when the line is not a whole number of scrambled
// bytes of hex digits.
bool DecodeLineBytes(QByteArrayView scrambled, const QByteArray& keyStream, QByteArray& plain);

// The text of one stored line: its bytes as UTF-8, or, where they are not
// valid UTF-8 (records of older versions), as Windows-1252. Nothing when the
// line is not a whole number of scrambled bytes of hex digits.
std::optional<QString> DecodeRecordLine(QByteArrayView scrambled, const QString& passPhrase);
