// The order of the local high-score table and its rows while scrolling.

#include "scores_local/ranking.h"

#include <QTest>

namespace {

// Record k: player "p<k>", date "<k+1>-01-2010 10:00:00" (distinct), the given score.
QList<ScoreEntry> entriesWith(const QList<int>& scores)
{
    QList<ScoreEntry> entries;
    for (qsizetype k = 0; k < scores.size(); ++k) {
        ScoreEntry e;
        e.fileName = QStringLiteral("%1012010100000.ats").arg(k + 1, 2, 10, QLatin1Char('0'));
        e.playerName = QStringLiteral("p%1").arg(k);
        e.date = QStringLiteral("%1-01-2010 10:00:00").arg(k + 1, 2, 10, QLatin1Char('0'));
        e.score = scores[k];
        e.finished = true;
        entries << e;
    }
    return entries;
}

QList<int> repeated(int score, int count)
{
    return QList<int>(count, score);
}

} // namespace

class TestRanking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortTop_data();
    void sortTop();
    void scrolling_data();
    void scrolling();
    void emptyTable();
    void rowTexts();
};

void TestRanking::sortTop_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<qsizetype>>("order");

    QTest::newRow("no records") << QList<int>{} << QList<qsizetype>{};
    QTest::newRow("distinct") << QList<int>{5, 9, 1, 7} << QList<qsizetype>{1, 3, 0, 2};
    QTest::newRow("equal scores in file order") << QList<int>{5, 9, 5, 9, 5}
                                                << QList<qsizetype>{1, 3, 0, 2, 4};
    QTest::newRow("all equal") << QList<int>{3, 3, 3} << QList<qsizetype>{0, 1, 2};
    QTest::newRow("below 1 after the first") << QList<int>{4, 0, 2, -1} << QList<qsizetype>{0, 2};
    QTest::newRow("best below 1 still first") << QList<int>{0, -3} << QList<qsizetype>{0};

    // Long runs of ties, in an order a sort that is not stable rearranges:
    // more than 16 equal scores leave the insertion sort small lists get.
    QList<int> fortyEqual(40, 7);
    QList<qsizetype> fileOrder(40);
    for (qsizetype i = 0; i < 40; ++i)
        fileOrder[i] = i;
    QTest::newRow("forty equal scores") << fortyEqual << fileOrder;

    // 60 records scoring 3, 1, 2, 3, 1, 2, ...: the 20 threes in file order,
    // then the 20 twos, then the 20 ones.
    QList<int> interleaved;
    QList<qsizetype> threes, twos, ones;
    for (qsizetype i = 0; i < 60; ++i) {
        const int score = QList<int>{3, 1, 2}[i % 3];
        interleaved << score;
        (score == 3 ? threes : score == 2 ? twos : ones) << i;
    }
    QTest::newRow("sixty scores in three long ties") << interleaved << threes + twos + ones;
}

void TestRanking::sortTop()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<qsizetype>, order);
    QCOMPARE(SortTop(entriesWith(scores)), order);
}

void TestRanking::scrolling_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downsDone");
    QTest::addColumn<int>("upsDone");
    QTest::addColumn<QStringList>("players");  // rows 0..10, look-ahead row last

    const QStringList dash3 = {"-", "-", "-"};
    const QStringList dash8 = QStringList(8, "-");
    QList<int> twelve;
    for (int k = 0; k < 12; ++k)
        twelve << 10 * (k + 1);  // p11 best, p0 last

    QTest::newRow("three records: Down and Up do nothing")
        << QList<int>{30, 10, 20} << 1 << 1 << 0 << 0 << (QStringList{"p0", "p2", "p1"} + dash8);
    QTest::newRow("twelve, Down twice: ranks 3 to 12")
        << twelve << 2 << 0 << 2 << 0
        << QStringList{"p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1", "p0", "-"};
    QTest::newRow("twelve, a third Down does nothing")
        << twelve << 3 << 0 << 2 << 0
        << QStringList{"p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1", "p0", "-"};
    QTest::newRow("twelve, Down twice, Up twice")
        << twelve << 2 << 2 << 2 << 2
        << QStringList{"p11", "p10", "p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1"};
    QTest::newRow("twelve equal: every record once, in file order")
        << repeated(7, 12) << 5 << 0 << 2 << 0
        << QStringList{"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "-"};
    QTest::newRow("equal scores across the page edge")
        << (repeated(50, 5) + repeated(40, 8)) << 2 << 1 << 2 << 1
        << QStringList{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11"};
}

void TestRanking::scrolling()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, downs);
    QFETCH(int, ups);
    QFETCH(int, downsDone);
    QFETCH(int, upsDone);
    QFETCH(QStringList, players);

    TopscoresTable table(entriesWith(scores));
    int moved = 0;
    for (int i = 0; i < downs; ++i)
        moved += table.scrollDown() ? 1 : 0;
    QCOMPARE(moved, downsDone);
    moved = 0;
    for (int i = 0; i < ups; ++i)
        moved += table.scrollUp() ? 1 : 0;
    QCOMPARE(moved, upsDone);

    const int firstRank = 1 + downsDone - upsDone;
    QCOMPARE(table.firstRank(), firstRank);
    QStringList shown;
    for (int i = 0; i < TopscoresTable::RowCount; ++i) {
        const TopscoresTable::Row row = table.row(i);
        QCOMPARE(row.rank, QString::number(firstRank + i));
        QCOMPARE(row.empty, row.player == QLatin1String("-"));
        shown << row.player;
    }
    QCOMPARE(shown, players);
}

void TestRanking::emptyTable()
{
    const TopscoresTable table;
    QCOMPARE(table.recordCount(), 0);
    for (int i = 0; i < TopscoresTable::RowCount; ++i) {
        const TopscoresTable::Row row = table.row(i);
        QCOMPARE(row.rank, QString::number(i + 1));
        QCOMPARE(row.score, QStringLiteral("0"));
        QCOMPARE(row.player, QStringLiteral("-"));
        QCOMPARE(row.date, QStringLiteral("-"));
        QVERIFY(row.empty);
    }
    TopscoresTable copy = table;
    QVERIFY(!copy.scrollDown());
    QVERIFY(!copy.scrollUp());
    QCOMPARE(TotalEntriesText(0), QStringLiteral("Total Entries: 0"));
    QCOMPARE(TotalEntriesText(1234), QStringLiteral("Total Entries: 1234"));
}

void TestRanking::rowTexts()
{
    QList<ScoreEntry> entries = entriesWith({120, 345});
    entries[0].finished = false;
    TopscoresTable table(entries);
    QCOMPARE(table.row(0).score, QStringLiteral("345"));
    QCOMPARE(table.row(0).player, QStringLiteral("p1"));
    QCOMPARE(table.row(0).date, QStringLiteral("02-01-2010 10:00:00"));
    QCOMPARE(table.row(1).score, QStringLiteral("120"));
    QCOMPARE(table.row(1).player, QStringLiteral("p0 (*)"));
    QCOMPARE(table.row(2).score, QStringLiteral("0"));

    // New entries (another game mode) rank afresh from rank 1.
    table.setEntries(entriesWith(repeated(5, 11)));
    QVERIFY(table.scrollDown());
    QCOMPARE(table.firstRank(), 2);
    table.setEntries(entriesWith({1}));
    QCOMPARE(table.firstRank(), 1);
    QCOMPARE(table.row(0).player, QStringLiteral("p0"));
}

QTEST_GUILESS_MAIN(TestRanking)
#include "test_ranking.moc"
