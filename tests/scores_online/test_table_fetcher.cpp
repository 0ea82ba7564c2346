// The requests behind the online table on their own: each request is held to
// its limit from start to end, whichever of the two a server drags out, each
// reply to its size without ever being held whole, and a dropped fetch
// reports nothing.

#include "fake_score_server.h"
#include "support/resource_guard.h"

#include "scores_online/table_fetcher.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray AllScores = "LOADED\n1 --- 930 --- Anna --- 07-03-2009 14:05:09\n";
const QByteArray MyScores = "LOADED\n1 --- 930 --- 930 - 07-03-2009 14:05:09 --- 07-03-2009 14:05:09\n";

// Far longer than any wait of these tests: at one byte each 100 ms, minutes.
QByteArray endlessBody()
{
    return "LOADED\n" + QByteArray(3000, 'x');
}

} // namespace

class TestTableFetcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachRequestHeldToItsLimit_data();
    void eachRequestHeldToItsLimit();
    void eachReplyHeldToItsSize_data();
    void eachReplyHeldToItsSize();
    void droppedFetchReportsNothing();
};

void TestTableFetcher::eachRequestHeldToItsLimit_data()
{
    QTest::addColumn<QString>("allServed");  // "answer", "trickle" (past the limit), "slow" (within it)
    QTest::addColumn<QString>("myServed");
    QTest::addColumn<QString>("allText");
    QTest::addColumn<QString>("myText");

    const QString all = QString::fromUtf8(AllScores);
    const QString mine = QString::fromUtf8(MyScores);
    QTest::newRow("both answer") << "answer" << "answer" << all << mine;
    QTest::newRow("all scores trickle past the limit") << "trickle" << "answer" << "" << mine;
    QTest::newRow("own scores trickle past the limit") << "answer" << "trickle" << all << "";
    QTest::newRow("both trickle past the limit") << "trickle" << "trickle" << "" << "";
    QTest::newRow("slow, done within the limit") << "slow" << "slow" << "LOADED\n" << "LOADED\n";
}

void TestTableFetcher::eachRequestHeldToItsLimit()
{
    QFETCH(QString, allServed);
    QFETCH(QString, myServed);
    QFETCH(QString, allText);
    QFETCH(QString, myText);

    auto serve = [](const QString& how, const QByteArray& body) {
        if (how == QLatin1String("trickle"))
            return FakeScoreServer::trickle(endlessBody(), 100);
        if (how == QLatin1String("slow"))  // about a tenth of the limit
            return FakeScoreServer::trickle("LOADED\n", 20);
        return FakeScoreServer::text(body);
    };
    FakeScoreServer server;
    server.route("GET /app/allhighscores.php", serve(allServed, AllScores));
    server.route("GET /app/myhighscores.php", serve(myServed, MyScores));

    TableFetcher fetcher(server.base(), QStringLiteral("Anna"), 1500);
    QSignalSpy fetched(&fetcher, &TableFetcher::fetched);
    fetcher.fetch(QStringLiteral("Training"));
    QVERIFY(fetcher.busy());
    QVERIFY2(fetched.wait(10000), "both requests ended");

    QCOMPARE(fetched.size(), 1);
    QCOMPARE(fetched[0][0].toString(), allText);
    QCOMPARE(fetched[0][1].toString(), myText);
    QVERIFY(!fetcher.busy());
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests[0].target, QByteArray("/app/allhighscores.php?gamemode=Training"));
    QCOMPARE(server.requests[1].target, QByteArray("/app/myhighscores.php?user=Anna&gamemode=Training"));
}

void TestTableFetcher::eachReplyHeldToItsSize_data()
{
    QTest::addColumn<QString>("allServed");  // "answer", or a flood of "N" bytes, or "endless"
    QTest::addColumn<QString>("myServed");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("allKept");
    QTest::addColumn<bool>("myKept");

    const qint64 all = AllScores.size();  // the own scores served here are a byte shorter
    QTest::newRow("both at the size") << "answer" << "answer" << all << true << true;
    QTest::newRow("all scores one byte past the size")
        << "answer" << "answer" << all - 1 << false << true;
    QTest::newRow("all scores far past the size") << "1000000" << "answer" << all << false << true;
    QTest::newRow("own scores far past the size") << "answer" << "1000000" << all << true << false;
    QTest::newRow("500 MB all scores, the game's size")
        << "500000000" << "answer" << TableFetcher::DefaultMaxReplyBytes << false << true;
    QTest::newRow("endless all scores, the game's size")
        << "endless" << "answer" << TableFetcher::DefaultMaxReplyBytes << false << true;
    QTest::newRow("endless own scores, the game's size")
        << "answer" << "endless" << TableFetcher::DefaultMaxReplyBytes << true << false;
}

