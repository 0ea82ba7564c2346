#include "records/md5.h"

#include <QByteArray>
#include <QCryptographicHash>

QString MD5(const QString& message)
{
    // One byte per character: the low 8 bits of its 16-bit code, no code page.
    QByteArray bytes(message.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < message.size(); ++i)
        bytes[i] = static_cast<char>(message.at(i).unicode() & 0xFF);

    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}
