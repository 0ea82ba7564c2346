#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The practice log: what the Patterns and Progressions drills keep for
// Progress. These drills are practice, not games: they write no score record,
// so the local and online high scores, the upload and the server never see
// them. One file in the data root holds one line per session, a JSON object:
//
//   {"v":1,"drill":"Patterns","started":"2026-03-07T14:05:09","player":"Ann",
//    "tempo":[80,96],"level":2,
//    "results":[{"item":"oom-pah","key":"C","steps":32,"right":30,"full":26,
//                "times":[-12,8,...]}]}
//
// Each result is one item (pattern or progression) in one key: the steps
// asked (beats, or buttons of the changes), how many were right (Patterns:
// the right button within 120 ms of the beat; Progressions: right the first
// time), Patterns' "full" (within 50 ms), and the times in milliseconds
// (Patterns: each right answer's offset from its beat, negative when early;
// Progressions: from the previous button to each right one). Drill, item and
// key are English and the layout's names, whatever language is shown.
namespace PracticeLog {

inline constexpr int Version = 1;
inline const char* const FileName = "practice_log.jsonl";
inline const char* const PatternsDrill = "Patterns";
inline const char* const ProgressionsDrill = "Progressions";
// What a reader takes: longer lines, and a longer file's tail, are passed over.
inline constexpr qint64 MaxLineBytes = 1 << 20;
inline constexpr qint64 MaxFileBytes = qint64(64) << 20;
inline constexpr int MaxTimeMs = 60000;
inline constexpr int MaxSteps = 1000000;

struct Result {
    QString item;
    QString key;
    int steps = 0;
    int right = 0;
    int full = 0;
    QList<int> timesMs;

    bool operator==(const Result&) const = default;
};

struct Session {
    QString drill;
    QDateTime started;  // local wall-clock time, to the second
    QString player;
    int tempoFrom = 0;  // Patterns only: the tempo at the start and at the end
    int tempoTo = 0;
    int level = 0;      // Patterns only: the highest level reached
    QList<Result> results;

    // The result of `item` in `key`, added when there is none yet.
    Result& result(const QString& item, const QString& key);
    bool isEmpty() const;
    bool operator==(const Session&) const = default;
};

// The data root's practice log: dataRoot/practice_log.jsonl (never a name
// made from the player's).
QString filePath(const QString& dataRoot);

// One line, without its line end.
QByteArray lineOf(const Session& session);
// A line read back; nothing when it is not a session this program writes
// (wrong types, unknown drill, item or key, figures that do not add up).
std::optional<Session> sessionOf(QByteArrayView line);

// Appends the session as one line, with one write, to the log in `dataRoot`
// (made, with the folder, when missing). Only a regular file is written to:
// a link, pipe or device of that name is refused. Returns an empty string,
// or why it failed.
QString append(const QString& dataRoot, const Session& session);

struct Reading {
    QList<Session> sessions;  // in the order written
    int skippedLines = 0;     // lines that are no session, or too long
    QString error;            // the file exists but cannot be read
};
// Reads the log of `dataRoot`, read-only; a missing log reads as no sessions.
Reading read(const QString& dataRoot);

} // namespace PracticeLog
