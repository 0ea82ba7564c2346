#pragma once

// Reading the score server's HTML pages the way the game does.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace UploadPages {

// The title of an HTML page.
inline QString titleOf(const QByteArray& page)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(QString::fromUtf8(page)).captured(1);
}

// The lines the game shows after an upload: the body's HTML up to
// "ENDOFSTATS", split at "<br>".
inline QStringList summaryOf(const QByteArray& page)
{
    const QString text = QString::fromUtf8(page);
    const qsizetype body = text.indexOf(QLatin1String("<body>")) + 6;
    const qsizetype end = text.indexOf(QLatin1String("ENDOFSTATS"));
    if (body < 6 || end < body)
        return {};
    return text.mid(body, end - body).split(QStringLiteral("<br>"));
}

// The count lines that open a completion page.
inline QStringList counts(int received, int stored, int known, int noScore, int rejected)
{
    return {QStringLiteral("Records received: %1").arg(received),
            QStringLiteral("New scores stored: %1").arg(stored),
            QStringLiteral("Already known: %1").arg(known),
            QStringLiteral("Without a score (not listed): %1").arg(noScore),
            QStringLiteral("Rejected: %1").arg(rejected)};
}

} // namespace UploadPages
