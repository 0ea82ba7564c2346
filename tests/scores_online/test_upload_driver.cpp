// The upload driver on a plain host widget, without the online window: the
// stages it reports in order for each way an upload ends, the game mode read
// when the records are read, not when the upload starts, the batches a
// folder goes up in and their completion pages added up, and the records it
// does not send.

#include "fake_score_server.h"
#include "online_window_helpers.h"
#include "scripted_message_boxes.h"
#include "support/record_fixtures.h"
#include "support/resource_guard.h"

#include "scores_local/score_scan.h"
#include "scores_online/upload_driver.h"
#include "scores_online/upload_text.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using Stage = UploadDriver::Stage;
using Exit = UploadDriver::Exit;

namespace {

// Every wait for the end of an upload uses this, except the ten-thousand-record case, which waits
// 240 s.
constexpr int WebWait = 30000;  // the first page load also starts the web engine

// Answers both upload requests: the page to fill in, then a completion page for one record. A case
// that needs one of them to hang routes that request again after this call.
void serveUpload(FakeScoreServer& server)
{
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    // Nothing follows ENDOFSTATS here, so the success message ends with the received count.
    server.route("POST /app/uploadscores.php",
                 FakeScoreServer::html(FakeScoreServer::page("Quintara Upload Completed",
                                                             "Records received: 1ENDOFSTATS")));
}

// One record for the given mode: a single game file, dated and for Anna, whose only line is a
// total score of 100. That is enough for the driver to find something to send.
void writeRecord(const QString& root, GameMode mode)
{
    Fixture::writeGame(root, mode, QStringLiteral("01-03-2024 10:00:00"), QStringLiteral("Anna"),
                       {RecordFormat::totalScoreLine(100)});
}

// The driver and everything it is handed, built in declaration order. The temporary root, the
// mode, the boxes and the host come before the driver, so the initializer can pass them. The spies
// come after it, so they connect to a driver that already exists. Reordering the fields would hand
// the driver members not yet built. In destruction the host goes before the boxes, so the driver
// it owns never outlives them.
struct Upload
{
    // Limits a busy machine's web engine keeps within; the time-out cases pass short ones.
    explicit Upload(const QUrl& server, UploadDriver::Limits limits = {6000, 6000})
        : driver(new UploadDriver(&host, server, root.path(), [this] { return mode; }, boxes, limits)),
          stages(driver, &UploadDriver::stageEntered), ended(driver, &UploadDriver::ended),
          batches(driver, &UploadDriver::batchSubmitted)
    {
    }

    // Each stageEntered emission in the order it came, taken from its first argument.
    QList<Stage> stagesSeen() const
    {
        QList<Stage> seen;
        for (const QList<QVariant>& args : stages)
            seen.append(args.at(0).value<Stage>());
        return seen;
    }

    QTemporaryDir root;
    // Read only through the lambda above, never copied at construction.
    GameMode mode = GameMode::Training;
    ScriptedMessageBoxes boxes;
    QWidget host;
    UploadDriver* driver;  // owned by the host
    QSignalSpy stages;
    QSignalSpy ended;
    QSignalSpy batches;
};

// A completion page for a posted batch of n records, as the real server
// words it: of three or more, one already known and one rejected.
FakeScoreServer::Reply completionFor(const FakeScoreServer::Request& request)
{
    // Each record in the form value is followed by one separator, so the count of separators is
    // the count of records in this batch.
    const int n = int(OnlineWindow::formValue(request.body, "uploaddata").count(QStringLiteral("\r\nNEXTFILE\r\n")));
    // With n = 3 the page says 3 received, 1 stored, 1 known, 1 rejected, and names "Record 2".
    // With n = 1 it says 1 stored and everything else 0.
    const int bad = n >= 3 ? 1 : 0;
    // Text after ENDOFSTATS is page decoration that the expected messages leave out.
    const QByteArray body = "Records received: " + QByteArray::number(n) + "<br>New scores stored: "
        + QByteArray::number(n - 2 * bad) + "<br>Already known: " + QByteArray::number(bad)
        + "<br>Without a score (not listed): 0<br>Rejected: " + QByteArray::number(bad)
        + (bad ? "<br>Record 2: Double line!" : "") + "ENDOFSTATS<p><a href=\"/\">High scores</a></p>";
    return FakeScoreServer::html(FakeScoreServer::page("Quintara Upload Completed", body));
}

QString messageText(const Upload& u, int i)
{
    // When fewer messages were asked than i + 1, this returns a named placeholder, so the QCOMPARE
    // failure shows which message was missing instead of reading past the list.
    return i < u.boxes.asked.size() ? u.boxes.asked[i].text : QStringLiteral("<no message %1>").arg(i);
}

} // namespace

class TestUploadDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagesUntilTheEnd_data();
    void stagesUntilTheEnd();
    void gameModeReadWhenRecordsAreRead();
    void recordsGoUpInBatches();
    void failedBatchTellsWhatWentBefore();
    void tenThousandRecordsAllGoUp();
    void completionReadOnceWhole_data();
    void completionReadOnceWhole();
    void recordsNotSent_data();
    void recordsNotSent();
};

void TestUploadDriver::stagesUntilTheEnd_data()
{
    QTest::addColumn<QString>("served");
    QTest::addColumn<bool>("records");
    QTest::addColumn<QList<Stage>>("stages");
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<QStringList>("titles");

    // The full path: page loaded, records read, batch posted.
    const QList<Stage> all{Stage::LoadingPage, Stage::LoadingFiles, Stage::Uploading};
    QTest::newRow("succeeds") << "upload" << true << all << Exit::Succeeded
                              << QStringList{"Upload Succeeded"};
    // With the page never answering, the driver stays in its first stage and ends on the page's
    // own time limit.
    QTest::newRow("upload page never answers")
        << "hang" << true << QList<Stage>{Stage::LoadingPage} << Exit::PageTimedOut
        << QStringList{"No Internet Connection"};
    // The records are read and found empty, so no post is made and no Uploading stage is entered.
    QTest::newRow("no records") << "upload" << false
                                << QList<Stage>{Stage::LoadingPage, Stage::LoadingFiles}
                                << Exit::NoRecords << QStringList{"No Highscores"};
    // The post goes out and nothing answers it; the expected titles are two "Upload Failed" boxes.
    QTest::newRow("completion never comes")
        << "no completion" << true << all << Exit::TimedOut
        << QStringList{"Upload Failed", "Upload Failed"};
}

void TestUploadDriver::stagesUntilTheEnd()
{
    QFETCH(QString, served);
    QFETCH(bool, records);
    QFETCH(QList<Stage>, stages);
    QFETCH(Exit, exit);
    QFETCH(QStringList, titles);

    FakeScoreServer server;
    serveUpload(server);
    if (served == QLatin1String("hang"))
        server.route("GET /app/uploadscores.php", FakeScoreServer::hang());
    else if (served == QLatin1String("no completion"))
        server.route("POST /app/uploadscores.php", FakeScoreServer::hang());
    // Limits of 1.5 s make the hang cases end well within WebWait.
    Upload u(server.base(), {1500, 1500});
    if (records)
        writeRecord(u.root.path(), u.mode);
    // No exit is recorded before the first upload.
    QCOMPARE(u.driver->lastExit(), Exit::None);

    u.driver->start();
    QVERIFY(u.driver->running());
    QVERIFY(u.driver->TimerOut().isActive());
    // The one GET and one ended signal checked below show that this call started nothing.
    u.driver->start();  // no second upload while one runs
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");

    QCOMPARE(u.stagesSeen(), stages);
    QCOMPARE(u.ended.size(), 1);
    QCOMPARE(u.ended[0][0].value<Exit>(), exit);
    QCOMPARE(u.driver->lastExit(), exit);
    QVERIFY(!u.driver->running());
    QStringList asked;
    for (const auto& a : u.boxes.asked)
        asked << a.title;
    QCOMPARE(asked, titles);
    // Whichever way the upload ended, neither timer is left running.
    QVERIFY(!u.driver->TimerOut().isActive());
    QVERIFY(!u.driver->UploadTimerOut().isActive());
    QCOMPARE(server.requestsTo("GET /app/uploadscores.php").size(), 1);
}

void TestUploadDriver::gameModeReadWhenRecordsAreRead()
{
    FakeScoreServer server;
    serveUpload(server);
    Upload u(server.base());
    // Only Knockout has a record; the driver is built while the mode is still Training.
    writeRecord(u.root.path(), GameMode::Knockout);

    // The player picks another mode while the upload page loads: its records go up.
    u.driver->start();
    // Set before the event loop runs, so while the page is still loading. The post carries
    // Knockout records only if the mode is read when the records are.
    u.mode = GameMode::Knockout;
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");

    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Succeeded);
    const QList<FakeScoreServer::Request> posts = server.requestsTo("POST /app/uploadscores.php");
    QCOMPARE(posts.size(), 1);
    const QString sent = OnlineWindow::formValue(posts[0].body, "uploaddata");
    QCOMPARE(sent, BuildUploadText(u.root.path(), GameMode::Knockout).text);
    // Keeps two empty texts from passing the comparison above.
    QVERIFY(!sent.isEmpty());
}

