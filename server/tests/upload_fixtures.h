#pragma once

// Score records for the server tests, written by the game's own record code,
// and the upload text the game makes of them.

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace Upload {

inline QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

// A record as a game writes it: header lines, then one entry per value of
// `points` one second apart (points as given; Knockout games pass zeros), and
// a TOTALSCORE line when `finished`.
inline QByteArray record(const QString& gameMode, const QString& started, const QString& player,
                         const QList<int>& points, bool finished = true, int phrase = 4)
{
    QTemporaryDir dir;
    RecordWriter writer;
    const RecordWriter::Header header{player, gameMode, QStringLiteral("Easy (48)")};
    if (!dir.isValid() || !writer.open(dir.path(), header, phrase, at(started), at(started)))
        qFatal("cannot write a record fixture: %s", qPrintable(writer.errorString()));
    QDateTime when = at(started);
    qint64 total = 0;
    for (int p : points) {
        when = when.addSecs(1);
        total += p;
        writer.writeLine(RecordFormat::addScoreLine(when, QStringLiteral("C"), 29, p));
    }
    if (finished)
        writer.writeLine(RecordFormat::totalScoreLine(gameMode == QLatin1String("Knockout") ? points.size() : total));
    const QString path = writer.filePath();
    writer.close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a record fixture");
    return file.readAll();
}

// Record bytes from plain lines: the key-id line of pass phrase `phrase`,
// then every line scrambled under it, each ended by CR LF.
inline QByteArray scrambled(const QStringList& plainLines, int phrase = 6)
{
    QByteArray bytes = KeyIds().at(phrase).toLatin1() + "\r\n";
    for (const QString& line : plainLines)
        bytes += ScrambleLine(line, PassPhrase(phrase)).toLatin1() + "\r\n";
    return bytes;
}

// The plain header lines of a record named `name`, without the key-id line.
inline QStringList header(const QString& name, const QString& gameMode = QStringLiteral("Training"),
                          const QString& player = QStringLiteral("Anna"))
{
    return {name, RecordFormat::userNameLine(player),
            RecordFormat::timestampLine(at(QStringLiteral("07-03-2009 14:05:09"))),
            RecordFormat::gameModeLine(gameMode),
            RecordFormat::difficultyLine(QStringLiteral("Easy (48)"))};
}

inline QString addScore(const QString& when, int points)
{
    return RecordFormat::addScoreLine(at(when), QStringLiteral("C"), 29, points);
}

// The game's upload text: each record's bytes, CR LF, "NEXTFILE", CR LF.
inline QByteArray text(const QList<QByteArray>& records)
{
    QByteArray out;
    for (const QByteArray& r : records)
        out += r + "\r\nNEXTFILE\r\n";
    return out;
}

// The body the upload page's form posts.
inline QByteArray formBody(const QByteArray& uploadText)
{
    return "uploaddata=" + QUrl::toPercentEncoding(uploadText) + "&submitbutton=Upload";
}

} // namespace Upload
