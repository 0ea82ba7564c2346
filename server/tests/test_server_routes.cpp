// The real server over real HTTP on a loopback port: the routes the game
// uses, uploads of records written by the game's record code, the limits,
// and restarts on the same store.

#include "pg_cluster.h"
#include "server_process.h"
#include "upload_fixtures.h"
#include "upload_pages.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace UploadPages;

namespace {

// Status, body, Qt's network error and Content-Type header of one exchange through
// QNetworkAccessManager. The status stays 0 when no HTTP reply arrived, because the attribute is
// then invalid.
struct HttpReply
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
};

// What a raw exchange on one connection brought back.
struct RawResult
{
    // Every byte read before the loop in raw ended.
    QByteArray received;
    // Set once the socket reported a close from the server's side, or went unconnected during the
    // loop.
    bool closedByServer = false;
};

} // namespace

// Each test starts its own server process through startServer. Most run on a new SQLite file;
// data-driven tests also run on a new database in the PostgreSQL cluster started once in
// initTestCase. get and post go through QNetworkAccessManager, while raw writes exact bytes to a
// socket, for requests an ordinary client would not send and for watching the server close a
// connection.
class TestServerRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pagesForTheGame();
    // Runs the upload test once per backend row, "sqlite" and "postgresql".
    void uploadRanksAndCountsOnce_data() { backends(); }
    void uploadRanksAndCountsOnce();
    void percentEncodedValues();
    void earTrainingRankedFocusRefused();
    void namesAreEscapedOnTheHomePage();
    void gzipForClientsThatTakeIt();
    void badUploadsStoreNothing_data();
    void badUploadsStoreNothing();
    void oversizedBodyGets413();
    void hugeHeaderClosesTheConnection();
    void slowAndIdleClientsDoNotBlockOthers();
    void malformedRequestsAndUnknownRoutes();
    void restartKeepsEverything();
    void serversSharingPostgresqlSeeEachOthersScores();
    void healthAndMetrics();

private:
    void backends();
    // A server on a fresh store of `backend`; skips when PostgreSQL is absent.
    std::unique_ptr<ServerProcess> startServer(const QString& backend, const QStringList& extra = {},
                                               QString* databaseArgument = nullptr);
    HttpReply get(const QString& base, const QByteArray& pathAndQuery);
    HttpReply post(const QString& base, const QByteArray& body,
                   const QByteArray& contentType = "application/x-www-form-urlencoded");
    RawResult raw(int port, const QByteArray& request, int waitMs = 5000, bool waitForClose = false);

    // One manager is shared by every get and post in this object.
    QNetworkAccessManager m_network;
    // Started once in initTestCase and stopped in cleanupTestCase; every PostgreSQL-backed server
    // creates its own database in it.
    PgCluster m_pg;
    // Why the cluster did not start, for the skip message in START_SERVER.
    QString m_pgProblem;
    // Set by PgCluster::start. START_SERVER skips the test instead of failing when it is true.
    bool m_pgMissing = false;
    QTemporaryDir m_dir;
    // Counts the servers started so far, so each one gets a new store name.
    int m_databases = 0;
};

void TestServerRoutes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A cluster that cannot start only gives a warning here, so SQLite tests still run.
    // START_SERVER decides per test whether to skip or fail.
    if (!m_pg.start(&m_pgProblem, &m_pgMissing))
        qWarning("PostgreSQL cluster not started: %s", qPrintable(m_pgProblem));
}

void TestServerRoutes::cleanupTestCase()
{
    m_pg.stop();
}

void TestServerRoutes::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

