// The Online Highscores window against the real quintara-server on a free
// loopback port with a throwaway SQLite store: records written by the game's
// own record writer go up through the hidden browser, and the window reads
// them back in its table and its own-entries list.

#include "online_window_helpers.h"
#include "scripted_message_boxes.h"
#include "support/record_fixtures.h"

#include "scores_online/server_urls.h"
#include "scores_online/table_fetcher.h"
#include "scores_online/upload_browser.h"
#include "scores_online/upload_text.h"
#include "support/throwaway_ca.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>

#include <csignal>
#include <sys/prctl.h>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace OnlineWindow;
using Exit = OnlineScoresWindow::UploadExit;

namespace {

// Milliseconds an ordinary upload may take from click to uploadEnded; the ten-thousand-record test
// waits 240000 instead.
constexpr int WebWait = 60000;
// Non-ASCII letters, an ampersand, spaces and '#' must all survive form encoding on the way up and
// come back unchanged in the tables.
const QString Player = QString::fromUtf8("Zoë & Co #1");

// The server as a child process, its store in a temporary folder.
class RealServer
{
public:
    // Asks the server to stop, allows 20 seconds, then kills it; m_store is destroyed after
    // m_process, so the store folder outlives the process using it.
    ~RealServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(20000))
                m_process.kill();
        }
    }

    // `more` after the listening address and the store (--tls-cert, say).
    bool start(QString* error, const QStringList& more = {})
    {
        m_process.setProgram(QStringLiteral(QUINTARA_SERVER_BINARY));
        // The server goes with the test, even when the test dies.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // Port 0 lets the server pick a free port; the address it really took is read back from
        // its output below.
        m_process.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                           QStringLiteral("--database"),
                                           QStringLiteral("sqlite:") + m_store.filePath(QStringLiteral("scores.db"))}
                               + more);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *error = m_process.errorString();
            return false;
        }
        // Static, so the pattern is built once for all tests; it captures scheme, host and port,
        // so an https server is recognized too.
        static const QRegularExpression listening(
            QStringLiteral("listening on (https?://127\\.0\\.0\\.1:\\d+)"));
        QByteArray output;
        QDeadlineTimer deadline(30000);
        // Output is kept and matched as a whole each round, as the announcing line may come split
        // across reads; the loop ends after 30 seconds or when the process exits.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            output += m_process.readAllStandardOutput();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                m_base = QUrl(match.captured(1));
                return true;
            }
            // Waits up to 100 ms for more output so the loop does not spin.
            m_process.waitForReadyRead(100);
        }
        *error = QStringLiteral("the server did not start: ")
            + QString::fromUtf8(output + m_process.readAllStandardError());
        return false;
    }

    QUrl base() const { return m_base; }

private:
    QTemporaryDir m_store;
    QProcess m_process;
    QUrl m_base;
};

QDateTime startOf(int k)
{
    // Game k starts 600 seconds after game k - 1, so game 2 starts at 08:20:00 on the base day.
    return Fixture::at(QStringLiteral("01-03-2024 08:00:00")).addSecs(600 * k);
}

// Finished games of `player` in `mode`, one answer each, score 1000 - 7k.
void writeGames(const QString& root, GameMode mode, int count)
{
    // Scores fall by 7 per game, so game 0 scores 1000 and game 3 scores 979; rank r in the tables
    // is therefore game r - 1.
    for (int k = 0; k < count; ++k) {
        const QString started = RecordFormat::timestamp(startOf(k));
        const int score = 1000 - 7 * k;
        Fixture::writeGame(root, mode, started, Player,
                           Fixture::playedAnswers(mode, started, {score}) << RecordFormat::totalScoreLine(score),
                           k % 11);
    }
}

bool waitForTables(QSignalSpy& shown)
{
    // A signal already caught counts, so a tablesShown sent before the wait began is not missed;
    // otherwise up to 15 seconds are allowed.
    return shown.count() > 0 || shown.wait(15000);
}

