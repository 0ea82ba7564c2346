#include "base/legacy_text.h"

#include <QStringDecoder>

QString decodeLegacyText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid()) {
        const QString text = ansi.decode(bytes);
        if (!ansi.hasError())
            return text;
    }
    // The five bytes Windows-1252 leaves undefined: take every byte as its
    // own code point rather than lose the text.
    return QString::fromLatin1(bytes);
}