std::unique_ptr<ServerProcess> TestServerRoutes::startServer(const QString& backend, const QStringList& extra,
                                                            QString* databaseArgument)
{
    QString database;
    // The name, routes_1, routes_2 and so on, is used as the PostgreSQL database or as the SQLite
    // subdirectory, so no test sees another's scores.
    const QString name = QStringLiteral("routes_%1").arg(++m_databases);
    if (backend == QLatin1String("postgresql")) {
        // With no running cluster this returns nullptr, and START_SERVER then skips or fails.
        if (!m_pg.running())
            return nullptr;
        QString error;
        const std::optional<DatabaseUrl> url = m_pg.createDatabase(name, &error);
        if (!url) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
        // The URL carries the user's password. uploadRanksAndCountsOnce checks that the password
        // never reaches the server log.
        database = QStringLiteral("postgresql://%1:%2@127.0.0.1:%3/%4")
                       .arg(url->user, url->password)
                       .arg(url->port)
                       .arg(name);
    } else {
        // A new subdirectory under the shared temporary directory holds this server's SQLite file.
        database = QStringLiteral("sqlite:") + m_dir.filePath(name + QStringLiteral("/scores.db"));
    }
    // Tests that restart a server, or share a store between two, need the exact --database
    // argument.
    if (databaseArgument)
        *databaseArgument = database;
    auto server = std::make_unique<ServerProcess>();
    QString error;
    // Extra options are appended after --database, for example a refresh time or an upload limit.
    if (!server->start(QStringList{QStringLiteral("--database"), database} + extra, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return server;
}

// QSKIP and QFAIL return from the calling function, so this macro works only inside a void test
// function. ##__VA_ARGS__ drops the comma when no extra arguments are given. When the cluster is
// missing, a PostgreSQL server that cannot start skips the test; any other start failure fails it.
#define START_SERVER(server, backend, ...)                                                           \
    std::unique_ptr<ServerProcess> server = startServer(backend, ##__VA_ARGS__);                     \
    if (!server) {                                                                                   \
        if (backend == QLatin1String("postgresql") && m_pgMissing)                                   \
            QSKIP(qPrintable(QStringLiteral("PostgreSQL not tested: ") + m_pgProblem));              \
        QFAIL("the server did not start");                                                           \
    }

HttpReply TestServerRoutes::get(const QString& base, const QByteArray& pathAndQuery)
{
    // In strict mode, fromEncoded keeps the percent escapes exactly as the test wrote them, so the
    // server receives those bytes.
    QNetworkRequest request(QUrl::fromEncoded(base.toLatin1() + pathAndQuery, QUrl::StrictMode));
    // A 30-second transfer timeout aborts a stalled reply, so the local event loop ends with an
    // error instead of hanging.
    request.setTransferTimeout(30000);
    QNetworkReply* reply = m_network.get(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Blocks until the reply has finished, successfully or not, while still running other events
    // such as other sockets.
    loop.exec();
    HttpReply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                     reply->error(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    // deleteLater frees the reply on a later pass of the event loop, after all its data has been
    // copied into result.
    reply->deleteLater();
    return result;
}

HttpReply TestServerRoutes::post(const QString& base, const QByteArray& body, const QByteArray& contentType)
{
    // Every post goes to the upload route; only the body and the Content-Type vary.
    QNetworkRequest request(QUrl(base + QStringLiteral("/app/uploadscores.php")));
    // Tests pass other types, such as text/plain, to check that a body which is not a form is
    // refused.
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = m_network.post(request, body);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    HttpReply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                     reply->error(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return result;
}

RawResult TestServerRoutes::raw(int port, const QByteArray& request, int waitMs, bool waitForClose)
{
    RawResult result;
    QTcpSocket socket;
    bool closed = false;
    // Either signal marks the close: disconnected, or an error saying that the remote host closed
    // the connection.
    connect(&socket, &QAbstractSocket::disconnected, [&closed] { closed = true; });
    connect(&socket, &QAbstractSocket::errorOccurred, [&closed](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            closed = true;
    });
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(5000)) {
        qWarning("cannot connect: %s", qPrintable(socket.errorString()));
        // An empty result comes back here, and the caller's own checks then fail.
        return result;
    }
    socket.write(request);
    QDeadlineTimer deadline(waitMs);
    // Polls in 50 ms steps until the deadline passes or the server closes. With waitForClose it
    // collects everything up to the close.
    while (!deadline.hasExpired() && !closed) {
        socket.waitForReadyRead(50);
        result.received += socket.readAll();
        if (socket.state() == QAbstractSocket::UnconnectedState)
            closed = true;
        // A whole reply and no wish to see the close: done.
        if (!waitForClose && result.received.contains("\r\n\r\n"))
            break;
    }
    // One last read picks up bytes that arrived together with the close.
    result.received += socket.readAll();
    result.closedByServer = closed;
    return result;
}

void TestServerRoutes::pagesForTheGame()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    const HttpReply page = get(server->base(), "/app/uploadscores.php");
    // The game's upload page must be HTML and carry the title the game looks for.
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    QCOMPARE(titleOf(page.body), QStringLiteral("Quintara Upload Loaded"));
    // One form that posts back here, holding the field and the button the game uses.
    static const QRegularExpression form(
        QStringLiteral("<form method=\"post\" action=\"/app/uploadscores.php\"[^>]*>.*"
                       "<textarea name=\"uploaddata\"[^>]*>.*<input type=\"submit\" name=\"submitbutton\""
                       "[^>]*>.*</form>"),
        QRegularExpression::DotMatchesEverythingOption);
    // On failure, the whole page is printed.
    QVERIFY2(form.match(QString::fromUtf8(page.body)).hasMatch(), page.body.constData());

    const HttpReply home = get(server->base(), "/");
    QCOMPARE(home.status, 200);
    QCOMPARE(titleOf(home.body), QStringLiteral("Quintara High Scores"));
    // The home page has a heading for each of the four ranked modes.
    for (const char* mode : {"<h2>Training</h2>", "<h2>Knockout</h2>", "<h2>Reverse Training</h2>",
                             "<h2>Ear Training</h2>"})
        QVERIFY(home.body.contains(mode));
    QVERIFY(!home.body.contains("<h2>Focus</h2>"));  // never ranked online
    QVERIFY(server->stop());
}

void TestServerRoutes::uploadRanksAndCountsOnce()
{
    QFETCH(QString, backend);
    QString database;
    // Keeps the --database argument so that the PostgreSQL password can be searched for in the log
    // afterwards.
    START_SERVER(server, backend, QStringList{}, &database);
    const QString training = QStringLiteral("Training");
    // Seven records: Anna's two Training games (20 + 30 = 50, and 20), Bob's 50, Carl's unfinished
    // 80, Kim's Knockout game, a malformed record, and Nils's unfinished game with no values.
    const QList<QByteArray> records{
        Upload::record(training, QStringLiteral("09-03-2009 10:00:00"), QStringLiteral("Anna"), {20, 30}),
        Upload::record(training, QStringLiteral("08-03-2009 10:00:00"), QStringLiteral("Bob"), {50}),
        Upload::record(training, QStringLiteral("10-03-2009 10:00:00"), QStringLiteral("Carl"), {80}, false),
        Upload::record(training, QStringLiteral("01-01-2010 00:00:00"), QStringLiteral("Anna"), {20}),
        Upload::record(QStringLiteral("Knockout"), QStringLiteral("02-01-2010 00:00:00"), QStringLiteral("Kim"),
                       {0, 0, 0}),
        QByteArray("0bad\r\n1234\r\n"),
        Upload::record(training, QStringLiteral("03-01-2010 00:00:00"), QStringLiteral("Nils"), {}, false),
    };
    const QByteArray body = Upload::formBody(Upload::text(records));
    HttpReply reply = post(server->base(), body);
    QCOMPARE(reply.status, 200);
    QCOMPARE(titleOf(reply.body), QStringLiteral("Quintara Upload Completed"));
    // counts(7, 5, 0, 1, 1) means 7 received, 5 stored, 1 without a score (Nils), and 1 rejected
    // (record 6), whose message follows the counts.
    QCOMPARE(summaryOf(reply.body), counts(7, 5, 0, 1, 1) << QStringLiteral("Record 6: Key not found: 0bad"));

    // Acknowledged means listed: best first, equal scores by date, " (*)" for unfinished.
    const QByteArray trainingTable = "LOADED\n"
                                     "1 --- 80 --- Carl (*) --- 10-03-2009 10:00:00\n"
                                     "2 --- 50 --- Bob --- 08-03-2009 10:00:00\n"
                                     "3 --- 50 --- Anna --- 09-03-2009 10:00:00\n"
                                     "4 --- 20 --- Anna --- 01-01-2010 00:00:00\n";
    // Scores are listed as soon as the upload is answered, best first. Bob and Anna tie at 50, so
    // the older date (08-03) comes first.
    reply = get(server->base(), "/app/allhighscores.php?gamemode=Training");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, trainingTable);
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Knockout").body,
             QByteArray("LOADED\n1 --- 3 --- Kim --- 02-01-2010 00:00:00\n"));
    // An empty table, a mode that does not exist and a missing mode each give just "LOADED".
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Reverse%20Training").body, QByteArray("LOADED\n"));
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Marathon").body, QByteArray("LOADED\n"));
    QCOMPARE(get(server->base(), "/app/allhighscores.php").body, QByteArray("LOADED\n"));
    // A player's own list keeps each score's rank in the full table (3 and 4). The middle field
    // repeats the score with its stamp.
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Anna&gamemode=Training").body,
             QByteArray("LOADED\n"
                        "3 --- 50 --- 50 - 09-03-2009 10:00:00 --- 09-03-2009 10:00:00\n"
                        "4 --- 20 --- 20 - 01-01-2010 00:00:00 --- 01-01-2010 00:00:00\n"));
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Anna&gamemode=Knockout").body, QByteArray("LOADED\n"));
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Carl&gamemode=Training").body,
             QByteArray("LOADED\n1 --- 80 --- 80 - 10-03-2009 10:00:00 --- 10-03-2009 10:00:00\n"));

    // The game sends every record of a mode each time: known ones count once.
    reply = post(server->base(), body);
    // Sending the same body again stores nothing: all five scores are known, and the bad and empty
    // records are counted as before.
    QCOMPARE(summaryOf(reply.body), counts(7, 0, 5, 1, 1) << QStringLiteral("Record 6: Key not found: 0bad"));
    const QByteArray one = Upload::formBody(Upload::text({records[1]}));
    // A single record sent again is also counted once as known.
    QCOMPARE(summaryOf(post(server->base(), one).body), counts(1, 0, 1, 0, 0));
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Training").body, trainingTable);

    QVERIFY(server->stop());
    // The log is read after stop, so it holds everything the server wrote.
    const QByteArray log = server->log();
    QVERIFY2(log.contains("upload from 127.0.0.1: received 7, stored 5, already known 0, without a score 1, "
                          "rejected 1"),
             log.constData());
    // The --database argument holds the PostgreSQL password, but the server's log must not.
    if (backend == QLatin1String("postgresql")) {
        QVERIFY(database.contains(m_pg.password()));
        QVERIFY2(!log.contains(m_pg.password().toUtf8()), log.constData());
    }
}