void TestUploadDriver::recordsGoUpInBatches()
{
    FakeScoreServer server;
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    server.route("POST /app/uploadscores.php", completionFor);
    // The same seven records in a separate folder, used to measure the whole text before the
    // Upload, whose limits need the batch size, is built.
    QTemporaryDir probe;
    Fixture::writeManyGames(probe.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));
    const QString whole = BuildUploadText(probe.path(), GameMode::Training).text;
    // Room for about three records a batch.
    const qint64 batchBytes = FormValueSize(whole) / 7 * 7 / 2;
    Upload u(server.base(), {6000, 6000, batchBytes});
    Fixture::writeManyGames(u.root.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));

    u.driver->start();
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");
    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Succeeded);

    // Every record went up once, in file order, no batch past its size.
    const QList<FakeScoreServer::Request> posts = server.requestsTo("POST /app/uploadscores.php");
    // Seven records in batches of three make three posts.
    QCOMPARE(posts.size(), 3);
    QString sent;
    QList<int> counts;
    for (const FakeScoreServer::Request& post : posts) {
        const QString value = OnlineWindow::formValue(post.body, "uploaddata");
        QVERIFY(FormValueSize(value) <= batchBytes);
        counts << int(value.count(QStringLiteral("\r\nNEXTFILE\r\n")));
        sent += value;
    }
    QCOMPARE(sent, whole);
    QCOMPARE(counts, (QList<int>{3, 3, 1}));
    // The upload page is loaded again before each batch.
    QCOMPARE(server.requestsTo("GET /app/uploadscores.php").size(), 3);

    // Uploading is entered once for each batch.
    QCOMPARE(u.stagesSeen(), (QList<Stage>{Stage::LoadingPage, Stage::LoadingFiles, Stage::Uploading,
                                           Stage::Uploading, Stage::Uploading}));
    QCOMPARE(u.batches.size(), 3);
    // The second batch reports 6 records sent so far of 7.
    QCOMPARE(u.batches[1], (QList<QVariant>{6, 7}));
    QCOMPARE(u.boxes.asked.size(), 1);
    QCOMPARE(u.boxes.asked[0].title, QStringLiteral("Upload Succeeded"));
    // The three completion pages are added up: stored 1 + 1 + 1 = 3, known 0 + 1 + 1 = 2, rejected
    // 2, and both rejection lines are kept.
    QCOMPARE(messageText(u, 0),
             QStringLiteral("Your scores were uploaded successfully!\r\n"
                            "Records received: 7\r\nNew scores stored: 3\r\nAlready known: 2\r\n"
                            "Without a score (not listed): 0\r\nRejected: 2\r\n"
                            "Record 2: Double line!\r\nRecord 2: Double line!\r\n"
                            "7 records sent in 3 parts."));
    QCOMPARE(u.driver->batchesDone(), 3);
}

void TestUploadDriver::failedBatchTellsWhatWentBefore()
{
    FakeScoreServer server;
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    int posted = 0;
    server.route("POST /app/uploadscores.php", [&](const FakeScoreServer::Request& request) {
        // The second batch is refused; the first one has already been completed.
        if (++posted == 2)
            return FakeScoreServer::status(413, FakeScoreServer::page("Quintara Upload Too Large", ""));
        return completionFor(request);
    });
    QTemporaryDir probe;
    Fixture::writeManyGames(probe.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));
    Upload u(server.base(),
             {6000, 6000, FormValueSize(BuildUploadText(probe.path(), GameMode::Training).text) / 2});
    Fixture::writeManyGames(u.root.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));

    u.driver->start();
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");
    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Rejected);
    // No third batch is tried after a refusal.
    QCOMPARE(posted, 2);
    QCOMPARE(u.boxes.asked.size(), 1);
    QCOMPARE(messageText(u, 0), QStringLiteral("Upload rejected. Please try again later.\r\n"
                                               "3 of your 7 records had been uploaded before this."));
    // Only completed batches count, not the refused one.
    QCOMPARE(u.driver->batchesDone(), 1);
}

