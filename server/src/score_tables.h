#pragma once

// The online tables: every stored score of a game mode ranked best first,
// with the replies of the table routes built once per change.

#include "scores_local/record_reader.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>

// One listed score as the store keeps it.
struct StoredScore
{
    qint64 id = 0;          // store order: the order of arrival
    QString gameMode;
    ScoreEntry entry;       // fileName is the record name
    std::optional<qint64> dateSeconds;  // TIMESTAMP as seconds, when it is a real date
    // " --- name --- date\n" of its reply line, made once (PrepareReplyLine).
    std::string replyLineTail;
};

// Fills `score.replyLineTail`.
void PrepareReplyLine(StoredScore& score);

// The order the table ranks equal scores in: by date (real dates first,
// earliest first), then by arrival.
bool ComesBeforeByDate(const StoredScore& a, const StoredScore& b);

// A text field of a reply line: line breaks become spaces and every "---"
// becomes "--", so the " --- " separators of a line are always exactly three.
QString ReplyField(const QString& text);

struct TableSnapshot
{
    QString gameMode;
    // The mode's entries in ComesBeforeByDate order. Only the entries: the
    // writer's own list of scores is not shared, so adding to it copies nothing.
    QList<ScoreEntry> entries;
    QList<qsizetype> order;     // rank order: rank k is scores[order[k - 1]]
    QHash<QString, QList<int>> rowsOfPlayer;  // player name -> rank - 1, best first
    std::shared_ptr<const std::string> allScoresText;  // "LOADED\n" then one line per rank
    std::shared_ptr<const std::string> allScoresGzip;  // the same, gzip-compressed

    qsizetype size() const { return order.size(); }
    // The entry of rank `index` + 1.
    const ScoreEntry& entry(qsizetype index) const { return entries[order[index]]; }
};

// Ranks `scores` (all of one mode, in ComesBeforeByDate order) with SortTop:
// best score first, equal scores in date order.
std::shared_ptr<const TableSnapshot> BuildTableSnapshot(const QString& gameMode,
                                                        const QList<StoredScore>& scores);

// The reply of an unknown mode: "LOADED" and no lines.
std::shared_ptr<const TableSnapshot> EmptyTableSnapshot(const QString& gameMode);

// "LOADED\n" then, for each row of `player`, "rank --- score --- score - date --- date\n".
std::string MyScoresText(const TableSnapshot& table, const QString& player);

// gzip (RFC 1952) of `data`.
std::string GzipCompress(const std::string& data);
