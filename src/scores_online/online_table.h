#pragma once

// The online high-score table: the whole table as received (the hidden lists)
// and the ten rows in view, with the states of "Up" and "Down". The rank shown
// for an entry is its place in the received order.

#include "scores_online/online_replies.h"

#include <QList>
#include <QString>

#include <array>

class OnlineScoresTable
{
public:
    static constexpr int VisibleRows = 10;

    struct Row
    {
        int rank = 0;
        QString score;
        QString player;
        QString date;

        friend bool operator==(const Row&, const Row&) = default;
    };

    OnlineScoresTable();

    // A freshly received table: rows back to ranks 1..10 with "0", "-", "-",
    // the entries taken in reply order, then shown from rank 1.
    void load(const QList<OnlineEntry>& entries);

    // Shows the rows from rank `rankNo`: does nothing when the table has fewer
    // entries than that; rows past the last entry keep what they showed.
    // Then "Down" is enabled while entries follow the last row and "Up" while
    // the first row is not rank 1.
    void FocusTop(int rankNo);

    void scrollDown() { FocusTop(m_rows[0].rank + 1); }
    void scrollUp() { FocusTop(m_rows[0].rank - 1); }
    // Brings own entry `rank` into view.
    void focusOwnEntry(int rank) { FocusTop(FirstRankForOwnEntry(rank, entryCount())); }

    int entryCount() const { return int(m_entries.size()); }
    const QList<OnlineEntry>& entries() const { return m_entries; }
    const Row& row(int i) const { return m_rows[i]; }
    bool downEnabled() const { return m_downEnabled; }
    bool upEnabled() const { return m_upEnabled; }

private:
    void resetRows();

    QList<OnlineEntry> m_entries;
    std::array<Row, VisibleRows> m_rows;
    bool m_downEnabled = true;   // as the window opens
    bool m_upEnabled = false;
};

// "Total Entries: " followed by the number.
QString OnlineTotalEntriesText(int entries);
