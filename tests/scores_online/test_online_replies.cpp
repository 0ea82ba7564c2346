// Reading the score server's table replies, the own-entry jump and the
// scrolling of the online table.

#include "scores_online/online_replies.h"
#include "scores_online/online_table.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<OnlineEntry>)
Q_DECLARE_METATYPE(QList<OwnEntry>)

namespace {

// "LOADED" and n lines "k --- score --- Pk --- date", scores falling.
QString tableText(int n)
{
    QString text = QStringLiteral("LOADED\n");
    for (int k = 1; k <= n; ++k)
        text += QStringLiteral("%1 --- %2 --- P%1 --- 01-03-2024 08:%3:00\n")
                    .arg(k)
                    .arg(1000 - k)
                    .arg(k % 60, 2, 10, QLatin1Char('0'));
    return text;
}

OnlineScoresTable tableOf(int n)
{
    OnlineScoresTable table;
    table.load(ParseAllScores(tableText(n)).entries);
    return table;
}

QList<int> shownRanks(const OnlineScoresTable& table)
{
    QList<int> ranks;
    for (int i = 0; i < OnlineScoresTable::VisibleRows; ++i)
        ranks << table.row(i).rank;
    return ranks;
}

QList<int> rankRange(int first, int last)
{
    QList<int> ranks;
    for (int r = first; r <= last; ++r)
        ranks << r;
    return ranks;
}

} // namespace

class TestOnlineReplies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allScores_data();
    void allScores();
    void myScores_data();
    void myScores();
    void ownEntryRank_data();
    void ownEntryRank();
    void firstRankForOwnEntry_data();
    void firstRankForOwnEntry();
    void loadedTable_data();
    void loadedTable();
    void scrolling();
    void focusTopPastTheEndDoesNothing();
    void reloadShorterTableStartsAtTheTop();
};

void TestOnlineReplies::allScores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QList<OnlineEntry>>("entries");

    const OnlineEntry a{"930", "Anna", "07-03-2009 14:05:09"};
    const OnlineEntry b{"870", "Ben (*)", "08-03-2009 10:00:00"};

    QTest::newRow("empty") << QString() << false << QList<OnlineEntry>{};
    QTest::newRow("error page") << "<html><body>502</body></html>" << false << QList<OnlineEntry>{};
    QTest::newRow("lower case mark") << "loaded\n1 --- 5 --- A --- d\n" << false
                                     << QList<OnlineEntry>{};
    QTest::newRow("only LOADED") << "LOADED\n" << true << QList<OnlineEntry>{};
    QTest::newRow("two lines")
        << "LOADED\n1 --- 930 --- Anna --- 07-03-2009 14:05:09\n"
           "2 --- 870 --- Ben (*) --- 08-03-2009 10:00:00\n"
        << true << QList<OnlineEntry>{a, b};
    QTest::newRow("no final line feed")
        << "LOADED\n1 --- 930 --- Anna --- 07-03-2009 14:05:09" << true << QList<OnlineEntry>{a};
    QTest::newRow("empty lines and repeated LOADED skipped")
        << "LOADED\n\n1 --- 930 --- Anna --- 07-03-2009 14:05:09\nLOADED\n\n"
           "2 --- 870 --- Ben (*) --- 08-03-2009 10:00:00\n"
        << true << QList<OnlineEntry>{a, b};
    QTest::newRow("short lines take no rank")
        << "LOADED\n1 --- 930 --- Anna --- 07-03-2009 14:05:09\nserver note\n"
           "x --- 5 --- y\n2 --- 870 --- Ben (*) --- 08-03-2009 10:00:00\n"
        << true << QList<OnlineEntry>{a, b};
    QTest::newRow("mark glued to first line")
        << "LOADED1 --- 930 --- Anna --- 07-03-2009 14:05:09\n" << true
        << QList<OnlineEntry>{{"930", "Anna", "07-03-2009 14:05:09"}};
    QTest::newRow("CR stays in the date") << "LOADED\r\n1 --- 930 --- Anna --- 07-03-2009\r\n"
                                          << true
                                          << QList<OnlineEntry>{{"930", "Anna", "07-03-2009\r"}};
    QTest::newRow("fields beyond four ignored")
        << "LOADED\n1 --- 930 --- Anna --- 07-03-2009 14:05:09 --- extra\n" << true
        << QList<OnlineEntry>{a};
    QTest::newRow("texts as received") << QString::fromUtf8("LOADED\nx --- 0012 ---  Zoë & Co ---  \n")
                                       << true
                                       << QList<OnlineEntry>{{"0012", QString::fromUtf8(" Zoë & Co"), " "}};
}

