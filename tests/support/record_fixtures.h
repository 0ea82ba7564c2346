#pragma once

// Score records for the game's and the server's tests, made by the game's
// own record code.

#include "records/game_mode.h"
#include "records/line_scrambler.h"
#include "records/md5.h"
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
#include <QTemporaryDir>

#include <optional>

namespace Fixture {

// The countdown after Start: a game's first answer comes after it.
inline constexpr int CountdownSeconds = 10;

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

// A record writer on a new record of `gameMode` started at `started`, with
// its six header lines written.
inline void openRecord(RecordWriter& writer, const QString& dataRoot, GameMode gameMode,
                       const QString& started, const QString& player, int phrase)
{
    const RecordWriter::Header header{player, gameMode, QStringLiteral("Easy (48)")};
    if (!writer.open(dataRoot, header, phrase, at(started), at(started)))
        qFatal("cannot write a record fixture: %s", qPrintable(writer.errorString()));
}

// A record the way a game writes it: the six header lines, then `entries`.
inline QString writeGame(const QString& dataRoot, GameMode gameMode, const QString& started,
                         const QString& player, const QStringList& entries, int phrase = 3)
{
    RecordWriter writer;
    openRecord(writer, dataRoot, gameMode, started, player, phrase);
    for (const QString& line : entries)
        writer.writeLine(line);
    writer.close();
    return RecordFormat::fileName(at(started));
}

// Answer lines of a game of `gameMode` as the game writes them: one a second
// from the end of the start countdown, each on "C", button 29 (in Reverse
// Training the answer's place, 3), with the points given.
inline QStringList playedAnswers(GameMode gameMode, const QString& started, const QList<int>& points)
{
    QStringList lines;
    QDateTime when = at(started).addSecs(CountdownSeconds);
    const int index = gameMode == GameMode::ReverseTraining ? 3 : 29;
    for (int p : points) {
        when = when.addSecs(1);
        lines << RecordFormat::addScoreLine(when, QStringLiteral("C"), index, p);
    }
    return lines;
}

// The bytes of a record of `gameMode` (one of the mode texts) as a game
// writes it: header lines, then one entry per value of `points` one second
// apart from the end of the start countdown (playedAnswers; Knockout games
// pass zeros), and a TOTALSCORE line when `finished`.
inline QByteArray record(const QString& gameMode, const QString& started, const QString& player,
                         const QList<int>& points, bool finished = true, int phrase = 4)
{
    const std::optional<GameMode> mode = GameMode::fromText(gameMode);
    QTemporaryDir dir;
    if (!mode || !dir.isValid())
        qFatal("cannot make a record fixture of %s", qPrintable(gameMode));
    RecordWriter writer;
    openRecord(writer, dir.path(), *mode, started, player, phrase);
    qint64 total = 0;
    for (int p : points)
        total += p;
    for (const QString& line : playedAnswers(*mode, started, points))
        writer.writeLine(line);
    if (finished) {
        const bool byAnswers = mode->scoresAnswerCount();
        writer.writeLine(RecordFormat::totalScoreLine(byAnswers ? points.size() : total));
    }
    const QString path = writer.filePath();
    writer.close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a record fixture");
    return file.readAll();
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

// One stored line made of raw plain bytes under pass phrase `phrase`, ended
// by CR LF: the way older versions stored text in a single-byte code page.
inline QByteArray scrambledBytesLine(const QByteArray& plain, int phrase = 5)
{
    QByteArray inner = plain.toHex();
    const QByteArray key = MD5(PassPhrase(phrase)).toLatin1();
    for (qsizetype j = 0; j < inner.size(); ++j)
        inner[j] = char(inner[j] ^ key[j % key.size()]);
    return inner.toHex() + "\r\n";
}

// The six header lines of a record named `fileName`, without the key-id line.
// Any game-mode text may be given, known to the game or not.
inline QStringList header(const QString& fileName, const QString& player = QStringLiteral("Anna"),
                          const QString& timestamp = QStringLiteral("07-03-2009 14:05:09"),
                          const QString& gameMode = QStringLiteral("Training"))
{
    return {fileName, RecordFormat::userNameLine(player),
            RecordFormat::timestampLine(at(timestamp)),
            RecordFormat::gameModeLine(gameMode),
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

// `count` finished games of `mode` by `player`, ten minutes apart from
// `first`, with `rounds` answers each: the bytes the game writes, but each
// record in a single write, for folders of thousands of records. Returns the
// file names in order.
inline QStringList writeManyGames(const QString& dataRoot, GameMode mode, const QString& player,
                                  int count, int rounds, const QDateTime& first)
{
    QStringList names;
    const QString folder = mode.folder(dataRoot);
    QDir().mkpath(folder);
    for (int k = 0; k < count; ++k) {
        const QDateTime started = first.addSecs(600 * qint64(k));
        const QString start = RecordFormat::timestamp(started);
        const QString name = RecordFormat::fileName(started);
        QList<int> points;
        for (int r = 0; r < rounds; ++r)
            points << 50 + (k + 7 * r) % 400;
        qint64 total = 0;
        for (int p : points)
            total += p;
        QStringList lines = header(name, player, start, mode.text());
        lines += playedAnswers(mode, start, points);
        lines << RecordFormat::totalScoreLine(mode.scoresAnswerCount() ? rounds : total);
        writeFile(folder + QLatin1Char('/') + name, scrambled(lines, k % 11));
        names << name;
    }
    return names;
}

} // namespace Fixture
