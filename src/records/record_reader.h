#pragma once

// Reading and checking one score record: the checks that decide whether a
// record counts in the local high scores, goes to "Corrupted" with a reason,
// or goes to "NoScore". QtCore only; no file is moved here.

#include "records/game_mode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Reason texts written to Corrupted/Filelist.txt, each used as it stands.
namespace RejectReason {
inline constexpr char InputPastEndOfFile[] = "Input past end of file";
inline constexpr char KeyNotFoundPrefix[] = "Key not found: ";
inline constexpr char TimestampCorrupted[] = "Timestamp corrupted!";
inline constexpr char DoubleLine[] = "Double line!";
inline constexpr char DataMissing[] = "Data missing";
inline constexpr char UnknownReason[] = "Unknown reason";

// "Key not found: " followed by the first line exactly as read.
QString keyNotFound(const QString& firstLine);
// "Filename (" + name on disk + ") not valid: " + the unscrambled second line.
QString fileNameNotValid(const QString& fileName, const QString& storedName);
} // namespace RejectReason

// Appended to the player name of a game that has no TOTALSCORE entry.
inline constexpr char UnfinishedMark[] = " (*)";

// One accepted (or score-less) record.
struct ScoreEntry
{
    QString fileName;
    QString playerName;  // the last USERNAME value, cut at the first " --- "
    QString date;        // the first TIMESTAMP value, as written
    int score = 0;       // points total, or the number of ADDSCORE entries in Knockout
    bool finished = false;  // a TOTALSCORE entry was found

    // The name as the table shows it: with " (*)" for an unfinished game.
    QString shownName() const;
};

struct RecordVerdict
{
    enum class Outcome { Accepted, Corrupted, NoScore };

    Outcome outcome = Outcome::Corrupted;
    ScoreEntry entry;   // filled for Accepted and NoScore
    QString reason;     // the list-file reason, for Corrupted
    bool readFailed = false;  // the file could not be opened or read at all

    bool accepted() const { return outcome == Outcome::Accepted; }
};

// Seconds since 01-01-1970 00:00:00 of a "dd-MM-yyyy HH:mm:ss" text, counted
// on the real calendar in 64 bits (the text is a wall-clock reading, so no
// time zone is applied). Empty when the text is not exactly that form or not
// a real date and time.
std::optional<qint64> TimestampToSeconds(QStringView text);
// The same of the text's bytes (ASCII).
std::optional<qint64> TimestampToSeconds(QByteArrayView text);

// Checks the bytes of a record named `fileName` by the rules of `gameMode`.
RecordVerdict CheckRecord(const QByteArray& content, const QString& fileName, GameMode gameMode);

// Reads folder/fileName once and checks it. A file that cannot be opened or
// read is Corrupted with "Unknown reason" and readFailed set.
RecordVerdict ReadRecord(const QString& folder, const QString& fileName, GameMode gameMode);

