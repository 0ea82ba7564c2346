#include "records/record_format.h"

#include <QLocale>

namespace RecordFormat {

namespace {

QString keywordLine(const char* keyword, const QString& value)
{
    return QLatin1String(keyword) + QLatin1String(Separator) + value;
}

} // namespace

// Fixed C-locale formatting: ASCII digits whatever the user's locale.
QString fileName(const QDateTime& started)
{
    return QLocale::c().toString(started, QStringLiteral("ddMMyyyyHHmmss"))
        + QLatin1String(Extension);
}

QString timestamp(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

QString userNameLine(const QString& player)
{
    return keywordLine("USERNAME", player);
}

QString timestampLine(const QDateTime& when)
{
    return keywordLine("TIMESTAMP", timestamp(when));
}

QString gameModeLine(const QString& gameMode)
{
    return keywordLine("GAMEMODE", gameMode);
}

QString difficultyLine(const QString& difficulty)
{
    return keywordLine("DIFFICULTY", difficulty);
}

QString addScoreLine(const QDateTime& when, const QString& name, int index, qint64 points)
{
    const QString sep = QLatin1String(Separator);
    return QLatin1String("ADDSCORE") + sep + timestamp(when) + sep + name + sep
        + QString::number(index) + sep + QString::number(points);
}

QString totalScoreLine(qint64 total)
{
    return keywordLine("TOTALSCORE", QString::number(total));
}

} // namespace RecordFormat
