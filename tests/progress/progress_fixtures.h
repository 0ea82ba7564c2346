#pragma once

// Record folders for the progress tests, written by the game's own record
// writer: one call per game, entries one second apart.

#include "drill/points.h"
#include "keyboard/bass_layout.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ProgressFixture {

inline constexpr GameMode Training = GameMode::Training;
inline constexpr GameMode Knockout = GameMode::Knockout;
inline constexpr GameMode Reverse = GameMode::ReverseTraining;
inline const QString Hardest = QStringLiteral("Hardest (120)");
inline const QString Easy = QStringLiteral("Easy (48)");

// One ADDSCORE entry before its time is known.
struct Entry
{
    QString name;
    int index = 0;
    qint64 points = 0;
    int afterSeconds = 1;  // after the entry before it
};

// A correct Training click on `button` after `seconds`.
inline Entry click(int button, double seconds)
{
    return {ButtonNames[button], button, qint64(Points::CalculatePoints(button, seconds))};
}
// A correct Reverse Training choice at place `choice` after `seconds`.
inline Entry choose(const QString& name, int choice, double seconds)
{
    return {name, choice, qint64(Points::CalculatePoints(29, seconds))};
}
// A Knockout answer: the clicked button, no points.
inline Entry knock(int button)
{
    return {ButtonNames[button], button, 0};
}
// A round that ran out, or a wrong choice.
inline Entry miss(const QString& name)
{
    return {name, 0, 0};
}

inline QList<Entry> repeated(const Entry& entry, int times)
{
    return QList<Entry>(times, entry);
}

// Writes a game of `mode` started at `started`; the total (the sum of the
// points, or the number of entries in Knockout) ends it when `finished`.
inline QString writeGame(const QString& dataRoot, GameMode mode, const QString& difficulty,
                         const QDateTime& started, const QList<Entry>& entries,
                         bool finished = true, int phrase = 4,
                         const QString& player = QStringLiteral("Mara"))
{
    RecordWriter writer;
    if (!writer.open(dataRoot, {player, mode, difficulty}, phrase, started, started))
        qFatal("cannot write fixture: %s", qPrintable(writer.errorString()));
    QDateTime when = started.addSecs(10);
    qint64 total = 0;
    for (const Entry& entry : entries) {
        when = when.addSecs(entry.afterSeconds);
        writer.writeLine(RecordFormat::addScoreLine(when, entry.name, entry.index, entry.points));
        total += entry.points;
    }
    if (finished)
        writer.writeLine(RecordFormat::totalScoreLine(mode.scoresAnswerCount() ? entries.size() : total));
    writer.close();
    return RecordFormat::fileName(started);
}

inline QDateTime day(int dayOfYear, int hour = 18)
{
    return QDateTime(QDate(2024, 1, 1).addDays(dayOfYear), QTime(hour, 0, 0));
}

// Relative path -> bytes of every file under `folder`, and every folder.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray bytes = "<folder>";
        if (it.fileInfo().isFile())
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        files.insert(QDir(folder).relativeFilePath(path), bytes);
    }
    return files;
}

} // namespace ProgressFixture
