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
// A link, pipe, device or socket where a record file should be.
inline constexpr char NotARegularFile[] = "Not a regular file";
// A file larger than MaxRecordBytes.
inline constexpr char RecordTooLarge[] = "Record too large";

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

// The largest record file read. A real record is a few KB; anything past
// this is not read at all, so a huge file cannot fill the memory.
inline constexpr qint64 MaxRecordBytes = 1024 * 1024;

// The bytes of one record file, or why they were not read.
struct RecordFile
{
    enum class Status {
        Read,
        Unreadable,   // missing, or the system refused to open or read it
        NotRegular,   // a link (even to a regular file), pipe, device or socket
        TooLarge,     // a regular file of more than MaxRecordBytes
    };

    Status status = Status::Unreadable;
    QByteArray content;  // the whole file, when Read

    bool read() const { return status == Status::Read; }
};

// Reads the record file at `path` whole: only a regular file, and only up to
// MaxRecordBytes. A link is not followed, wherever it points: the game never
// writes one, and a link out of the data folder (to /dev/zero, a pipe, a huge
// file) must not be read. A pipe or device is never waited on.
RecordFile ReadRecordFile(const QString& path);

// The list-file reason for a file that was not read, or an empty text.
QString RecordFileReason(RecordFile::Status status);

// Seconds since 01-01-1970 00:00:00 of a "dd-MM-yyyy HH:mm:ss" text, counted
// on the real calendar in 64 bits (the text is a wall-clock reading, so no
// time zone is applied). Empty when the text is not exactly that form or not
// a real date and time.
std::optional<qint64> TimestampToSeconds(QStringView text);
// The same of the text's bytes (ASCII).
std::optional<qint64> TimestampToSeconds(QByteArrayView text);

// Checks the bytes of a record named `fileName` by the rules of `gameMode`.
RecordVerdict CheckRecord(const QByteArray& content, const QString& fileName, GameMode gameMode);

// Reads folder/fileName once (ReadRecordFile) and checks it. A file that is
// not a regular file is Corrupted with "Not a regular file", one larger than
// MaxRecordBytes with "Record too large"; one that cannot be opened or read
// is Corrupted with "Unknown reason" and readFailed set.
RecordVerdict ReadRecord(const QString& folder, const QString& fileName, GameMode gameMode);

