#pragma once

// The scan of one game-mode folder for the local high scores: every record
// file is read once, in ascending order of file name; accepted records are
// collected, the others are moved to "Corrupted" or "NoScore". The outcome
// (files moved, list lines, collected records) is the same as reading the
// folder again from the start after every record moved away.

#include "records/record_reader.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RejectedRecord
{
    QString fileName;
    QString reason;
};

struct ScanResult
{
    QString folder;               // dataRoot + "/" + gameMode
    bool folderCreated = false;   // the folder was missing and has been created
    QList<ScoreEntry> entries;    // accepted records, in file-name order
    QList<RejectedRecord> corrupted;  // moved to Corrupted, in the order of their list lines
    QStringList noScore;          // moved to NoScore
    // Records that had to leave the folder but could not be moved (for example
    // a record that cannot be read in a folder that cannot be written). They
    // stay where they are, count in no table, and the scan goes on past them.
    QStringList skipped;

    // Record files left in the folder after the scan ("Total Entries").
    int totalEntries() const { return int(entries.size() + skipped.size()); }
};

// The record files of a folder ("*.ats"), in ascending order of file name.
QStringList RecordFiles(const QString& folder);

// The scan of one game-mode folder a few records at a time, so that a window
// can show how far it has come and stay responsive over a large folder. The
// outcome is ScanGameMode's.
class ModeScan
{
public:
    // Lists dataRoot/gameMode; a missing folder is created and scans as empty.
    ModeScan(const QString& dataRoot, GameMode gameMode);

    // Reads (and moves away, where due) up to `count` more records; returns
    // whether every record has been read.
    bool step(int count);
    bool done() const { return m_next >= m_files.size(); }
    int filesRead() const { return int(m_next); }
    int fileCount() const { return int(m_files.size()); }
    const ScanResult& result() const { return m_result; }

private:
    QString m_dataRoot;
    GameMode m_gameMode;
    QStringList m_files;
    qsizetype m_next = 0;
    ScanResult m_result;
};

// Scans dataRoot/gameMode in one go; a missing folder is created and scans
// as empty.
ScanResult ScanGameMode(const QString& dataRoot, GameMode gameMode);
