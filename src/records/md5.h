#pragma once

#include <QString>

// MD5 digest of a text as 32 lower-case hex digits. Each character counts
// with the low byte of its 16-bit code only, so "\u0141" hashes like "A".
QString MD5(const QString& message);