void TestOnlineReplies::allScores()
{
    QFETCH(QString, text);
    QFETCH(bool, loaded);
    QFETCH(QList<OnlineEntry>, entries);

    const AllScoresReply reply = ParseAllScores(text);
    QCOMPARE(reply.loaded, loaded);
    QCOMPARE(reply.entries, entries);
}

void TestOnlineReplies::myScores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<OwnEntry>>("entries");

    QTest::newRow("empty") << QString() << QList<OwnEntry>{};
    QTest::newRow("html error page") << "<html>LOADED\n3 --- 5 --- x --- d\n</html>"
                                     << QList<OwnEntry>{};
    QTest::newRow("two entries")
        << "LOADED\n3 --- 930 --- 930 - 07-03-2009 --- 07-03-2009\n"
           "40 --- 500 --- 500 - 09-03-2009 --- 09-03-2009\n"
        << QList<OwnEntry>{{3, "(3) 930 - 07-03-2009"}, {40, "(40) 500 - 09-03-2009"}};
    QTest::newRow("without LOADED line") << "7 --- a --- b --- c\n" << QList<OwnEntry>{{7, "(7) b"}};
    QTest::newRow("only four fields count")
        << "LOADED\n1 --- a --- b\n2 --- a --- b --- c --- d\n5 --- a --- b --- c\n"
        << QList<OwnEntry>{{5, "(5) b"}};
    QTest::newRow("rank not a whole number skipped")
        << "LOADED\nfirst --- a --- b --- c\n-4 --- a --- b --- c\n 4 --- a --- b --- c\n"
           "99999999999 --- a --- b --- c\n12 --- a --- b --- c\n"
        << QList<OwnEntry>{{12, "(12) b"}};
    QTest::newRow("CR LF lines keep CR in the unused field")
        << "LOADED\r\n8 --- a --- b --- c\r\n" << QList<OwnEntry>{{8, "(8) b"}};
}

void TestOnlineReplies::myScores()
{
    QFETCH(QString, text);
    QFETCH(QList<OwnEntry>, entries);
    QCOMPARE(ParseMyScores(text), entries);
}

void TestOnlineReplies::ownEntryRank_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("rank");  // -1: none

    QTest::newRow("plain") << "(40) 500 - 09-03-2009" << 40;
    QTest::newRow("one digit") << "(3) x" << 3;
    QTest::newRow("bracket in the shown field") << "(12) a) b" << 12;
    QTest::newRow("heading") << "Your Highscores" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("no digits") << "() x" << -1;
    QTest::newRow("no bracket") << "(12 x" << -1;
}

void TestOnlineReplies::ownEntryRank()
{
    QFETCH(QString, item);
    QFETCH(int, rank);
    const std::optional<int> found = OwnEntryRank(item);
    QCOMPARE(found.value_or(-1), rank);
}

void TestOnlineReplies::firstRankForOwnEntry_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("first");

    QTest::newRow("rank 3 of 100") << 3 << 100 << 1;
    QTest::newRow("rank 6 of 100") << 6 << 100 << 1;
    QTest::newRow("rank 7 of 100") << 7 << 100 << 2;
    QTest::newRow("rank 40 of 100") << 40 << 100 << 35;
    QTest::newRow("rank 94 of 100") << 94 << 100 << 89;
    QTest::newRow("rank 95 of 100") << 95 << 100 << 91;
    QTest::newRow("rank 98 of 100") << 98 << 100 << 91;
    QTest::newRow("rank 8 of 9") << 8 << 9 << 1;
    QTest::newRow("rank 10 of 10") << 10 << 10 << 1;
    QTest::newRow("rank beyond a shrunk table") << 150 << 100 << 91;
}

