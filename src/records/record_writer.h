#pragma once

#include "records/game_mode.h"

#include <QDateTime>
#include <QFile>
#include <QString>

// The record of the running game: one file, every line scrambled under the
// record's pass phrase and on disk (written and flushed) when the call returns.
class RecordWriter
{
public:
    struct Header {
        QString playerName;
        GameMode gameMode;   // its text names the folder and the GAMEMODE entry
        QString difficulty;  // "Hardest (120)" ...
    };

    RecordWriter() = default;
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Creates (or empties) dataRoot/gameMode/<fileName(started)> and writes the
    // six header lines; a missing mode folder is created, a record still open
    // is closed first. `now` is read again for the TIMESTAMP line. Returns
    // false and sets errorString() when the file cannot be created or written.
    bool open(const QString& dataRoot, const Header& header, int passPhraseNumber,
              const QDateTime& started, const QDateTime& now);
    // Scrambles one plain line and appends it with CR LF, flushed. A failed
    // write closes the record (no record with a gap) and sets errorString().
    bool writeLine(const QString& plainLine);
    void close();  // harmless when nothing is open

    bool isOpen() const { return m_file.isOpen(); }
    QString filePath() const { return m_file.fileName(); }
    QString passPhrase() const { return m_passPhrase; }
    QString errorString() const { return m_error; }

private:
    QFile m_file;
    QString m_passPhrase;
    QString m_error;
};

// Why a file written beside `path` must not be renamed over it (a link, a
// pipe, a directory... has that name); empty when it may, or nothing is there.
QString NotAReplaceableFile(const QString& path);
