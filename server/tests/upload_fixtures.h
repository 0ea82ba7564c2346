#pragma once

// Score records for the server tests (the game's own fixtures) and the
// upload text the game makes of them.

#include "support/record_fixtures.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Upload {

using Fixture::addScore;
using Fixture::at;
using Fixture::header;
using Fixture::record;
using Fixture::scrambled;

// The game's upload text: each record's bytes, CR LF, "NEXTFILE", CR LF.
inline QByteArray text(const QList<QByteArray>& records)
{
    QByteArray out;
    for (const QByteArray& r : records)
        out += r + "\r\nNEXTFILE\r\n";
    return out;
}

// A finished Training record of 30 points started at 07-03-2009 14:05:09,
// whose USERNAME line holds `nameBytes` as they stand (UTF-8 or not) and
// whose TIMESTAMP line says `timestamp`; `extraLines` come after its header.
inline QByteArray recordWithFields(const QByteArray& nameBytes,
                                   const QString& timestamp = QStringLiteral("07-03-2009 14:05:09"),
                                   const QStringList& extraLines = {})
{
    constexpr int Phrase = 5;
    const QString start = QStringLiteral("07-03-2009 14:05:09");
    QByteArray bytes = KeyIds().at(Phrase).toLatin1() + "\r\n";
    bytes += ScrambleLine(RecordFormat::fileName(at(start)), PassPhrase(Phrase)).toLatin1() + "\r\n";
    bytes += Fixture::scrambledBytesLine("USERNAME --- " + nameBytes, Phrase);
    QStringList lines{QStringLiteral("TIMESTAMP --- ") + timestamp, RecordFormat::gameModeLine(QStringLiteral("Training")),
                      RecordFormat::difficultyLine(QStringLiteral("Easy (48)"))};
    lines += extraLines;
    lines << addScore(QStringLiteral("07-03-2009 14:05:20"), 30) << RecordFormat::totalScoreLine(30);
    for (const QString& line : std::as_const(lines))
        bytes += ScrambleLine(line, PassPhrase(Phrase)).toLatin1() + "\r\n";
    return bytes;
}

// The body the upload page's form posts.
inline QByteArray formBody(const QByteArray& uploadText)
{
    return "uploaddata=" + QUrl::toPercentEncoding(uploadText) + "&submitbutton=Upload";
}

} // namespace Upload
