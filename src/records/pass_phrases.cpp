#include "records/pass_phrases.h"

#include "records/line_scrambler.h"

#include <cmath>

QString PassPhrase(int n)
{
    return QLatin1String(PassPhrasePrefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))
        + QLatin1String(PassPhraseSuffix);
}

int PassPhraseNumber(float r)
{
    // Product in single precision, then the default rounding mode: ties to even.
    const float scaled = r * 10.0f;
    const int n = static_cast<int>(std::rint(scaled));
    // r is meant to lie in [0, 1); keep anything else on a valid number.
    if (n < 0)
        return 0;
    if (n >= PassPhraseCount)
        return PassPhraseCount - 1;
    return n;
}

const QStringList& KeyIds()
{
    // Built on first use (thread-safe static initialisation), so a reader
    // works even when start-up has not called InitKeyIds yet.
    static const QStringList keyIds = [] {
        QStringList ids;
        ids.reserve(PassPhraseCount);
        for (int n = 0; n < PassPhraseCount; ++n)
            ids.append(ScrambleLine(QLatin1String(KeyIdText), PassPhrase(n)));
        return ids;
    }();
    return keyIds;
}

void InitKeyIds()
{
    KeyIds();
}

QString GetPassPhrase(const QString& firstLine)
{
    const QStringList& ids = KeyIds();
    for (int n = 0; n < ids.size(); ++n) {
        if (ids.at(n) == firstLine)
            return PassPhrase(n);
    }
    return QStringLiteral("0");
}