// 10,000 records of 25 answers, about 60 MB, against a server that takes
// bodies of 16 MiB: they go up in batches of the game's size, every one of
// them, in file order.
void TestUploadDriver::tenThousandRecordsAllGoUp()
{
    constexpr int Records = 10000;
    // At about 60 MB the records need at least four bodies of this size.
    constexpr qint64 ServerLimit = 16 * 1024 * 1024;
    FakeScoreServer server;
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    QList<int> counts;
    QString first, last;
    qsizetype largestBody = 0;
    server.route("POST /app/uploadscores.php", [&](const FakeScoreServer::Request& request) {
        // A body over the limit ends the upload as rejected, so Succeeded below shows that every
        // batch fitted.
        if (request.body.size() > ServerLimit)
            return FakeScoreServer::status(413, FakeScoreServer::page("Quintara Upload Too Large", ""));
        largestBody = std::max(largestBody, request.body.size());
        const QString value = OnlineWindow::formValue(request.body, "uploaddata");
        counts << int(value.count(QStringLiteral("\r\nNEXTFILE\r\n")));
        // Only the head of the first batch and the tail of the latest are kept, enough to hold a
        // whole record file for the order checks, without holding 60 MB.
        if (first.isEmpty())
            first = value.left(20000);
        last = value.right(20000);
        const QByteArray n = QByteArray::number(counts.last());
        return FakeScoreServer::html(FakeScoreServer::page(
            "Quintara Upload Completed",
            "Records received: " + n + "<br>New scores stored: " + n + "<br>Already known: 0ENDOFSTATS"));
    });
    // The game's own time limits and batch size.
    Upload u(server.base(), {10000, 30000});
    Fixture::writeManyGames(u.root.path(), GameMode::Training, QStringLiteral("Anna"), Records, 25,
                            Fixture::at(QStringLiteral("01-03-2023 08:00:00")));

    u.driver->start();
    QVERIFY2(u.ended.wait(240000), "the upload ended");
    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Succeeded);
    // 60 MB over 16 MiB gives at least four batches.
    QVERIFY2(counts.size() >= 4, qPrintable(QString::number(counts.size())));
    int sent = 0;
    for (int n : counts)
        sent += n;
    QCOMPARE(sent, Records);
    // The size the game reckons with is the size the browser sends (and the
    // form's own few bytes).
    QVERIFY2(largestBody <= UploadBatchBytes + 64, qPrintable(QString::number(largestBody)));
    const QString folder = GameMode(GameMode::Training).folder(u.root.path());
    const QStringList files = RecordFiles(folder);
    // The first batch starts with the first record file, and the last batch ends with the last
    // file and its separator, so file order held from end to end.
    QVERIFY(first.startsWith(QString::fromLatin1(Fixture::readFile(folder + "/" + files.first()))));
    QVERIFY(last.endsWith(QString::fromLatin1(Fixture::readFile(folder + "/" + files.last()))
                          + "\r\nNEXTFILE\r\n"));
    QCOMPARE(u.boxes.asked.size(), 1);
    QCOMPARE(messageText(u, 0),
             QStringLiteral("Your scores were uploaded successfully!\r\nRecords received: %1\r\n"
                            "New scores stored: %1\r\nAlready known: 0\r\n%1 records sent in %2 parts.")
                 .arg(Records)
                 .arg(counts.size()));
}

void TestUploadDriver::completionReadOnceWhole_data()
{
    // The delay in ms between bytes of the completion body.
    QTest::addColumn<int>("byteEveryMs");  // 0: at once
    QTest::newRow("at once") << 0;
    QTest::newRow("its body a byte at a time") << 4;
}

// The completion page's title comes before its body: the message waits for
// the lines before ENDOFSTATS, however slowly they come.
void TestUploadDriver::completionReadOnceWhole()
{
    QFETCH(int, byteEveryMs);
    // Text after ENDOFSTATS must not reach the message.
    const QByteArray page = FakeScoreServer::page(
        "Quintara Upload Completed",
        "Records received: 1<br>New scores stored: 1<br>Already known: 0ENDOFSTATS<p>more</p>");
    FakeScoreServer server;
    serveUpload(server);
    FakeScoreServer::Reply completion = FakeScoreServer::html(page);
    if (byteEveryMs > 0) {
        // Keeps the page and its headers and changes only how the body is sent.
        completion.kind = FakeScoreServer::Reply::Kind::Trickle;
        completion.byteEveryMs = byteEveryMs;
    }
    server.route("POST /app/uploadscores.php", completion);
    Upload u(server.base());
    writeRecord(u.root.path(), u.mode);

    u.driver->start();
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");
    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Succeeded);
    // One box only: a body still arriving must not produce an early or partial message.
    QCOMPARE(u.boxes.asked.size(), 1);
    QCOMPARE(messageText(u, 0), QStringLiteral("Your scores were uploaded successfully!\r\n"
                                               "Records received: 1\r\nNew scores stored: 1\r\n"
                                               "Already known: 0"));
}

