#pragma once

// The online tables: every stored score of a game mode ranked best first,
// with the replies of the table routes built once per change.

#include "records/record_reader.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One listed score as the store keeps it.
struct StoredScore
{
    qint64 id = 0;          // store order: the order of arrival
    QString gameMode;
    ScoreEntry entry;       // fileName is the record name
    std::optional<qint64> dateSeconds;  // TIMESTAMP as seconds, when it is a real date
};

// Appends " --- name --- date\n", the end of the score's reply line, to `out`.
void AppendReplyLineTail(std::string& out, const ScoreEntry& entry);

// The order the table ranks equal scores in: by date (real dates first,
// earliest first), then by arrival.
bool ComesBeforeByDate(const StoredScore& a, const StoredScore& b);

// A text field of a reply line: line breaks become spaces and every "---"
// becomes "--", so the " --- " separators of a line are always exactly three.
QString ReplyField(const QString& text);

struct TableSnapshot;

// The rank order: best score first, equal scores by ComesBeforeByDate. It is
// the table order of SortTop over a list in ComesBeforeByDate order.
bool RanksBefore(const StoredScore& a, const StoredScore& b);

// Every stored score of one game mode, kept in rank order by the server's
// publisher: new scores are merged in rather than the whole mode sorted again,
// and each player's name is looked up once, when a score arrives. Scores are
// shared, never copied, with the snapshots made from them.
class RankedScores
{
public:
    // Adds `scores` (of this mode, in any order).
    void add(QList<StoredScore> scores);
    qsizetype size() const { return qsizetype(m_rows.size()); }
    // The table served for these scores.
    std::shared_ptr<const TableSnapshot> snapshot(const QString& gameMode) const;

    struct Row
    {
        std::shared_ptr<const StoredScore> score;
        int player = 0;       // index of the player's name in the players
        int points = 0;       // score->entry.score, at hand
        size_t tail = 0;      // where the score's reply line tail is in the tails
        quint32 tailSize = 0;
    };

private:
    std::vector<Row> m_rows;       // in RanksBefore order
    QHash<QString, int> m_players;  // player name -> index
    // Every reply line tail, one after another in order of arrival: building
    // a table reads them from one block rather than from every score.
    std::string m_tails;
};

struct TableSnapshot
{
    QString gameMode;
    // The listed scores in rank order: rank k is rows[k - 1].
    std::vector<RankedScores::Row> rows;
    // Each player's ranks: the names, and for name index p the rows
    // rowsOfPlayers[rowsOfPlayerStart[p] .. rowsOfPlayerStart[p + 1]) (rank - 1, best first).
    QHash<QString, int> players;
    std::vector<int> rowsOfPlayerStart;
    std::vector<int> rowsOfPlayers;
    std::shared_ptr<const std::string> allScoresText;  // "LOADED\n" then one line per rank
    std::shared_ptr<const std::string> allScoresGzip;  // the same, gzip-compressed

    qsizetype size() const { return qsizetype(rows.size()); }
    // The entry of rank `index` + 1.
    const ScoreEntry& entry(qsizetype index) const { return rows[size_t(index)].score->entry; }
};

// Ranks `scores` (all of one mode, in any order) with SortTop's rules: best
// score first, equal scores in date order.
std::shared_ptr<const TableSnapshot> BuildTableSnapshot(const QString& gameMode,
                                                        const QList<StoredScore>& scores);

// The reply of an unknown mode: "LOADED" and no lines.
std::shared_ptr<const TableSnapshot> EmptyTableSnapshot(const QString& gameMode);

// "LOADED\n" then, for each row of `player`, "rank --- score --- score - date --- date\n".
std::string MyScoresText(const TableSnapshot& table, const QString& player);

// gzip (RFC 1952) of `data`.
std::string GzipCompress(const std::string& data);
