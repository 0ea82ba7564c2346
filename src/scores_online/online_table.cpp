/*
 * Keeps the received entries and a ten-row view onto them. load puts the rows back to their
 * defaults and shows rank 1, and FocusTop moves the view, then sets Up and Down from the ranks of
 * its first and last rows.
 */
#include "scores_online/online_table.h"

#include <QCoreApplication>

OnlineScoresTable::OnlineScoresTable()
{
    resetRows();
}

void OnlineScoresTable::resetRows()
{
    for (int i = 0; i < VisibleRows; ++i)
        m_rows[i] = {i + 1, QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("-")};
}

void OnlineScoresTable::load(const QList<OnlineEntry>& entries)
{
    m_entries = entries;
    resetRows();
    // Eleven or more entries enable Down at first. When the table has any entries, FocusTop(1)
    // below sets it again.
    m_downEnabled = entryCount() >= VisibleRows + 1;
    // The rows now start at rank 1, also when the table is too short for
    // FocusTop to touch them.
    m_upEnabled = false;
    FocusTop(1);
}

void OnlineScoresTable::FocusTop(int rankNo)
{
    const int n = entryCount();
    if (n < rankNo || rankNo < 1)
        return;
    for (int i = 0; i < VisibleRows; ++i) {
        const int rank = rankNo + i;
        if (rank > n)
            break;
        const OnlineEntry& entry = m_entries[rank - 1];
        m_rows[i] = {rank, entry.score, entry.player, entry.date};
    }
    // Example: with 25 entries shown from rank 11, the rows hold ranks 11 to 20, so Down is on (20
    // < 25) and Up is on (11 > 1).
    m_downEnabled = m_rows[VisibleRows - 1].rank < n;
    m_upEnabled = m_rows[0].rank > 1;
}

QString OnlineTotalEntriesText(int entries)
{
    return QCoreApplication::translate("Ranking", "Total Entries: %1").arg(entries);
}
