#pragma once

#include <QDateTime>
#include <QString>

// Plain lines of a score record, before scrambling.
namespace RecordFormat {

inline constexpr char Separator[] = " --- ";
inline constexpr char Extension[] = ".ats";

// "ddMMyyyyHHmmss.ats" from the local start time of the game.
QString fileName(const QDateTime& started);
// "dd-MM-yyyy HH:mm:ss", 19 characters.
QString timestamp(const QDateTime& when);

QString userNameLine(const QString& player);
QString timestampLine(const QDateTime& when);
QString gameModeLine(const QString& gameMode);
QString difficultyLine(const QString& difficulty);
QString addScoreLine(const QDateTime& when, const QString& name, int index, qint64 points);
QString totalScoreLine(qint64 total);

} // namespace RecordFormat
