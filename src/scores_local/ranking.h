#pragma once

// Ranking of the accepted records of a game mode and the rows of the
// Topscores table: ten visible rows plus one look-ahead row, scrolled one
// rank at a time through the table order.

#include "records/record_reader.h"

#include <QList>
#include <QString>

// "Total Entries: " followed by the number of record files.
QString TotalEntriesText(int count);

// The table order as positions into `entries`: descending score, records of
// equal score in their order in `entries` (ascending file name after a scan).
// The best record always comes first; after it only records scoring 1 or more.
QList<qsizetype> SortTop(const QList<ScoreEntry>& entries);

class TopscoresTable
{
public:
    static constexpr int RowCount = 11;      // rows 0..10
    static constexpr int VisibleRows = 10;   // rows 0..9; row 10 is the look-ahead row

    struct Row
    {
        QString rank;    // rank number, "1" for the best record
        QString score;   // decimal score, "0" for an empty row
        QString player;  // name with " (*)" for an unfinished game, "-" for an empty row
        QString date;    // TIMESTAMP text, "-" for an empty row
        bool empty = true;
    };

    // An empty table: ranks 1 to 11, every row "0", "-", "-".
    TopscoresTable() = default;
    explicit TopscoresTable(QList<ScoreEntry> entries) { setEntries(std::move(entries)); }

    // Ranks the records (SortTop) and returns to rank 1.
    void setEntries(QList<ScoreEntry> entries);

    int recordCount() const { return int(m_order.size()); }
    int firstRank() const { return m_firstRank; }
    Row row(int i) const;  // i in 0..10

    // "Down": moves one rank on while a record follows the last visible row.
    bool canScrollDown() const;
    bool scrollDown();
    // "Up": moves one rank back while rank 1 is not at the top.
    bool canScrollUp() const { return m_firstRank > 1; }
    bool scrollUp();

private:
    QList<ScoreEntry> m_entries;
    QList<qsizetype> m_order;
    int m_firstRank = 1;
};