int itemOfRank(QComboBox* own, int rank)
{
    // Items read "(rank) score - date"; the bracket and trailing space keep rank 1 from matching
    // "(10) ". Gives -1 when no item has that rank.
    for (int i = 0; i < own->count(); ++i) {
        if (own->itemText(i).startsWith(QStringLiteral("(%1) ").arg(rank)))
            return i;
    }
    return -1;
}

} // namespace

// Each test starts its own server with an empty store and its own record folder, so no scores
// carry from one test to the next.
class TestOnlineEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void uploadedRecordsComeBack_data();
    void uploadedRecordsComeBack();
    void emptyFolderHasNoHighscores();
    void tenThousandRecordsAllGoUp();
    void earTrainingGoesUpFocusStaysHome();
    void tablesOverHttps();
};

void TestOnlineEndToEnd::initTestCase()
{
    // Skipped, not failed, when no server binary exists at the compiled-in path.
    if (!QFileInfo::exists(QStringLiteral(QUINTARA_SERVER_BINARY)))
        QSKIP("quintara-server is not built");
}

void TestOnlineEndToEnd::uploadedRecordsComeBack_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("jumps");       // own-entry ranks to jump to
    QTest::addColumn<QList<int>>("firstRanks");  // the first rank shown after each jump

    // Table sizes around the ten visible rows: none, fewer, exactly ten, one past ten, and many.
    QTest::newRow("empty server") << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("4 records") << 4 << QList<int>{3} << QList<int>{1};
    QTest::newRow("9 records") << 9 << QList<int>{8} << QList<int>{1};
    QTest::newRow("10 records") << 10 << QList<int>{10} << QList<int>{1};
    // With 11 records, jumping to rank 11 shows ranks 2 to 11, and jumping back to rank 1 shows 1
    // to 10 again.
    QTest::newRow("11 records") << 11 << QList<int>{11, 1} << QList<int>{2, 1};
    // With 100, rank 3 still shows from 1, rank 40 shows from 35 (row 5), and ranks 95 and 98 both
    // show 91 to 100, the last ten.
    QTest::newRow("100 records") << 100 << QList<int>{3, 40, 95, 98} << QList<int>{1, 35, 91, 91};
}