void TestServerRoutes::percentEncodedValues()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    // The name has a non-ASCII letter, '&', spaces and '+', each of which needs percent-encoding
    // in a query.
    const QString player = QStringLiteral("Zoë & Co+1");
    const QByteArray record = Upload::record(QStringLiteral("Reverse Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             player, {12});
    QCOMPARE(summaryOf(post(server->base(), Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));
    // The full table shows the name exactly as uploaded, in UTF-8.
    const QByteArray line = "1 --- 12 --- " + player.toUtf8() + " --- 07-03-2009 14:05:09\n";
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Reverse%20Training").body, "LOADED\n" + line);
    const QByteArray own = "LOADED\n1 --- 12 --- 12 - 07-03-2009 14:05:09 --- 07-03-2009 14:05:09\n";
    // Fully encoded, and with '+' left as it is (in a query it is a plus, not a space).
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Zo%C3%AB%20%26%20Co%2B1&gamemode=Reverse%20Training").body,
             own);
    // A raw '+' must match the same name as %2B.
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Zo%C3%AB%20%26%20Co+1&gamemode=Reverse%20Training").body,
             own);
    // Only the beginning of the name is given here, and it finds nothing: names are matched whole.
    QCOMPARE(get(server->base(), "/app/myhighscores.php?gamemode=Reverse%20Training&user=Zo%C3%AB").body,
             QByteArray("LOADED\n"));
    // A broken escape is refused, not guessed at.
    const RawResult bad = raw(server->port(), "GET /app/allhighscores.php?gamemode=Train%zzing HTTP/1.1\r\n"
                                              "Host: x\r\n\r\n");
    // The reply is refused with status 400 instead of a guessed name.
    QVERIFY2(bad.received.startsWith("HTTP/1.1 400"), bad.received.constData());
    QVERIFY(server->stop());
}

