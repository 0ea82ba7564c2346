#pragma once

// The online tables: every stored score of a game mode ranked best first,
// with the replies of the table routes built once per change.

#include "records/record_reader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <limits>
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

// Appends "dd-MM-yyyy HH:mm:ss" for `seconds` since 01-01-1970 00:00:00
// (the inverse of TimestampToSeconds, for years 1 to 9999).
void AppendTimestamp(std::string& out, qint64 seconds);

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

// The players of a table: each name once, with its index.
struct PlayerNames
{
    QHash<QString, int> index;
    QList<QString> names;
    QList<QByteArray> replyFields;  // ReplyField(name) as UTF-8
};

// Every stored score of one game mode, kept in rank order by the server's
// publisher: new scores are merged in rather than the whole mode sorted
// again. A score is kept as one small row of numbers; its player's name is
// kept once per player, and its date as the seconds it stands for (the text
// is made from them), so a million scores take some tens of megabytes.
// Rows are shared, never copied, with the snapshot made from them, until
// the next change.
class RankedScores
{
public:
    // One ranked score.
    struct Row
    {
        qint64 id = 0;       // store order: the order of arrival
        qint64 date = 0;     // the time stamp as seconds, or NoDate
        qint32 points = 0;
        quint32 playerAndFinished = 0;  // player index << 1, | 1 when finished

        int player() const { return int(playerAndFinished >> 1); }
        bool finished() const { return playerAndFinished & 1; }
    };
    // The date of a score whose time stamp is not a real date (such scores
    // rank after the others of their points, and keep their text aside).
    static constexpr qint64 NoDate = std::numeric_limits<qint64>::max();

    // Merges `scores` (of this mode, in any order) in.
    void add(const QList<StoredScore>& scores);
    // Many scores at once (a whole mode read from the store): each appended
    // as it comes, then all ranked by one rank().
    void append(const StoredScore& score);
    void rank();

    // The ranked scores.
    qsizetype size() const { return m_rows ? qsizetype(m_rows->size()) : 0; }
    // The table served for the ranked scores.
    std::shared_ptr<const TableSnapshot> snapshot(const QString& gameMode) const;

private:
    Row makeRow(const StoredScore& score);

    // In rank order; replaced, never changed, once a snapshot may share it.
    std::shared_ptr<const std::vector<Row>> m_rows;
    std::vector<Row> m_arrived;  // appended, not yet ranked
    PlayerNames m_players;
    QHash<qint64, QString> m_otherDates;  // id -> time stamp text, of the scores with NoDate
};

struct TableSnapshot
{
    QString gameMode;
    // Every ranked score of the mode; the table lists the first `listed`
    // (rank k is row k - 1).
    std::shared_ptr<const std::vector<RankedScores::Row>> rows;
    size_t listed = 0;
    PlayerNames players;
    QHash<qint64, QString> otherDates;
    // Each player's ranks: for name index p the rows
    // rowsOfPlayers[rowsOfPlayerStart[p] .. rowsOfPlayerStart[p + 1]) (rank - 1, best first).
    std::vector<int> rowsOfPlayerStart;
    std::vector<int> rowsOfPlayers;
    std::shared_ptr<const std::string> allScoresText;  // "LOADED\n" then one line per rank
    std::shared_ptr<const std::string> allScoresGzip;  // the same, gzip-compressed

    qsizetype size() const { return qsizetype(listed); }
    const RankedScores::Row& row(qsizetype index) const { return (*rows)[size_t(index)]; }
    // The entry of rank `index` + 1 (without its record name).
    ScoreEntry entry(qsizetype index) const;
    // Appends the date field of a row's reply line.
    void appendDateField(std::string& out, const RankedScores::Row& row) const;
};

// Ranks `scores` (all of one mode, in any order) with SortTop's rules: best
// score first, equal scores in date order.
std::shared_ptr<const TableSnapshot> BuildTableSnapshot(const QString& gameMode,
                                                        const QList<StoredScore>& scores);

// The reply of an unknown mode: "LOADED" and no lines.
std::shared_ptr<const TableSnapshot> EmptyTableSnapshot(const QString& gameMode);

// "LOADED\n" then, for each row of `player`, "rank --- score --- score - date --- date\n".
// Every line is made of numbers and a date of 19 characters: its length is
// bounded whatever was stored.
std::string MyScoresText(const TableSnapshot& table, const QString& player);

// gzip (RFC 1952) of `data`.
std::string GzipCompress(const std::string& data);