void TestOnlineEndToEnd::uploadedRecordsComeBack()
{
    QFETCH(int, records);
    QFETCH(QList<int>, jumps);
    QFETCH(QList<int>, firstRanks);

    RealServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QTemporaryDir root;
    // The records go into Reverse Training, which the window is switched to below before
    // uploading.
    constexpr GameMode mode = GameMode::ReverseTraining;
    writeGames(root.path(), mode, records);

    ScriptedMessageBoxes boxes;
    auto window = std::make_unique<OnlineScoresWindow>(nullptr, server.base(), Player,
                                                       root.path(), boxes);
    {
        QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
        QVERIFY(waitForTables(shown));
    }
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: 0"));
    QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
    // Index 2 of the mode list must be Reverse Training, as the "no highscores for Reverse
    // Training" message below relies on it.
    choose(list(*window, "GameMode"), 2);
    QVERIFY(waitForTables(shown));
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: 0"));
    // On an empty server every visible row shows "-" for the player.
    QCOMPARE(column(*window, "Player"), QStringList(10, QStringLiteral("-")));

    // Cleared so the wait after the upload sees only the reload that follows it.
    shown.clear();
    QSignalSpy ended(window.get(), &OnlineScoresWindow::uploadEnded);
    QTest::mouseClick(button(*window, "CMDUpload"), Qt::LeftButton);
    QVERIFY(ended.wait(WebWait));
    // Exactly one message box comes up: the outcome of the upload.
    QCOMPARE(boxes.asked.size(), 1);
    if (records == 0) {
        QCOMPARE(ended.at(0).at(0).value<Exit>(), Exit::NoRecords);
        QCOMPARE(boxes.asked[0].text,
                 QStringLiteral("You don't have any highscores for Reverse Training."));
        return;
    }
    QCOMPARE(ended.at(0).at(0).value<Exit>(), Exit::Succeeded);
    QCOMPARE(boxes.asked[0].title, QStringLiteral("Upload Succeeded"));
    const QStringList lines = boxes.asked[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("Your scores were uploaded successfully!"));
    QVERIFY2(lines.contains(QStringLiteral("Records received: %1").arg(records)),
             qPrintable(boxes.asked[0].text));
    QVERIFY2(lines.contains(QStringLiteral("New scores stored: %1").arg(records)),
             qPrintable(boxes.asked[0].text));
    // The marker text ENDOFSTATS must not reach the player's message.
    QVERIFY(!boxes.asked[0].text.contains(QLatin1String("ENDOFSTATS")));

    // The tables are loaded again and show the new scores, best first.
    QVERIFY(waitForTables(shown));
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: %1").arg(records));
    QCOMPARE(column(*window, "Rank"), numbers(1, 10));
    for (int i = 0; i < 10; ++i) {
        // Rows past the last record show score 0, and "-" for player and date.
        const bool entry = i < records;
        QCOMPARE(labelText(*window, QStringLiteral("Score_%1").arg(i)),
                 entry ? QString::number(1000 - 7 * i) : QStringLiteral("0"));
        QCOMPARE(labelText(*window, QStringLiteral("Player_%1").arg(i)),
                 entry ? Player : QStringLiteral("-"));
        QCOMPARE(labelText(*window, QStringLiteral("DateStamp_%1").arg(i)),
                 entry ? RecordFormat::timestamp(startOf(i)) : QStringLiteral("-"));
    }
    // Command1 is enabled only when there are more records than the 10 shown; Command2 stays
    // disabled while the table starts at rank 1.
    QCOMPARE(button(*window, "Command1")->isEnabled(), records > 10);
    QVERIFY(!button(*window, "Command2")->isEnabled());

    // Every record is one of the player's own entries.
    QComboBox* own = list(*window, "CMBMyScores");
    // One item more than there are records, so item 0 is not an entry, and a found rank must be at
    // an item above 0.
    QCOMPARE(own->count(), records + 1);
    for (int j = 0; j < jumps.size(); ++j) {
        const int item = itemOfRank(own, jumps[j]);
        QVERIFY2(item > 0, qPrintable(QStringLiteral("no own entry of rank %1").arg(jumps[j])));
        // As the help topic shows it: rank in brackets, score, date and time.
        QCOMPARE(own->itemText(item), QStringLiteral("(%1) %2 - %3")
                                          .arg(jumps[j])
                                          .arg(1000 - 7 * (jumps[j] - 1))
                                          .arg(RecordFormat::timestamp(startOf(jumps[j] - 1))));
        choose(own, item);
        QCOMPARE(labelText(*window, "Rank_0"), QString::number(firstRanks[j]));
        // Row of the jumped-to rank in the shown window: jumping to 40 with first rank 35 gives
        // row 5, whose score must be 1000 - 7 * 39 = 727.
        const int row = jumps[j] - firstRanks[j];
        QCOMPARE(labelText(*window, QStringLiteral("Score_%1").arg(row)),
                 QString::number(1000 - 7 * (jumps[j] - 1)));
    }
}

void TestOnlineEndToEnd::emptyFolderHasNoHighscores()
{
    RealServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QTemporaryDir root;
    ScriptedMessageBoxes boxes;
    auto window = std::make_unique<OnlineScoresWindow>(nullptr, server.base(), Player,
                                                       root.path(), boxes);
    QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
    QVERIFY(waitForTables(shown));
    QSignalSpy ended(window.get(), &OnlineScoresWindow::uploadEnded);
    // Called directly rather than clicked; the default mode, Training, has no records in the empty
    // folder.
    window->CMDUpload_Click();
    QVERIFY(ended.wait(WebWait));
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked[0].title, QStringLiteral("No Highscores"));
    // The message names the mode that was chosen when the upload started.
    QCOMPARE(boxes.asked[0].text, QStringLiteral("You don't have any highscores for Training."));
    // The browser stays on the server's upload page.
    QCOMPARE(window->browser()->title(), QStringLiteral("Quintara Upload Loaded"));
}