void TestServerRoutes::earTrainingRankedFocusRefused()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    // Eve's Ear Training game sums 8500 + 0 = 8500 and Ida's sums 9000 + 9100 = 18100. The third
    // record is a Focus game.
    const QList<QByteArray> records{
        Upload::record(QStringLiteral("Ear Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Eve"),
                       {8500, 0}),
        Upload::record(QStringLiteral("Ear Training"), QStringLiteral("08-03-2009 09:00:00"), QStringLiteral("Ida"),
                       {9000, 9100}),
        Upload::record(QStringLiteral("Focus"), QStringLiteral("09-03-2009 09:00:00"), QStringLiteral("Eve"),
                       {9900}),
    };
    const HttpReply reply = post(server->base(), Upload::formBody(Upload::text(records)));
    QCOMPARE(titleOf(reply.body), QStringLiteral("Quintara Upload Completed"));
    // The Focus record is the third one, so it is counted as rejected, with its reason.
    QCOMPARE(summaryOf(reply.body),
             counts(3, 2, 0, 0, 1) << QStringLiteral("Record 3: Focus games are not ranked online"));
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Ear%20Training").body,
             QByteArray("LOADED\n"
                        "1 --- 18100 --- Ida --- 08-03-2009 09:00:00\n"
                        "2 --- 8500 --- Eve --- 07-03-2009 14:05:09\n"));
    // Eve's own list gives her rank 2 from the full Ear Training table.
    QCOMPARE(get(server->base(), "/app/myhighscores.php?user=Eve&gamemode=Ear%20Training").body,
             QByteArray("LOADED\n2 --- 8500 --- 8500 - 07-03-2009 14:05:09 --- 07-03-2009 14:05:09\n"));
    // Nothing was stored for Focus, so its table has no rows.
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Focus").body, QByteArray("LOADED\n"));
    QVERIFY(server->stop());
}

