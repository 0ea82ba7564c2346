#pragma once

// Moving records that do not count out of a game-mode folder, never deleting
// anything: "Corrupted" (with a line per record in "Filelist.txt") for records
// that fail a check, "NoScore" for sound records without a score.

#include "records/game_mode.h"

#include <QDateTime>
#include <QString>

inline constexpr char CorruptedFolder[] = "Corrupted";
inline constexpr char NoScoreFolder[] = "NoScore";
inline constexpr char QuarantineListFile[] = "Filelist.txt";

// One line of Filelist.txt without its CR LF: regional short date, regional
// time (with seconds, without zone), file name and reason, joined by " --- ".
// A CR or LF inside them becomes a space.
QString QuarantineListLine(const QDateTime& now, const QString& fileName, const QString& reason);

// Moves dataRoot/gameMode/fileName into dataRoot/gameMode/Corrupted (creating
// the folder) and appends its line to Corrupted/Filelist.txt. A file of the
// same name already in Corrupted is first kept under a new unique name.
// Returns whether the record was moved; a move that succeeded stays done even
// when the list line cannot be written.
bool QuarantineCorrupted(const QString& dataRoot, const QString& fileName,
                         GameMode gameMode, const QString& reason,
                         const QDateTime& now = QDateTime::currentDateTime());

// The same move into dataRoot/gameMode/NoScore, without a list line.
bool QuarantineNoScore(const QString& dataRoot, const QString& fileName, GameMode gameMode);