// A player with 10,000 Training records, about 60 MB of them, more than the
// server takes in one body: they go up in batches, and every one is stored.
void TestOnlineEndToEnd::tenThousandRecordsAllGoUp()
{
    constexpr int Records = 10000;
    RealServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QTemporaryDir root;
    Fixture::writeManyGames(root.path(), GameMode::Training, Player, Records, 25,
                            Fixture::at(QStringLiteral("01-03-2023 08:00:00")));

    ScriptedMessageBoxes boxes;
    // The tables are fetched again once all are stored.
    OnlineScoresLimits limits;
    // Each transfer may take up to 30 seconds in this test, given the size of the batches.
    limits.transferMs = 30000;
    auto window = std::make_unique<OnlineScoresWindow>(nullptr, server.base(), Player, root.path(),
                                                       boxes, limits);
    {
        QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
        QVERIFY(waitForTables(shown));
    }
    QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
    QSignalSpy ended(window.get(), &OnlineScoresWindow::uploadEnded);
    window->CMDUpload_Click();
    // Up to four minutes for every batch to go up and be answered.
    QVERIFY(ended.wait(240000));
    QCOMPARE(ended.at(0).at(0).value<Exit>(), Exit::Succeeded);
    QCOMPARE(boxes.asked.size(), 1);
    const QStringList lines = boxes.asked[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("Your scores were uploaded successfully!"));
    for (const QString& line : {QStringLiteral("Records received: %1"), QStringLiteral("New scores stored: %1")})
        QVERIFY2(lines.contains(line.arg(Records)), qPrintable(boxes.asked[0].text));
    // The store was empty, so none of the 10,000 is counted as already known.
    QVERIFY2(lines.contains(QStringLiteral("Already known: 0")), qPrintable(boxes.asked[0].text));
    // The summary's last line ends with " parts.", telling how many batches the records went up
    // in.
    QVERIFY2(lines.last().endsWith(QStringLiteral(" parts.")), qPrintable(boxes.asked[0].text));

    QVERIFY(waitForTables(shown));
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: %1").arg(Records));
    // All 10,000 show in the own-entries list, plus its item that is not an entry.
    QCOMPARE(list(*window, "CMBMyScores")->count(), Records + 1);
}

void TestOnlineEndToEnd::earTrainingGoesUpFocusStaysHome()
{
    RealServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QTemporaryDir root;
    writeGames(root.path(), GameMode::EarTraining, 3);
    writeGames(root.path(), GameMode::Focus, 2);

    ScriptedMessageBoxes boxes;
    auto window = std::make_unique<OnlineScoresWindow>(nullptr, server.base(), Player,
                                                       root.path(), boxes);
    QSignalSpy shown(window.get(), &OnlineScoresWindow::tablesShown);
    QVERIFY(waitForTables(shown));
    QComboBox* modes = list(*window, "GameMode");
    // Focus is not offered at all, so its two games have no way up from this window.
    QCOMPARE(modes->findText(QStringLiteral("Focus")), -1);
    const int ear = modes->findText(QStringLiteral("Ear Training"));
    QVERIFY(ear >= 0);
    shown.clear();
    choose(modes, ear);
    QVERIFY(waitForTables(shown));
    // The upload button's caption follows the chosen mode.
    QCOMPARE(button(*window, "CMDUpload")->text(), QStringLiteral("Upload my Ear Training scores"));

    shown.clear();
    QSignalSpy ended(window.get(), &OnlineScoresWindow::uploadEnded);
    QTest::mouseClick(button(*window, "CMDUpload"), Qt::LeftButton);
    QVERIFY(ended.wait(WebWait));
    QCOMPARE(ended.at(0).at(0).value<Exit>(), Exit::Succeeded);
    const QStringList lines = boxes.asked.value(0).text.split(QStringLiteral("\r\n"));
    // Only the three Ear Training games were sent; the two Focus games are left out.
    QVERIFY2(lines.contains(QStringLiteral("Records received: 3")), qPrintable(boxes.asked.value(0).text));
    QVERIFY2(lines.contains(QStringLiteral("New scores stored: 3")), qPrintable(boxes.asked.value(0).text));
    QVERIFY(waitForTables(shown));
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: 3"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(labelText(*window, QStringLiteral("Score_%1").arg(i)), QString::number(1000 - 7 * i));
}

