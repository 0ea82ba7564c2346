#pragma once

#include "drill/focus_schedule.h"

#include <QString>

// Where the Focus boxes of every player are kept: one JSON file in the data
// root holding a map by player name, so no player name ever becomes part of
// a path:
//
//     {"players": {"Ada": {"C": {"box": 2, "due": "2026-03-09", "recent": [1.4]}, ...}}}
//
// The boxes are a summary of the player's Training and Focus records: when
// the file is missing, unreadable or holds nothing for the player, they are
// rebuilt from those records, answer by answer in the order played.
namespace FocusStore {

inline constexpr char FileName[] = "focus_boxes.json";
// Larger files are not read: the boxes of thousands of players fit in far less.
inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

QString filePath(const QString& dataRoot);

// The player's boxes as kept, or rebuilt from the records when none are kept
// (then `rebuilt`, if given, is set). Reads only.
FocusSchedule read(const QString& dataRoot, const QString& player, const WallClock& clock,
                   bool* rebuilt = nullptr);

// As read(), and boxes rebuilt from the records are written to the file.
// `error` says why they could not be written; the boxes are returned anyway.
FocusSchedule load(const QString& dataRoot, const QString& player, const WallClock& clock,
                   QString* error = nullptr);

// Keeps `schedule` as the player's boxes; the other players' stay as they
// are. False, with the reason in `error`, when the file cannot be written.
bool save(const QString& dataRoot, const QString& player, const FocusSchedule& schedule,
          QString* error = nullptr);

// The player's boxes worked out from the Training and Focus records of the
// data root (their NoScore folders too: a game of misses tells the most).
// Records the local scan would set aside as damaged are left out.
FocusSchedule rebuild(const QString& dataRoot, const QString& player, const WallClock& clock);

} // namespace FocusStore
