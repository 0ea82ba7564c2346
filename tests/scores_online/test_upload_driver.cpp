// The upload driver on a plain host widget, without the online window: the
// stages it reports in order for each way an upload ends, and the game mode
// read when the records are read, not when the upload starts.

#include "fake_score_server.h"
#include "online_window_helpers.h"
#include "scripted_message_boxes.h"
#include "support/record_fixtures.h"

#include "scores_online/upload_driver.h"
#include "scores_online/upload_text.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using Stage = UploadDriver::Stage;
using Exit = UploadDriver::Exit;

namespace {

constexpr int WebWait = 30000;  // the first page load also starts the web engine

void serveUpload(FakeScoreServer& server)
{
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    server.route("POST /app/uploadscores.php",
                 FakeScoreServer::html(FakeScoreServer::page("Quintara Upload Completed",
                                                             "Records received: 1ENDOFSTATS")));
}

void writeRecord(const QString& root, GameMode mode)
{
    Fixture::writeGame(root, mode, QStringLiteral("01-03-2024 10:00:00"), QStringLiteral("Anna"),
                       {RecordFormat::totalScoreLine(100)});
}

struct Upload
{
    explicit Upload(const QUrl& server)
        : driver(new UploadDriver(&host, server, root.path(), [this] { return mode; }, boxes,
                                  {1500, 1500})),
          stages(driver, &UploadDriver::stageEntered), ended(driver, &UploadDriver::ended)
    {
    }

    QList<Stage> stagesSeen() const
    {
        QList<Stage> seen;
        for (const QList<QVariant>& args : stages)
            seen.append(args.at(0).value<Stage>());
        return seen;
    }

    QTemporaryDir root;
    GameMode mode = GameMode::Training;
    ScriptedMessageBoxes boxes;
    QWidget host;
    UploadDriver* driver;  // owned by the host
    QSignalSpy stages;
    QSignalSpy ended;
};

} // namespace

class TestUploadDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagesUntilTheEnd_data();
    void stagesUntilTheEnd();
    void gameModeReadWhenRecordsAreRead();
};

void TestUploadDriver::stagesUntilTheEnd_data()
{
    QTest::addColumn<QString>("served");
    QTest::addColumn<bool>("records");
    QTest::addColumn<QList<Stage>>("stages");
    QTest::addColumn<Exit>("exit");
    QTest::addColumn<QStringList>("titles");

    const QList<Stage> all{Stage::LoadingPage, Stage::LoadingFiles, Stage::Uploading};
    QTest::newRow("succeeds") << "upload" << true << all << Exit::Succeeded
                              << QStringList{"Upload Succeeded"};
    QTest::newRow("upload page never answers")
        << "hang" << true << QList<Stage>{Stage::LoadingPage} << Exit::PageTimedOut
        << QStringList{"No Internet Connection"};
    QTest::newRow("no records") << "upload" << false
                                << QList<Stage>{Stage::LoadingPage, Stage::LoadingFiles}
                                << Exit::NoRecords << QStringList{"No Highscores"};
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
    Upload u(server.base());
    if (records)
        writeRecord(u.root.path(), u.mode);
    QCOMPARE(u.driver->lastExit(), Exit::None);

    u.driver->start();
    QVERIFY(u.driver->running());
    QVERIFY(u.driver->TimerOut().isActive());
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
    QVERIFY(!u.driver->TimerOut().isActive());
    QVERIFY(!u.driver->UploadTimerOut().isActive());
    QCOMPARE(server.requestsTo("GET /app/uploadscores.php").size(), 1);
}

void TestUploadDriver::gameModeReadWhenRecordsAreRead()
{
    FakeScoreServer server;
    serveUpload(server);
    Upload u(server.base());
    writeRecord(u.root.path(), GameMode::Knockout);

    // The player picks another mode while the upload page loads: its records go up.
    u.driver->start();
    u.mode = GameMode::Knockout;
    QVERIFY2(u.ended.wait(WebWait), "the upload ended");

    QCOMPARE(u.ended[0][0].value<Exit>(), Exit::Succeeded);
    const QList<FakeScoreServer::Request> posts = server.requestsTo("POST /app/uploadscores.php");
    QCOMPARE(posts.size(), 1);
    const QString sent = OnlineWindow::formValue(posts[0].body, "uploaddata");
    QCOMPARE(sent, BuildUploadText(u.root.path(), GameMode::Knockout).text);
    QVERIFY(!sent.isEmpty());
}

QTEST_MAIN(TestUploadDriver)
#include "test_upload_driver.moc"