void TestUploadDriver::recordsNotSent_data()
{
    // Either way, the three unsent files are present, and "alone" counts only them.
    QTest::addColumn<bool>("records");  // two records beside the files not sent
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<QString>("text");

    // The oversized file gets its own line; the two links are named together on one line.
    const QString notSent = QStringLiteral(
        "Not sent, larger than 1 MB (a real record is a few KB): 09032024100000.ats\r\n"
        "Not sent, not a regular file (a link, say): 08032024100000.ats, 10032024100000.ats");
    QTest::newRow("beside records") << true << Exit::Succeeded
                                    << "Your scores were uploaded successfully!\r\n"
                                       "Records received: 2\r\n" + notSent;
    QTest::newRow("alone") << false << Exit::NothingToSend
                           << "None of your 3 records could be sent.\r\n" + notSent;
}

// A record larger than any real one (a 200 MB file) and links are not read,
// not sent, and named to the player.
void TestUploadDriver::recordsNotSent()
{
    QFETCH(bool, records);
    QFETCH(Exit, exit);
    QFETCH(QString, text);

    FakeScoreServer server;
    serveUpload(server);
    server.route("POST /app/uploadscores.php", [](const FakeScoreServer::Request& request) {
        // Counts bare NEXTFILE, one for each record posted.
        const int n = int(OnlineWindow::formValue(request.body, "uploaddata").count(QStringLiteral("NEXTFILE")));
        return FakeScoreServer::html(FakeScoreServer::page(
            "Quintara Upload Completed", "Records received: " + QByteArray::number(n) + "ENDOFSTATS"));
    });
    Upload u(server.base());
    // Holds the record that the link points to, outside the scanned folder.
    QTemporaryDir elsewhere;
    const QString folder = GameMode(GameMode::Training).folder(u.root.path());
    if (records)
        Fixture::writeManyGames(u.root.path(), GameMode::Training, QStringLiteral("Anna"), 2, 25,
                                Fixture::at(QStringLiteral("01-03-2024 08:00:00")));
    // Without records nothing else has created the folder.
    QVERIFY(QDir().mkpath(folder));
    Fixture::writeManyGames(elsewhere.path(), GameMode::Training, QStringLiteral("Anna"), 1, 25,
                            Fixture::at(QStringLiteral("08-03-2024 10:00:00")));
    QVERIFY(QFile::link(GameMode(GameMode::Training).folder(elsewhere.path()) + "/08032024100000.ats",
                        folder + "/08032024100000.ats"));
    Fixture::writeFile(folder + "/09032024100000.ats", "0bad\r\n");
    // Grown without writing, so the file reports 200 MB while taking little disk.
    QVERIFY(QFile::resize(folder + "/09032024100000.ats", 200'000'000));  // sparse
    // A link to an endless source; reading it would never finish.
    QVERIFY(QFile::link("/dev/zero", folder + "/10032024100000.ats"));

    {
        // The resident limit is now plus 256 MB. Reading the 200 MB file or the endless source
        // into memory would go past it.
        const ResourceGuard guard("an upload beside a 200 MB file", ResourceGuard::residentKiB() / 1024 + 256, 60);
        u.driver->start();
        QVERIFY2(u.ended.wait(WebWait), "the upload ended");
    }
    QCOMPARE(u.ended[0][0].value<Exit>(), exit);
    QCOMPARE(u.boxes.asked.size(), 1);
    QCOMPARE(messageText(u, 0), text);
    const QList<FakeScoreServer::Request> posts = server.requestsTo("POST /app/uploadscores.php");
    QCOMPARE(posts.size(), records ? 1 : 0);
    if (records)
        QCOMPARE(OnlineWindow::formValue(posts[0].body, "uploaddata"),
                 BuildUploadText(u.root.path(), GameMode::Training).text);
    // The oversized file is left at its size.
    QCOMPARE(QFileInfo(folder + "/09032024100000.ats").size(), qint64(200'000'000));
}

QTEST_MAIN(TestUploadDriver)
#include "test_upload_driver.moc"
