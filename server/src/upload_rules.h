#pragma once

// The score server's own rules for what an uploaded record may hold, beyond
// the record reader's checks that decide whether a record counts in the
// game's local table: a player name the tables can show as it is, a real
// time stamp, and lines of a sane length. Uploads that break them are
// refused with the reason; stored scores that break them are hidden when
// the server reads its store.

#include "records/record_reader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace UploadRules {

// The game's Player box takes at most this many characters (UTF-16 units).
inline constexpr int MaxPlayerNameLength = 40;
// Bytes of a record line's plain text; the game's longest lines are under 100.
inline constexpr qsizetype MaxLineBytes = 200;

// What is wrong with a player name, or nothing. As bytes (from a record):
// valid UTF-8 first. As text (from the store): the rest.
std::optional<QString> playerNameProblem(QByteArrayView utf8);
std::optional<QString> playerNameProblem(QStringView name);

// What is wrong with a time stamp that is not a real date and time in the
// record format's form "dd-MM-yyyy HH:mm:ss", or nothing.
std::optional<QString> timestampProblem(QStringView timestamp);

// "Line N longer than 200 bytes".
QString lineTooLong(qsizetype lineNumber);

// What is wrong with a score of `gameMode` stored earlier, or nothing: its
// name or time stamp, or what can be checked of its plausibility without
// its record (CheckStoredPlausibility, as of `now`).
std::optional<QString> storedScoreProblem(const QString& gameMode, const ScoreEntry& entry, qint64 now);

} // namespace UploadRules