void TestOnlineReplies::firstRankForOwnEntry()
{
    QFETCH(int, rank);
    QFETCH(int, entries);
    QFETCH(int, first);
    QCOMPARE(FirstRankForOwnEntry(rank, entries), first);
}

void TestOnlineReplies::loadedTable_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("shown");  // rows holding entries
    QTest::addColumn<bool>("down");

    QTest::newRow("empty") << 0 << 0 << false;
    QTest::newRow("4") << 4 << 4 << false;
    QTest::newRow("10") << 10 << 10 << false;
    QTest::newRow("11") << 11 << 10 << true;
    QTest::newRow("100") << 100 << 10 << true;
}

void TestOnlineReplies::loadedTable()
{
    QFETCH(int, entries);
    QFETCH(int, shown);
    QFETCH(bool, down);

    const OnlineScoresTable table = tableOf(entries);
    QCOMPARE(table.entryCount(), entries);
    QCOMPARE(shownRanks(table), rankRange(1, 10));
    for (int i = 0; i < OnlineScoresTable::VisibleRows; ++i) {
        const OnlineScoresTable::Row& row = table.row(i);
        if (i < shown) {
            QCOMPARE(row.player, QStringLiteral("P%1").arg(i + 1));
            QCOMPARE(row.score, QString::number(1000 - (i + 1)));
        } else {
            QCOMPARE(row, (OnlineScoresTable::Row{i + 1, "0", "-", "-"}));
        }
    }
    QCOMPARE(table.downEnabled(), down);
    QVERIFY(!table.upEnabled());
    QCOMPARE(OnlineTotalEntriesText(table.entryCount()),
             QStringLiteral("Total Entries: %1").arg(entries));
}

void TestOnlineReplies::scrolling()
{
    OnlineScoresTable table = tableOf(11);
    table.scrollDown();
    QCOMPARE(shownRanks(table), rankRange(2, 11));
    QCOMPARE(table.row(9).player, QStringLiteral("P11"));
    QVERIFY(!table.downEnabled());
    QVERIFY(table.upEnabled());
    table.FocusTop(12);  // no rank 12: nothing changes
    QCOMPARE(shownRanks(table), rankRange(2, 11));
    QVERIFY(!table.downEnabled());
    table.scrollUp();
    QCOMPARE(shownRanks(table), rankRange(1, 10));
    QCOMPARE(table.row(0).player, QStringLiteral("P1"));
    QVERIFY(table.downEnabled());
    QVERIFY(!table.upEnabled());
    table.scrollUp();  // rank 0 does not exist
    QCOMPARE(shownRanks(table), rankRange(1, 10));
    QVERIFY(!table.upEnabled());
}

void TestOnlineReplies::focusTopPastTheEndDoesNothing()
{
    OnlineScoresTable table = tableOf(100);
    table.focusOwnEntry(40);
    QCOMPARE(shownRanks(table), rankRange(35, 44));
    QCOMPARE(table.row(5).player, QStringLiteral("P40"));
    table.FocusTop(101);
    QCOMPARE(shownRanks(table), rankRange(35, 44));
    // Near the end the rows that run out keep what they showed.
    table.FocusTop(96);
    QCOMPARE(shownRanks(table), (QList<int>{96, 97, 98, 99, 100, 40, 41, 42, 43, 44}));
    QCOMPARE(table.row(5).player, QStringLiteral("P40"));
    QCOMPARE(table.row(4).player, QStringLiteral("P100"));
    QVERIFY(table.upEnabled());
}

void TestOnlineReplies::reloadShorterTableStartsAtTheTop()
{
    OnlineScoresTable table = tableOf(30);
    table.FocusTop(15);
    QVERIFY(table.upEnabled());
    // An empty table leaves FocusTop nothing to show; the rows are reset to
    // rank 1 and "Up" goes with them.
    table.load({});
    QCOMPARE(shownRanks(table), rankRange(1, 10));
    QCOMPARE(table.row(0), (OnlineScoresTable::Row{1, "0", "-", "-"}));
    QVERIFY(!table.upEnabled());
    QVERIFY(!table.downEnabled());
}

QTEST_APPLESS_MAIN(TestOnlineReplies)
#include "test_online_replies.moc"
