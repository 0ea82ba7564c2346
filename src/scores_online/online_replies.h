#pragma once

// What the score server's two table pages mean to the online window: the
// whole table of a game mode ("LOADED", then one line per entry, best first)
// and the player's own entries in it.

#include <QList>
#include <QString>

#include <optional>

namespace OnlineReplies {
inline constexpr char LoadedMark[] = "LOADED";
inline constexpr char FieldSeparator[] = " --- ";
} // namespace OnlineReplies

// One entry of the server's table, its texts shown as received.
struct OnlineEntry
{
    QString score;
    QString player;
    QString date;

    friend bool operator==(const OnlineEntry&, const OnlineEntry&) = default;
};

struct AllScoresReply
{
    bool loaded = false;          // the text begins with "LOADED"
    QList<OnlineEntry> entries;   // in reply order: entry k has rank k + 1
};

// Splits the all-scores text at line feeds. Lines that are exactly "LOADED"
// and empty lines are skipped; a line with fewer than four fields is skipped
// too, so it takes no rank. Fields 1, 2 and 3 are score, player and date.
AllScoresReply ParseAllScores(const QString& text);

// One of the player's own entries as the own-entries list shows it.
struct OwnEntry
{
    int rank = 0;   // rank in the all-scores table of the same mode
    QString text;   // "(" + rank field + ") " + field 2

    friend bool operator==(const OwnEntry&, const OwnEntry&) = default;
};

// The player's own entries, in reply order. A text that is empty or begins
// with "<" (an error page) gives none. Only lines of exactly four fields whose
// first field is a whole number count.
QList<OwnEntry> ParseMyScores(const QString& text);

// The rank in an own-entries list item: the digits from its second character
// up to the first ")". Nothing when they do not make a whole number.
std::optional<int> OwnEntryRank(const QString& itemText);

// The first rank to show so that own entry `rank` is in view in a table of
// `entryCount` entries: from the top for ranks up to 6, in the sixth row
// further down, and the last ten entries near the end.
int FirstRankForOwnEntry(int rank, int entryCount);