void TestTableFetcher::eachReplyHeldToItsSize()
{
    QFETCH(QString, allServed);
    QFETCH(QString, myServed);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, allKept);
    QFETCH(bool, myKept);

    auto serve = [](const QString& how, const QByteArray& body) {
        if (how == QLatin1String("endless"))
            return FakeScoreServer::flood(-1);
        if (how != QLatin1String("answer"))
            return FakeScoreServer::flood(how.toLongLong());
        return FakeScoreServer::text(body);
    };
    const QByteArray mine = MyScores.left(AllScores.size() - 1);
    FakeScoreServer server;
    server.route("GET /app/allhighscores.php", serve(allServed, AllScores));
    server.route("GET /app/myhighscores.php", serve(myServed, mine));

    // Far more than the whole request may take, so that only the size ends a flood.
    TableFetcher fetcher(server.base(), QStringLiteral("Anna"), 60000, nullptr, maxBytes);
    QSignalSpy fetched(&fetcher, &TableFetcher::fetched);
    const long residentBefore = ResourceGuard::residentKiB();
    {
        // What a reply at the size takes, twice over for its text, and room.
        const ResourceGuard guard("a flooded table reply", residentBefore / 1024 + 3 * maxBytes / (1 << 20) + 128, 60);
        fetcher.fetch(QStringLiteral("Training"));
        QVERIFY2(fetched.wait(50000), "both requests ended");
    }
    QCOMPARE(fetched.size(), 1);
    QCOMPARE(fetched[0][0].toString(), allKept ? QString::fromUtf8(AllScores) : QString());
    QCOMPARE(fetched[0][1].toString(), myKept ? QString::fromUtf8(mine) : QString());
    QCOMPARE(server.requests.size(), 2);
    // What came of a dropped reply is let go.
    fetched.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(AddressSanitized || ResourceGuard::residentKiB() < residentBefore + 32 * 1024,
             qPrintable(QStringLiteral("resident %1 KiB after, %2 KiB before")
                            .arg(ResourceGuard::residentKiB())
                            .arg(residentBefore)));
}

void TestTableFetcher::droppedFetchReportsNothing()
{
    FakeScoreServer server;
    // Done after about half a second, unless the fetcher hangs up first.
    server.route("GET /app/allhighscores.php", FakeScoreServer::trickle(AllScores, 10));
    server.route("GET /app/myhighscores.php", FakeScoreServer::text(MyScores));

    TableFetcher fetcher(server.base(), QStringLiteral("Anna"), 5000);
    QSignalSpy fetched(&fetcher, &TableFetcher::fetched);
    fetcher.fetch(QStringLiteral("Training"));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);  // the first request is in
    fetcher.abort();
    QVERIFY(!fetcher.busy());

    // A new fetch after it runs as usual; the dropped one never goes on to
    // its second request, however long the trickle would have taken.
    server.route("GET /app/allhighscores.php", FakeScoreServer::text(AllScores));
    fetcher.fetch(QStringLiteral("Knockout"));
    QVERIFY2(fetched.wait(10000), "the second fetch ended");
    QTest::qWait(1000);
    QCOMPARE(fetched.size(), 1);
    QCOMPARE(fetched[0][0].toString(), QString::fromUtf8(AllScores));
    QCOMPARE(server.requests.size(), 3);
    QCOMPARE(server.requestsTo("GET /app/myhighscores.php").size(), 1);
    QVERIFY(server.requests[2].target.endsWith("gamemode=Knockout"));
}

QTEST_MAIN(TestTableFetcher)
#include "test_table_fetcher.moc"
