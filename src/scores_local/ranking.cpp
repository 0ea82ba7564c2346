#include "scores_local/ranking.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

QString TotalEntriesText(int count)
{
    return QCoreApplication::translate("Ranking", "Total Entries: %1").arg(count);
}

QList<qsizetype> SortTop(const QList<ScoreEntry>& entries)
{
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&entries](qsizetype a, qsizetype b) {
        return entries[a].score > entries[b].score;
    });
    // Below the first row only records with a score of at least 1 are listed;
    // in descending order they are a prefix.
    const auto firstBelowOne =
        std::find_if(order.begin() + std::min<qsizetype>(1, order.size()), order.end(),
                     [&entries](qsizetype k) { return entries[k].score < 1; });
    order.erase(firstBelowOne, order.end());
    return order;
}

void TopscoresTable::setEntries(QList<ScoreEntry> entries)
{
    m_entries = std::move(entries);
    m_order = SortTop(m_entries);
    m_firstRank = 1;
}

TopscoresTable::Row TopscoresTable::row(int i) const
{
    Row row;
    const int rank = m_firstRank + i;
    row.rank = QString::number(rank);
    if (i >= 0 && i < RowCount && rank - 1 < m_order.size()) {
        const ScoreEntry& entry = m_entries[m_order[rank - 1]];
        row.score = QString::number(entry.score);
        row.player = entry.shownName();
        row.date = entry.date;
        row.empty = false;
    } else {
        row.score = QStringLiteral("0");
        row.player = QStringLiteral("-");
        row.date = QStringLiteral("-");
    }
    return row;
}

bool TopscoresTable::canScrollDown() const
{
    // The look-ahead row holds a record.
    return m_firstRank - 1 + VisibleRows < m_order.size();
}

bool TopscoresTable::scrollDown()
{
    if (!canScrollDown())
        return false;
    ++m_firstRank;
    return true;
}

bool TopscoresTable::scrollUp()
{
    if (!canScrollUp())
        return false;
    --m_firstRank;
    return true;
}