// The online table from a server at an https:// address: fetched when the
// certificate's authority is trusted, here a throwaway one added to the
// process's TLS settings for this test alone; with the system's authorities
// only, nothing is fetched.
void TestOnlineEndToEnd::tablesOverHttps()
{
    // Fails, rather than skips, when Qt has no TLS backend.
    QVERIFY2(QSslSocket::supportsSsl(), "Qt has a TLS backend");
    ThrowawayCa ca;
    QString error;
    QVERIFY2(ca.create(&error), qPrintable(error));
    RealServer server;
    QVERIFY2(server.start(&error, {QStringLiteral("--tls-cert"), ca.serverCertFile(), QStringLiteral("--tls-key"),
                                   ca.serverKeyFile()}),
             qPrintable(error));
    // Given --tls-cert and --tls-key, the server announces an https address.
    QCOMPARE(server.base().scheme(), QStringLiteral("https"));

    // Fetches the Reverse Training tables with a new fetcher and a 20-second limit; returns the
    // fetched signal's two texts, or an empty list when it does not come within 30 seconds.
    auto fetch = [&server] {
        TableFetcher fetcher(server.base(), Player, 20000);
        QSignalSpy fetched(&fetcher, &TableFetcher::fetched);
        fetcher.fetch(QStringLiteral("Reverse Training"));
        const bool ended = fetched.wait(30000);
        return ended ? QStringList{fetched[0][0].toString(), fetched[0][1].toString()} : QStringList{};
    };
    // Before the throwaway authority is trusted, the fetched signal still comes, but with two
    // empty texts.
    QCOMPARE(fetch(), (QStringList{QString(), QString()}));

    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(ca.caCertificate());
    // The default configuration is process-wide, so connections made from here on trust the
    // throwaway authority; the guard puts the original back when the test returns, even after a
    // failed check.
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto restore = qScopeGuard([&original] { QSslConfiguration::setDefaultConfiguration(original); });

    // Two games of the player, uploaded as the game's upload page posts them.
    QTemporaryDir root;
    writeGames(root.path(), GameMode::ReverseTraining, 2);
    // The same upload text the window would build, posted straight to the upload page instead of
    // through the hidden browser.
    const UploadText upload = BuildUploadText(root.path(), GameMode::ReverseTraining);
    QVERIFY(upload.ok());
    QNetworkAccessManager network;
    QNetworkRequest post(UploadPageUrl(server.base()));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    post.setTransferTimeout(30000);
    QNetworkReply* reply = network.post(
        post, "uploaddata=" + QUrl::toPercentEncoding(upload.text) + "&submitbutton=Upload");
    QSignalSpy posted(reply, &QNetworkReply::finished);
    QVERIFY2(posted.wait(30000), "the upload was answered");
    // The server answered the post over https with status 200.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();

    const QStringList texts = fetch();
    QCOMPARE(texts.size(), 2);
    const QString first = RecordFormat::timestamp(startOf(0));
    const QString second = RecordFormat::timestamp(startOf(1));
    // The first text is exact: both games of the player, 1000 then 993, ranked 1 and 2, each with
    // its start time.
    QCOMPARE(texts[0], QStringLiteral("LOADED\n1 --- 1000 --- %1 --- %2\n2 --- 993 --- %1 --- %3\n")
                           .arg(Player, first, second));
    // The second text is checked only for its LOADED line and a first entry of rank 1 with score
    // 1000.
    QVERIFY2(texts[1].startsWith(QStringLiteral("LOADED\n1 --- 1000 --- ")), qPrintable(texts[1]));
}

QTEST_MAIN(TestOnlineEndToEnd)
#include "test_online_end_to_end.moc"
