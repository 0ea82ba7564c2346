#pragma once

// Score records for the server tests (the game's own fixtures) and the
// upload text the game makes of them.

#include "support/record_fixtures.h"

#include <QByteArray>
#include <QList>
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

// The body the upload page's form posts.
inline QByteArray formBody(const QByteArray& uploadText)
{
    return "uploaddata=" + QUrl::toPercentEncoding(uploadText) + "&submitbutton=Upload";
}

} // namespace Upload