void TestServerRoutes::namesAreEscapedOnTheHomePage()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    // The name is full of HTML special characters, and the game is unfinished, so it is marked
    // "(*)".
    const QByteArray record = Upload::record(QStringLiteral("Knockout"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("<b onclick=\"x\">Eve</b> & 'co'"), {0}, false);
    QCOMPARE(summaryOf(post(server->base(), Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));
    const HttpReply home = get(server->base(), "/");
    QVERIFY(!home.body.contains("<b onclick"));
    // Each of <, >, ", & and ' must appear as an HTML entity, so the name shows as text, not
    // markup.
    QVERIFY2(home.body.contains("&lt;b onclick=&quot;x&quot;&gt;Eve&lt;/b&gt; &amp; &#39;co&#39; (*)"),
             home.body.constData());
    QVERIFY(home.body.contains("(*) = This game was not finished."));
    QVERIFY(server->stop());
}

void TestServerRoutes::gzipForClientsThatTakeIt()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    QList<QByteArray> records;
    // Thirty players get scores 1 to 30, played on days 01 to 30. arg(i + 1, 2, 10, '0') pads the
    // day to two digits.
    for (int i = 0; i < 30; ++i)
        records.append(Upload::record(QStringLiteral("Training"),
                                      QStringLiteral("%1-03-2009 14:05:09").arg(i + 1, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("Player %1").arg(i), {i + 1}));
    QCOMPARE(summaryOf(post(server->base(), Upload::formBody(Upload::text(records))).body), counts(30, 30, 0, 0, 0));
    // QNetworkAccessManager asks for gzip and unpacks it.
    const QByteArray table = get(server->base(), "/app/allhighscores.php?gamemode=Training").body;
    // 31 lines: "LOADED" plus thirty rows.
    QCOMPARE(table.count('\n'), 31);
    // The top row is Player 29, who has the highest score, 30.
    QVERIFY(table.startsWith("LOADED\n1 --- 30 --- Player 29 --- 30-03-2009 14:05:09\n"));

    const QByteArray request = "GET /app/allhighscores.php?gamemode=Training HTTP/1.1\r\nHost: x\r\n"
                               "Accept-Encoding: deflate, gzip\r\nConnection: close\r\n\r\n";
    // Connection: close together with waitForClose collects the whole body, not just the headers.
    RawResult packed = raw(server->port(), request, 5000, true);
    QVERIFY2(packed.received.contains("\r\nContent-Encoding: gzip\r\n"), packed.received.left(400).constData());
    // The body starts after the blank line that ends the headers, 4 bytes after it begins.
    const QByteArray packedBody = packed.received.mid(packed.received.indexOf("\r\n\r\n") + 4);
    // 1f 8b are the first two bytes of every gzip stream.
    QVERIFY(packedBody.startsWith("\x1f\x8b"));
    // The packed body must be smaller than the unpacked table for these thirty rows.
    QVERIFY(packedBody.size() < table.size());

    const QByteArray refused = "GET /app/allhighscores.php?gamemode=Training HTTP/1.1\r\nHost: x\r\n"
                               "Accept-Encoding: gzip;q=0\r\nConnection: close\r\n\r\n";
    // q=0 refuses gzip, so the reply must be plain, and its body must equal the table unpacked
    // above.
    RawResult plain = raw(server->port(), refused, 5000, true);
    QVERIFY(!plain.received.contains("Content-Encoding"));
    QVERIFY(plain.received.endsWith(table));
    QVERIFY(server->stop());
}

void TestServerRoutes::badUploadsStoreNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    const QByteArray good = Upload::formBody(Upload::text({Upload::record(
        QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"), {5})}));
    // Status 415 for a body that is not a form, 400 for a broken escape or a missing uploaddata
    // field; all get the rejection page.
    QTest::newRow("not a form") << good << QByteArray("text/plain") << 415 << "Quintara Upload Rejected";
    QTest::newRow("broken escape at the end") << good + "%4" << QByteArray("application/x-www-form-urlencoded")
                                              << 400 << "Quintara Upload Rejected";
    QTest::newRow("no uploaddata field") << QByteArray("submitbutton=Upload")
                                         << QByteArray("application/x-www-form-urlencoded") << 400
                                         << "Quintara Upload Rejected";
}

void TestServerRoutes::badUploadsStoreNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);
    QFETCH(QString, title);
    // Each row starts a fresh server, so the empty table checked below proves that nothing from
    // this row was stored.
    START_SERVER(server, QStringLiteral("sqlite"));
    const HttpReply reply = post(server->base(), body, contentType);
    QCOMPARE(reply.status, status);
    QCOMPARE(titleOf(reply.body), title);
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Training").body, QByteArray("LOADED\n"));
    QVERIFY(server->stop());
}

void TestServerRoutes::oversizedBodyGets413()
{
    // An 8000-byte upload limit, small enough for the tests below to go over it cheaply.
    START_SERVER(server, QStringLiteral("sqlite"), {QStringLiteral("--max-upload-bytes"), QStringLiteral("8000")});
    const QByteArray body = Upload::formBody(Upload::text({Upload::record(
        QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"), {5})}));
    // The normal upload must fit under the limit for the 200 below to mean anything.
    QVERIFY(body.size() < 8000);
    QCOMPARE(post(server->base(), body).status, 200);

    // A declared body over the limit is answered at once, before it is sent.
    const QByteArray big = "POST /app/uploadscores.php HTTP/1.1\r\nHost: x\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 9000000\r\n\r\n"
                           "uploaddata=";
    // Only the headers and "uploaddata=" are sent, against a declared length of 9000000. The 413
    // must come without waiting for the rest, followed by a close.
    const RawResult result = raw(server->port(), big, 10000, true);
    QVERIFY2(result.received.startsWith("HTTP/1.1 413"), result.received.constData());
    QVERIFY(result.received.contains("Quintara Upload Too Large"));
    QVERIFY(result.closedByServer);

    // A body over the limit that does not say its length up front ends the connection.
    QByteArray chunked = "POST /app/uploadscores.php HTTP/1.1\r\nHost: x\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Three chunks of 0x1000 = 4096 bytes make 12288 bytes, over the 8000 limit. No size was
    // declared up front, so the server can only cut the connection.
    for (int i = 0; i < 3; ++i)
        chunked += "1000\r\n" + QByteArray(0x1000, 'a') + "\r\n";
    const RawResult cut = raw(server->port(), chunked, 10000, true);
    QVERIFY(cut.closedByServer);
    QVERIFY(!cut.received.startsWith("HTTP/1.1 200"));

    // Only the first, small upload was stored.
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Training").body,
             QByteArray("LOADED\n1 --- 5 --- Anna --- 07-03-2009 14:05:09\n"));
    QVERIFY(server->stop());
}

void TestServerRoutes::hugeHeaderClosesTheConnection()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    // One 64 KiB header line; the server must close the connection instead of serving the request.
    const QByteArray request = "GET / HTTP/1.1\r\nHost: x\r\nX-Filler: " + QByteArray(64 * 1024, 'h') + "\r\n\r\n";
    const RawResult result = raw(server->port(), request, 10000, true);
    QVERIFY2(result.closedByServer, result.received.left(300).constData());
    QVERIFY(!result.received.startsWith("HTTP/1.1 200"));
    // A 64 KiB request target is handled the same way.
    const QByteArray longUrl = "GET /?" + QByteArray(64 * 1024, 'u') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    QVERIFY(raw(server->port(), longUrl, 10000, true).closedByServer);
    // Afterwards the server still answers ordinary requests.
    QCOMPARE(get(server->base(), "/").status, 200);
    QVERIFY(server->stop());
}

void TestServerRoutes::slowAndIdleClientsDoNotBlockOthers()
{
    // A one-second read timeout lets the server drop the two stalled clients well within the 15
    // seconds waited below.
    START_SERVER(server, QStringLiteral("sqlite"), {QStringLiteral("--read-timeout"), QStringLiteral("1")});
    QTcpSocket idle, slow;
    idle.connectToHost(QHostAddress::LocalHost, quint16(server->port()));
    slow.connectToHost(QHostAddress::LocalHost, quint16(server->port()));
    QVERIFY(idle.waitForConnected(5000) && slow.waitForConnected(5000));
    slow.write("GET /app/allhighscores.php?game");  // and nothing more
    // Makes sure the partial line has really left the socket before the fast client asks.
    QVERIFY(slow.waitForBytesWritten(5000));
    // While both hang on, another client is served.
    const HttpReply fast = get(server->base(), "/app/allhighscores.php?gamemode=Training");
    QCOMPARE(fast.status, 200);
    QCOMPARE(fast.body, QByteArray("LOADED\n"));
    // Both are dropped by the server once their read time is over.
    QTRY_VERIFY_WITH_TIMEOUT(idle.state() == QAbstractSocket::UnconnectedState
                                 && slow.state() == QAbstractSocket::UnconnectedState,
                             15000);
    // The slow client got no bytes at all before it was dropped.
    QVERIFY(slow.readAll().isEmpty());
    QVERIFY(server->stop());
}

void TestServerRoutes::malformedRequestsAndUnknownRoutes()
{
    START_SERVER(server, QStringLiteral("sqlite"));
    // A request line with no path or version is not answered; the connection is closed.
    QVERIFY(raw(server->port(), "NONSENSE\r\n\r\n", 5000, true).closedByServer);
    // The size 28 is given explicitly because the literal holds a NUL, where a plain const char*
    // constructor would stop. The request is 16 + 10 + 2 bytes.
    QVERIFY(raw(server->port(), QByteArray("GET / HTTP/1.1\r\nHo\0st: x\r\n\r\n", 28), 5000, true).closedByServer);
    // With waitForClose off, the loop stops after the headers, which is enough to check the status
    // line.
    const RawResult notFound = raw(server->port(), "GET /app/other.php HTTP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(notFound.received.startsWith("HTTP/1.1 404"));
    // A known route with a method it does not take gets 405 and an Allow header listing GET.
    const RawResult wrongMethod =
        raw(server->port(), "DELETE /app/allhighscores.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    QVERIFY2(wrongMethod.received.startsWith("HTTP/1.1 405"), wrongMethod.received.constData());
    QVERIFY(wrongMethod.received.contains("Allow: GET\r\n"));
    QCOMPARE(get(server->base(), "/").status, 200);
    // None of the bad requests stopped the process.
    QVERIFY(server->running());
    QVERIFY(server->stop());
}

void TestServerRoutes::restartKeepsEverything()
{
    QString database;
    START_SERVER(server, QStringLiteral("sqlite"), QStringList{}, &database);
    // Posts one body of records to the given server and returns its summary lines.
    const auto upload = [this](ServerProcess& s, const QList<QByteArray>& records) {
        return summaryOf(post(s.base(), Upload::formBody(Upload::text(records))).body);
    };
    const QByteArray first = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                            QStringLiteral("Anna"), {5});
    const QByteArray second = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 14:05:09"),
                                             QStringLiteral("Bob"), {9});
    QCOMPARE(upload(*server, {first}), counts(1, 1, 0, 0, 0));
    const QByteArray before = get(server->base(), "/app/allhighscores.php?gamemode=Training").body;
    QVERIFY(server->stop());

    // Started again on the same database.
    auto restarted = std::make_unique<ServerProcess>();
    QString error;
    // The restarted server is given the exact --database argument of the first.
    QVERIFY2(restarted->start({QStringLiteral("--database"), database}, &error), qPrintable(error));
    QCOMPARE(get(restarted->base(), "/app/allhighscores.php?gamemode=Training").body, before);
    // first is known from before the restart, and second is new.
    QCOMPARE(upload(*restarted, {first, second}), counts(2, 1, 1, 0, 0));
    // Killed right after the answer: the acknowledged upload is kept.
    restarted->kill();

    // The third server starts on the file the killed server last wrote.
    auto third = std::make_unique<ServerProcess>();
    QVERIFY2(third->start({QStringLiteral("--database"), database}, &error), qPrintable(error));
    // Both scores are listed, Bob's 9 above Anna's 5.
    QCOMPARE(get(third->base(), "/app/allhighscores.php?gamemode=Training").body,
             QByteArray("LOADED\n"
                        "1 --- 9 --- Bob --- 08-03-2009 14:05:09\n"
                        "2 --- 5 --- Anna --- 07-03-2009 14:05:09\n"));
    QVERIFY(third->stop());
}

void TestServerRoutes::serversSharingPostgresqlSeeEachOthersScores()
{
    QString database;
    // Both servers refresh every second, so each sees the other's uploads within the 15 seconds
    // allowed below.
    START_SERVER(first, QStringLiteral("postgresql"), {QStringLiteral("--refresh-seconds"), QStringLiteral("1")},
                 &database);
    ServerProcess second;
    QString error;
    // A second server on the same PostgreSQL database.
    QVERIFY2(second.start({QStringLiteral("--database"), database, QStringLiteral("--refresh-seconds"),
                           QStringLiteral("1")},
                          &error),
             qPrintable(error));
    const QByteArray record = Upload::record(QStringLiteral("Knockout"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {0, 0});
    QCOMPARE(summaryOf(post(first->base(), Upload::formBody(Upload::text({record}))).body), counts(1, 1, 0, 0, 0));
    const QByteArray expected = "LOADED\n1 --- 2 --- Anna --- 07-03-2009 14:05:09\n";
    // The second server shows the score after one of its refreshes. The Knockout record with two
    // values is expected as 2.
    QTRY_COMPARE_WITH_TIMEOUT(get(second.base(), "/app/allhighscores.php?gamemode=Knockout").body, expected, 15000);
    // The other server knows it too: sending it there again counts nothing.
    QCOMPARE(summaryOf(post(second.base(), Upload::formBody(Upload::text({record}))).body), counts(1, 0, 1, 0, 0));
    QVERIFY(first->stop());
    QVERIFY(second.stop());
}

// The operators' routes: /healthz says whether the store answers, /metrics
// counts requests, uploads and their records, and shows the queues and the
// rebuild times, in Prometheus's text format.
void TestServerRoutes::healthAndMetrics()
{
    QString database;
    // A one-second refresh lets the health check below notice the lost file quickly.
    START_SERVER(server, QStringLiteral("sqlite"), {QStringLiteral("--refresh-seconds"), QStringLiteral("1")}, &database);
    HttpReply health = get(server->base(), "/healthz");
    QCOMPARE(health.status, 200);
    QCOMPARE(health.body, QByteArray("ok\n"));

    const QByteArray good = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                           QStringLiteral("Anna"), {9000});
    const QByteArray forged = Upload::record(QStringLiteral("Training"), QStringLiteral("08-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {99999});
    const QByteArray empty = Upload::record(QStringLiteral("Training"), QStringLiteral("09-03-2009 14:05:09"),
                                            QStringLiteral("Anna"), {}, false);
    // good is stored, forged is rejected for its points, empty has no score, and good sent again
    // is known. mid(0, 5) keeps only the five counts and drops the rejection message.
    QCOMPARE(summaryOf(post(server->base(), Upload::formBody(Upload::text({good, forged, empty, good}))).body).mid(0, 5),
             counts(4, 1, 1, 1, 1));
    // This body is not a form, so it is counted under the upload route with status 415.
    QCOMPARE(post(server->base(), "x", "text/plain").status, 415);
    QCOMPARE(get(server->base(), "/app/allhighscores.php?gamemode=Training").status, 200);
    // An unknown path is counted under route "other".
    QCOMPARE(get(server->base(), "/no/such/page").status, 404);

    const HttpReply metrics = get(server->base(), "/metrics");
    QCOMPARE(metrics.status, 200);
    // Prometheus's text exposition format, version 0.0.4.
    QCOMPARE(metrics.contentType, QByteArray("text/plain; version=0.0.4; charset=utf-8"));
    const QList<QByteArray> lines = metrics.body.split('\n');
    // Each expected line must appear whole. Every counter is 1 because each kind of request or
    // record happened once, and all queues are empty once the uploads have been answered.
    for (const QByteArray& line : {
             QByteArray("quintara_http_requests_total{route=\"/healthz\",status=\"200\"} 1"),
             QByteArray("quintara_http_requests_total{route=\"/app/uploadscores.php\",status=\"200\"} 1"),
             QByteArray("quintara_http_requests_total{route=\"/app/uploadscores.php\",status=\"415\"} 1"),
             QByteArray("quintara_http_requests_total{route=\"/app/allhighscores.php\",status=\"200\"} 1"),
             QByteArray("quintara_http_requests_total{route=\"other\",status=\"404\"} 1"),
             QByteArray("quintara_uploads_total{result=\"completed\"} 1"),
             QByteArray("quintara_uploads_total{result=\"unsupported_type\"} 1"),
             QByteArray("quintara_upload_records_total{outcome=\"stored\"} 1"),
             QByteArray("quintara_upload_records_total{outcome=\"known\"} 1"),
             QByteArray("quintara_upload_records_total{outcome=\"no_score\"} 1"),
             QByteArray("quintara_upload_records_total{outcome=\"rejected\",reason=\"points\"} 1"),
             QByteArray("quintara_queue_depth{queue=\"checker\"} 0"),
             QByteArray("quintara_queue_depth{queue=\"writer\"} 0"),
             QByteArray("quintara_queue_depth{queue=\"publisher\"} 0"),
             QByteArray("quintara_uploads_in_hand 0"),
             QByteArray("quintara_table_rebuild_seconds_count 1"),
             QByteArray("quintara_table_rebuild_seconds_bucket{le=\"+Inf\"} 1"),
             QByteArray("quintara_store_up 1"),
             QByteArray("# TYPE quintara_table_rebuild_seconds histogram")})
        QVERIFY2(lines.contains(line), qPrintable(QString::fromUtf8(line + "\nnot in\n" + metrics.body)));

    // The database file removed under the server: no longer healthy.
    QVERIFY(QFile::remove(database.mid(7)));
    // The store is checked again on the next refresh, so this waits up to 20 seconds for the 503.
    QTRY_COMPARE_WITH_TIMEOUT(get(server->base(), "/healthz").status, 503, 20000);
    health = get(server->base(), "/healthz");
    QCOMPARE(health.body, QByteArray("store not reachable\n"));
    // The store_up gauge falls to 0 along with the failing health check.
    QVERIFY(get(server->base(), "/metrics").body.contains("\nquintara_store_up 0\n"));
    QVERIFY(server->stop());
}

QTEST_MAIN(TestServerRoutes)
#include "test_server_routes.moc"
