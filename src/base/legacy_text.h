#pragma once

#include <QByteArrayView>
#include <QString>

// Text from files that may predate UTF-8: the bytes as UTF-8 when they are
// valid UTF-8 (a leading byte-order mark dropped), otherwise as Windows-1252,
// the code page older records and help files were written in.
QString decodeLegacyText(QByteArrayView bytes);
