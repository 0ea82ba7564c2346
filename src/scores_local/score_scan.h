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

// Scans dataRoot/gameMode; a missing folder is created and scans as empty.
ScanResult ScanGameMode(const QString& dataRoot, GameMode gameMode);
