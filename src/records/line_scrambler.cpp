#include "records/line_scrambler.h"

#include "records/md5.h"

#include <QByteArray>

namespace {

// XOR each byte with the digest text, which repeats every 32 characters and
// restarts at its first character for every line.
QByteArray applyKeyStream(QByteArray bytes, const QString& passPhrase)
{
    const QByteArray stream = MD5(passPhrase).toLatin1();
    for (qsizetype j = 0; j < bytes.size(); ++j)
        bytes[j] = static_cast<char>(bytes.at(j) ^ stream.at(j % stream.size()));
    return bytes;
}

} // namespace

QString ScrambleLine(const QString& text, const QString& passPhrase)
{
    const QByteArray hex = text.toUtf8().toHex();
    return QString::fromLatin1(applyKeyStream(hex, passPhrase).toHex());
}

QString UnscrambleLine(const QString& scrambled, const QString& passPhrase)
{
    // Text that is not an even run of hex digits decodes to whatever fromHex
    // makes of it; the reader's own checks reject such lines.
    const QByteArray hex = applyKeyStream(QByteArray::fromHex(scrambled.toLatin1()), passPhrase);
    return QString::fromUtf8(QByteArray::fromHex(hex));
}
