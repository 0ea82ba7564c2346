#pragma once

// Record files for the local high-score tests, made by the record code itself.

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Fixture {

inline QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

inline QString nameAt(const QString& text)
{
    return RecordFormat::fileName(at(text));
}

inline QString addScore(const QString& when, qint64 points, const QString& name = QStringLiteral("C"))
{
    return RecordFormat::addScoreLine(at(when), name, 29, points);
}

// A record the way a game writes it: the six header lines, then `entries`.
inline QString writeGame(const QString& dataRoot, const QString& gameMode, const QString& started,
                         const QString& player, const QStringList& entries, int phrase = 3)
{
    RecordWriter writer;
    const RecordWriter::Header header{player, gameMode, QStringLiteral("Easy (48)")};
    if (!writer.open(dataRoot, header, phrase, at(started), at(started)))
        qFatal("cannot write fixture: %s", qPrintable(writer.errorString()));
    for (const QString& line : entries)
        writer.writeLine(line);
    writer.close();
    return RecordFormat::fileName(at(started));
}

// A Training game of the given points, one answer per second from `started`.
inline QStringList answers(const QString& started, const QList<int>& points)
{
    QStringList lines;
    QDateTime when = at(started);
    for (int p : points) {
        when = when.addSecs(1);
        lines << RecordFormat::addScoreLine(when, QStringLiteral("C"), 29, p);
    }
    return lines;
}

// Record bytes: the key-id line of pass phrase `phrase`, then every plain
// line scrambled under it, each ended by CR LF.
inline QByteArray scrambled(const QStringList& plainLines, int phrase = 5)
{
    QByteArray bytes = KeyIds().at(phrase).toLatin1() + "\r\n";
    for (const QString& line : plainLines)
        bytes += ScrambleLine(line, PassPhrase(phrase)).toLatin1() + "\r\n";
    return bytes;
}

// The six header lines of a record named `fileName`, without the key-id line.
inline QStringList header(const QString& fileName, const QString& player = QStringLiteral("Anna"),
                          const QString& timestamp = QStringLiteral("07-03-2009 14:05:09"))
{
    return {fileName, RecordFormat::userNameLine(player),
            RecordFormat::timestampLine(at(timestamp)),
            RecordFormat::gameModeLine(QStringLiteral("Training")),
            RecordFormat::difficultyLine(QStringLiteral("Easy (48)"))};
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Fixture
