// The Online Highscores window against a scripted HTTP server: the tables it
// shows, scrolling and the own-entry jump, what it sends, failed fetches with
// Retry and Cancel, the upload through the hidden browser with each of its
// exits, and the main window enabled again however the window closes.

#include "fake_score_server.h"
#include "online_window_helpers.h"
#include "scripted_message_boxes.h"
#include "support/record_fixtures.h"

#include "scores_local/score_scan.h"
#include "scores_online/upload_browser.h"
#include "scores_online/upload_text.h"

#include <QDir>
#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

using namespace OnlineWindow;

struct Message
{
    QString title;
    QString text;
    QMessageBox::Icon icon;

    friend bool operator==(const Message&, const Message&) = default;
    friend char* toString(const Message& m)
    {
        return QTest::toString(
            QStringLiteral("[%1 | %2 | icon %3]").arg(m.title, m.text).arg(int(m.icon)));
    }
};
Q_DECLARE_METATYPE(Message)
using Exit = OnlineScoresWindow::UploadExit;

namespace {

constexpr int WebWait = 30000;  // the first page load also starts the web engine

const QString NoConnection = QStringLiteral("No Internet Connection");
const QString FetchFailedText = QStringLiteral(
    "Couldn't retrieve online highscores.\r\nPlease make sure you have an internet connection!");
const QString PageTimedOutText = QStringLiteral(
    "Could not upload the scores (Timed out), please make sure you have an active internet "
    "connection.");
const QString PageNotFoundText = QStringLiteral(
    "Could not upload the scores (Page not found), please make sure you have an active "
    "internet connection.");
const QString UploadTimedOutText = QStringLiteral(
    "Upload timed out. Please try again later.\r\nThis might be caused by a slow internet "
    "connection.");
const QString UploadRejectedText = QStringLiteral("Upload rejected. Please try again later.");

QList<Message> messages(const ScriptedMessageBoxes& boxes)
{
    QList<Message> list;
    for (const auto& a : boxes.asked)
        list.append({a.title, a.text, a.icon});
    return list;
}

// A window of its own for each test; deleted at the end unless it closed.
struct Session
{
    Session(const QUrl& server, const QString& player = QStringLiteral("Anna"),
            OnlineScoresLimits limits = {2000, 2000, 5000})
        : window(new OnlineScoresWindow(nullptr, server, player, root.path(), boxes, limits)),
          shown(window.data(), &OnlineScoresWindow::tablesShown)
    {
    }
    ~Session() { delete window.data(); }

    // Waits until the tables have been shown `times` times since the window opened.
    bool waitForTables(int times = 1)
    {
        while (shown.count() < times) {
            if (!shown.wait(10000))
                return false;
        }
        return true;
    }

    QTemporaryDir root;
    ScriptedMessageBoxes boxes;
    QPointer<OnlineScoresWindow> window;
    QSignalSpy shown;
};

void serveTables(FakeScoreServer& server, int entries, const QByteArray& mine = "LOADED\n")
{
    server.route("GET /app/allhighscores.php", FakeScoreServer::text(tableReply(entries)));
    server.route("GET /app/myhighscores.php", FakeScoreServer::text(mine));
}

void serveUpload(FakeScoreServer& server, const QByteArray& completionBody)
{
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    server.route("POST /app/uploadscores.php",
                 FakeScoreServer::html(FakeScoreServer::page("Quintara Upload Completed",
                                                             completionBody)));
}

void writeTrainingRecords(const QString& root, int count)
{
    for (int k = 0; k < count; ++k)
        Fixture::writeGame(root, GameMode::Training,
                           QStringLiteral("0%1-03-2024 10:00:00").arg(k + 1), QStringLiteral("Anna"),
                           {RecordFormat::totalScoreLine(100 + k)});
}

} // namespace

class TestOnlineWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableOfServer_data();
    void tableOfServer();
    void scrollingWithButtons();
    void outsideTextsShownAsPlainText();
    void ownEntryJump_data();
    void ownEntryJump();
    void ownEntriesList_data();
    void ownEntriesList();
    void requestsCarryEncodedValues_data();
    void requestsCarryEncodedValues();
    void changingModeReloads();
    void failedFetchOffersRetry_data();
    void failedFetchOffersRetry();
    void cancelClosesWindow();
    void closingEnablesMainWindow_data();
    void closingEnablesMainWindow();
    void browserOnlyForUpload();
    void uploadSucceeds();
    void uploadExits_data();
    void uploadExits();
    void uploadOfChosenModeWithoutFolder();
    void secondUploadAfterCompletedOne();
    void hugeCompletionPageCut();
    void uploadInBatchesShowsProgress();
    void windowUsableDuringUploadAndCloses();
    void textsFitTheirPlaces();
    void realMessageBoxes_data();
    void realMessageBoxes();
    void realMessageBoxFitsTheScreen_data();
    void realMessageBoxFitsTheScreen();
};

void TestOnlineWindow::tableOfServer_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("down");

    QTest::newRow("empty") << 0 << 0 << false;
    QTest::newRow("4") << 4 << 4 << false;
    QTest::newRow("10") << 10 << 10 << false;
    QTest::newRow("11") << 11 << 10 << true;
    QTest::newRow("100") << 100 << 10 << true;
}

void TestOnlineWindow::tableOfServer()
{
    QFETCH(int, entries);
    QFETCH(int, filled);
    QFETCH(bool, down);

    FakeScoreServer server;
    serveTables(server, entries);
    Session s(server.base());
    const OnlineScoresWindow& w = *s.window;
    // While the replies are awaited the list is covered and disabled.
    QVERIFY(!list(w, "GameMode")->isEnabled());
    QVERIFY(!w.findChild<QFrame*>(QStringLiteral("PicLoading"))->isHidden());
    QVERIFY(s.waitForTables());

    QVERIFY(list(w, "GameMode")->isEnabled());
    QVERIFY(w.findChild<QFrame*>(QStringLiteral("PicLoading"))->isHidden());
    QCOMPARE(w.windowTitle(), QStringLiteral("Online Highscores"));
    QCOMPARE(w.objectName(), QStringLiteral("Form4"));
    QCOMPARE(list(w, "GameMode")->currentText(), QStringLiteral("Training"));
    // The modes the server ranks: Focus games stay at home, so Focus is not offered.
    QStringList offered;
    for (int i = 0; i < list(w, "GameMode")->count(); ++i)
        offered << list(w, "GameMode")->itemText(i);
    QCOMPARE(offered, (QStringList{"Training", "Knockout", "Reverse Training", "Ear Training"}));
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Training scores"));
    QCOMPARE(labelText(w, "LBLTotalEntries"), QStringLiteral("Total Entries: %1").arg(entries));
    QCOMPARE(column(w, "Rank"), numbers(1, 10));
    QStringList players, scores, dates;
    for (int i = 0; i < 10; ++i) {
        const bool entry = i < filled;
        players << (entry ? QStringLiteral("P%1").arg(i + 1) : QStringLiteral("-"));
        scores << (entry ? QString::number(5000 - 10 * (i + 1)) : QStringLiteral("0"));
        dates << (entry ? QStringLiteral("01-03-2024 08:00:00") : QStringLiteral("-"));
    }
    QCOMPARE(column(w, "Player"), players);
    QCOMPARE(column(w, "Score"), scores);
    QCOMPARE(column(w, "DateStamp"), dates);
    QCOMPARE(button(w, "Command1")->isEnabled(), down);
    QVERIFY(!button(w, "Command2")->isEnabled());
    QCOMPARE(list(w, "CMBMyScores")->count(), 1);
    QCOMPARE(list(w, "CMBMyScores")->currentText(), QStringLiteral("Your Highscores"));
    QVERIFY(s.boxes.asked.isEmpty());
}

void TestOnlineWindow::scrollingWithButtons()
{
    FakeScoreServer server;
    serveTables(server, 11);
    Session s(server.base());
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;

    QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
    QCOMPARE(column(w, "Rank"), numbers(2, 11));
    QCOMPARE(labelText(w, "Player_9"), QStringLiteral("P11"));
    QVERIFY(!button(w, "Command1")->isEnabled());
    QVERIFY(button(w, "Command2")->isEnabled());

    QTest::mouseClick(button(w, "Command2"), Qt::LeftButton);
    QCOMPARE(column(w, "Rank"), numbers(1, 10));
    QCOMPARE(labelText(w, "Player_0"), QStringLiteral("P1"));
    QVERIFY(button(w, "Command1")->isEnabled());
    QVERIFY(!button(w, "Command2")->isEnabled());
}

// Any player can put any name at rank 1, and a server any text in a reply:
// cells, their tooltips and the own-entries list show every text as it
// stands, never as markup (no heading, no image loaded, no table laid out).
void TestOnlineWindow::outsideTextsShownAsPlainText()
{
    QByteArray table = "<table>";
    for (int k = 0; k < 200000; ++k)
        table += "<tr><td>x</td></tr>";
    table += "</table>";
    const QList<QByteArray> names{
        "<h1 style='color:red'>Server maintenance: reinstall from http://evil.example</h1>",
        "<img src='file:///etc/passwd'> and more text after the picture",
        table,
        "Tom & Jerry &lt;3 &amp; <b>friends</b> of the whole wide world",
        "<b>Bo</b>",
        "P6",
    };
    QByteArray reply = "LOADED\n";
    for (int k = 0; k < names.size(); ++k)
        reply += QByteArray::number(k + 1) + " --- " + QByteArray::number(900 - k) + " --- " + names[k]
            + " --- " + (k == 5 ? "<i>01-03-2024</i>" : "01-03-2024 08:00:00") + "\n";
    FakeScoreServer server;
    server.route("GET /app/allhighscores.php", FakeScoreServer::text(reply));
    server.route("GET /app/myhighscores.php",
                 FakeScoreServer::text("LOADED\n5 --- 896 --- <h2>896</h2> --- x\n6 --- 895 --- "
                                       + QByteArray(5000, 'y') + " --- x\n"));
    Session s(server.base());
    OnlineScoresWindow& w = *s.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(s.waitForTables());

    const QRect screen = w.screen()->availableGeometry();
    for (int i = 0; i < 6; ++i) {
        for (const char* column : {"Player", "DateStamp"}) {
            auto* cell = w.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(i));
            QVERIFY(cell);
            QCOMPARE(cell->textFormat(), Qt::PlainText);
        }
        auto* cell = w.findChild<QLabel*>(QStringLiteral("Player_%1").arg(i));
        const QString name = QString::fromUtf8(names[i]);
        QCOMPARE(cell->text(), name);
        const bool cut = i < 4;
        QCOMPARE(cell->toolTip(), cut ? name : QString());
        if (!cut)
            continue;
        // The pointer rests on the cell: the tooltip shows the text as it stands.
        QHelpEvent rest(QEvent::ToolTip, QPoint(4, 4), cell->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(cell, &rest);
        QLabel* tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->inherits("QTipLabel") && top->isVisible())
                        tip = qobject_cast<QLabel*>(top);
                }
                return tip != nullptr;
            }(),
            5000);
        QTextDocument shown;
        shown.setHtml(tip->text());
        const QString expected = name.size() > 1000 ? name.left(1000) + QChar(0x2026) : name;
        QCOMPARE(shown.toPlainText(), expected);
        QVERIFY2(screen.contains(tip->frameGeometry()),
                 qPrintable(QStringLiteral("tooltip %1x%2").arg(tip->width()).arg(tip->height())));
        QToolTip::hideText();
    }
    QCOMPARE(labelText(w, "DateStamp_5"), QStringLiteral("<i>01-03-2024</i>"));
    QCOMPARE(list(w, "CMBMyScores")->itemText(1), QStringLiteral("(5) <h2>896</h2>"));
    // An own entry's text is cut to what a list can show.
    QCOMPARE(list(w, "CMBMyScores")->itemText(2), QStringLiteral("(6) ") + QString(196, u'y') + QChar(0x2026));
    choose(list(w, "CMBMyScores"), 2);
    QCOMPARE(labelText(w, "Rank_0"), QStringLiteral("1"));
}

void TestOnlineWindow::ownEntryJump_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("firstRank");
    QTest::addColumn<int>("row");  // where the entry shows

    QTest::newRow("rank 3 of 100") << 100 << 3 << 1 << 2;
    QTest::newRow("rank 40 of 100") << 100 << 40 << 35 << 5;
    QTest::newRow("rank 95 of 100") << 100 << 95 << 91 << 4;
    QTest::newRow("rank 98 of 100") << 100 << 98 << 91 << 7;
    QTest::newRow("rank 8 of 9") << 9 << 8 << 1 << 7;
}

void TestOnlineWindow::ownEntryJump()
{
    QFETCH(int, entries);
    QFETCH(int, rank);
    QFETCH(int, firstRank);
    QFETCH(int, row);

    FakeScoreServer server;
    const QByteArray mine = "LOADED\n" + QByteArray::number(rank) + " --- 1 --- P"
        + QByteArray::number(rank) + " --- d\n";
    serveTables(server, entries, mine);
    Session s(server.base());
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;
    QComboBox* own = list(w, "CMBMyScores");
    QCOMPARE(own->count(), 2);
    QCOMPARE(own->itemText(1), QStringLiteral("(%1) P%1").arg(rank));

    choose(own, 1);
    const int last = qMin(entries, firstRank + 9);
    QCOMPARE(column(w, "Rank").mid(0, last - firstRank + 1), numbers(firstRank, last));
    QCOMPARE(labelText(w, QStringLiteral("Player_%1").arg(row)), QStringLiteral("P%1").arg(rank));
    QCOMPARE(button(w, "Command1")->isEnabled(), last < entries);
    QCOMPARE(button(w, "Command2")->isEnabled(), firstRank > 1);

    // The heading changes nothing.
    choose(own, 0);
    QCOMPARE(labelText(w, QStringLiteral("Player_%1").arg(row)), QStringLiteral("P%1").arg(rank));
    QCOMPARE(labelText(w, "Rank_0"), QString::number(firstRank));
}

void TestOnlineWindow::ownEntriesList_data()
{
    QTest::addColumn<QByteArray>("mine");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("entries in reply order")
        << QByteArray("LOADED\n12 --- 4880 --- 4880 - 01-03-2024 --- 01-03-2024\n"
                      "3 --- 4970 --- 4970 - 01-03-2024 --- 01-03-2024\n")
        << QStringList{"Your Highscores", "(12) 4880 - 01-03-2024", "(3) 4970 - 01-03-2024"};
    QTest::newRow("bad lines skipped")
        << QByteArray("LOADED\nseven --- a --- b --- c\n4 --- a --- b\n5 --- a --- b --- c --- d\n"
                      "6 --- a --- b --- c\n")
        << QStringList{"Your Highscores", "(6) b"};
    QTest::newRow("error page ignored") << QByteArray("<html><body>Oops</body></html>")
                                        << QStringList{"Your Highscores"};
    QTest::newRow("empty reply") << QByteArray() << QStringList{"Your Highscores"};
}

void TestOnlineWindow::ownEntriesList()
{
    QFETCH(QByteArray, mine);
    QFETCH(QStringList, items);

    FakeScoreServer server;
    serveTables(server, 20, mine);
    Session s(server.base());
    QVERIFY(s.waitForTables());
    QComboBox* own = list(*s.window, "CMBMyScores");
    QStringList shown;
    for (int i = 0; i < own->count(); ++i)
        shown << own->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(own->currentIndex(), 0);
    QCOMPARE(s.window->table().entryCount(), 20);
}

void TestOnlineWindow::requestsCarryEncodedValues_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("allTarget");
    QTest::addColumn<QByteArray>("myTarget");

    QTest::newRow("training")
        << "Anna" << 0 << QByteArray("/app/allhighscores.php?gamemode=Training")
        << QByteArray("/app/myhighscores.php?user=Anna&gamemode=Training");
    QTest::newRow("reverse training, name with & # and space")
        << "Tom & #1" << 2 << QByteArray("/app/allhighscores.php?gamemode=Reverse%20Training")
        << QByteArray("/app/myhighscores.php?user=Tom%20%26%20%231&gamemode=Reverse%20Training");
    QTest::newRow("non-ASCII name")
        << QString::fromUtf8("Zoë") << 1 << QByteArray("/app/allhighscores.php?gamemode=Knockout")
        << QByteArray("/app/myhighscores.php?user=Zo%C3%AB&gamemode=Knockout");
    QTest::newRow("ear training")
        << "Eve" << 3 << QByteArray("/app/allhighscores.php?gamemode=Ear%20Training")
        << QByteArray("/app/myhighscores.php?user=Eve&gamemode=Ear%20Training");
}

void TestOnlineWindow::requestsCarryEncodedValues()
{
    QFETCH(QString, player);
    QFETCH(int, mode);
    QFETCH(QByteArray, allTarget);
    QFETCH(QByteArray, myTarget);

    FakeScoreServer server;
    serveTables(server, 3);
    Session s(server.base(), player);
    QVERIFY(s.waitForTables());
    if (mode != 0) {
        server.requests.clear();
        QSignalSpy shown(s.window.data(), &OnlineScoresWindow::tablesShown);
        choose(list(*s.window, "GameMode"), mode);
        QVERIFY(shown.wait(10000));
    }
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests[0].method, QByteArray("GET"));
    QCOMPARE(server.requests[0].target, allTarget);
    QCOMPARE(server.requests[1].target, myTarget);
}

void TestOnlineWindow::changingModeReloads()
{
    FakeScoreServer server;
    serveTables(server, 30, "LOADED\n25 --- a --- b --- c\n");
    Session s(server.base());
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;
    choose(list(w, "CMBMyScores"), 1);
    QCOMPARE(labelText(w, "Rank_0"), QStringLiteral("21"));

    serveTables(server, 2);
    QSignalSpy shown(s.window.data(), &OnlineScoresWindow::tablesShown);
    choose(list(w, "GameMode"), 1);
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Knockout scores"));
    QVERIFY(!list(w, "GameMode")->isEnabled());
    QVERIFY(shown.wait(10000));
    QCOMPARE(column(w, "Rank"), numbers(1, 10));
    QCOMPARE(column(w, "Player").mid(0, 3), (QStringList{"P1", "P2", "-"}));
    QCOMPARE(labelText(w, "LBLTotalEntries"), QStringLiteral("Total Entries: 2"));
    QCOMPARE(list(w, "CMBMyScores")->count(), 1);
    QVERIFY(!button(w, "Command1")->isEnabled());
    QVERIFY(!button(w, "Command2")->isEnabled());
}

void TestOnlineWindow::failedFetchOffersRetry_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("connection refused") << "refused";
    QTest::newRow("no answer within the limit") << "hang";
    QTest::newRow("answer trickling past the limit") << "trickle";
    QTest::newRow("connection dropped") << "drop";
    QTest::newRow("answer past the size (500 MB)") << "flood";
    QTest::newRow("answer without end") << "endless";
    QTest::newRow("reply without LOADED") << "error page";
    QTest::newRow("error status") << "status 500";
}

void TestOnlineWindow::failedFetchOffersRetry()
{
    QFETCH(QString, failure);

    auto server = std::make_unique<FakeScoreServer>();
    const quint16 port = server->port();
    serveTables(*server, 5);
    if (failure == QLatin1String("refused"))
        server->shutDown();
    else if (failure == QLatin1String("hang"))
        server->route("GET /app/allhighscores.php", FakeScoreServer::hang());
    else if (failure == QLatin1String("trickle"))  // never quiet for the limit, done after minutes
        server->route("GET /app/allhighscores.php", FakeScoreServer::trickle(tableReply(30), 100));
    else if (failure == QLatin1String("drop"))
        server->route("GET /app/allhighscores.php", FakeScoreServer::drop());
    else if (failure == QLatin1String("flood"))
        server->route("GET /app/allhighscores.php", FakeScoreServer::flood(500'000'000));
    else if (failure == QLatin1String("endless"))
        server->route("GET /app/allhighscores.php", FakeScoreServer::flood(-1));
    else if (failure == QLatin1String("error page"))
        server->route("GET /app/allhighscores.php",
                      FakeScoreServer::html(FakeScoreServer::page("Error", "Database down")));
    else
        server->route("GET /app/allhighscores.php", FakeScoreServer::status(500, tableReply(5)));

    // A megabyte's reply arrives well within the time.
    Session s(server->base(), QStringLiteral("Anna"), {300, 2000, 5000, 1 << 20});
    OnlineScoresWindow& w = *s.window;
    // When the question comes the list is usable again and uncovered; the
    // server is then mended and Retry chosen.
    bool restoredAtQuestion = false;
    s.boxes.answers = {QMessageBox::Retry};
    s.boxes.onAsk = [&](const ScriptedMessageBoxes::Asked&) {
        restoredAtQuestion = list(w, "GameMode")->isEnabled()
            && w.findChild<QFrame*>(QStringLiteral("PicLoading"))->isHidden();
        if (failure == QLatin1String("refused")) {
            server = std::make_unique<FakeScoreServer>(port);
            serveTables(*server, 5);
        } else {
            serveTables(*server, 5);
        }
    };
    QTRY_COMPARE_WITH_TIMEOUT(s.boxes.asked.size(), 1, 10000);
    QVERIFY(server->listening());
    QCOMPARE(messages(s.boxes),
             (QList<Message>{{NoConnection, FetchFailedText, QMessageBox::Information}}));
    QCOMPARE(s.boxes.asked[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QVERIFY(restoredAtQuestion);

    QVERIFY(s.waitForTables());
    QCOMPARE(s.boxes.asked.size(), 1);
    QCOMPARE(labelText(w, "LBLTotalEntries"), QStringLiteral("Total Entries: 5"));
    QCOMPARE(labelText(w, "Player_4"), QStringLiteral("P5"));
}

void TestOnlineWindow::cancelClosesWindow()
{
    FakeScoreServer server;
    server.shutDown();
    QWidget mainWindow;
    mainWindow.show();
    ScriptedMessageBoxes boxes;
    boxes.answers = {QMessageBox::Cancel};
    QTemporaryDir root;
    QPointer<OnlineScoresWindow> w =
        OnlineScoresWindow::open(&mainWindow, server.base(), QStringLiteral("Anna"), root.path(),
                                 boxes);
    QVERIFY(!mainWindow.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 15000);
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked[0].title, NoConnection);
    QVERIFY(mainWindow.isEnabled());
    QVERIFY(mainWindow.isVisible());
}

void TestOnlineWindow::closingEnablesMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("close box") << "close box";
    QTest::newRow("during the fetch") << "fetching";
    QTest::newRow("main window goes away") << "main window";
}

void TestOnlineWindow::closingEnablesMainWindow()
{
    QFETCH(QString, how);

    FakeScoreServer server;
    serveTables(server, 3);
    if (how == QLatin1String("fetching"))
        server.route("GET /app/allhighscores.php", FakeScoreServer::hang());
    auto mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    QPointer<QWidget> mainGuard(mainWindow.get());
    ScriptedMessageBoxes boxes;
    QTemporaryDir root;
    QPointer<OnlineScoresWindow> w = OnlineScoresWindow::open(
        mainWindow.get(), server.base(), QStringLiteral("Anna"), root.path(), boxes);
    QVERIFY(!mainWindow->isEnabled());
    QVERIFY(w->isVisible());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w->windowHandle()->transientParent(), mainWindow->windowHandle());

    if (how == QLatin1String("fetching")) {
        QTRY_COMPARE(server.requests.size(), 1);
        QVERIFY(w->loading());
        w->close();
    } else if (how == QLatin1String("main window")) {
        mainWindow.reset();
        QTRY_VERIFY(w.isNull());
        QVERIFY(boxes.asked.isEmpty());
        return;
    } else {
        QSignalSpy shown(w.data(), &OnlineScoresWindow::tablesShown);
        QVERIFY(shown.wait(10000));
        if (how == QLatin1String("button"))
            QTest::mouseClick(button(*w, "Command3"), Qt::LeftButton);
        else
            w->close();
    }
    QVERIFY(mainWindow->isEnabled());
    QTRY_VERIFY(w.isNull());
    QVERIFY(mainWindow->isEnabled());
    QVERIFY(boxes.asked.isEmpty());
}

void TestOnlineWindow::browserOnlyForUpload()
{
    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server, "ok");
    Session s(server.base());
    QVERIFY(s.waitForTables());
    QVERIFY(!s.window->browser());
    QVERIFY(!s.window->findChild<QWebEngineView*>());

    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    s.window->CMDUpload_Click();
    QVERIFY(s.window->browser());
    auto* view = s.window->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QVERIFY(ended.wait(WebWait));
    // Kept out of sight.
    QVERIFY(view->isHidden());
    QVERIFY(!QRect(QPoint(), s.window->size()).intersects(view->geometry()));
}

void TestOnlineWindow::uploadSucceeds()
{
    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server,
                "Records received: 2<br>New scores stored: 2ENDOFSTATS<p><a href=\"/\">x</a></p>");
    Session s(server.base());
    writeTrainingRecords(s.root.path(), 2);
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;

    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    QSignalSpy shown(s.window.data(), &OnlineScoresWindow::tablesShown);
    QTest::mouseClick(button(w, "CMDUpload"), Qt::LeftButton);
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Loading..."));
    QVERIFY(!button(w, "CMDUpload")->isEnabled());
    QVERIFY(w.TimerOut().isActive());
    QVERIFY(ended.wait(WebWait));

    QCOMPARE(ended.takeFirst().at(0).value<Exit>(), Exit::Succeeded);
    QCOMPARE(messages(s.boxes),
             (QList<Message>{{"Upload Succeeded",
                              "Your scores were uploaded successfully!\r\nRecords received: 2\r\n"
                              "New scores stored: 2",
                              QMessageBox::Information}}));
    QCOMPARE(s.boxes.asked[0].uploadCaption, QStringLiteral("Uploading..."));
    QVERIFY(!s.boxes.asked[0].uploadEnabled);
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Training scores"));
    QVERIFY(button(w, "CMDUpload")->isEnabled());
    QVERIFY(!w.TimerOut().isActive());
    QVERIFY(!w.UploadTimerOut().isActive());

    // The records went up whole, in file order, each followed by NEXTFILE.
    const QList<FakeScoreServer::Request> posts = server.requestsTo("POST /app/uploadscores.php");
    QCOMPARE(posts.size(), 1);
    const QString sent = formValue(posts[0].body, "uploaddata");
    QCOMPARE(sent, BuildUploadText(s.root.path(), GameMode::Training).text);
    QCOMPARE(sent.count(QStringLiteral("\r\nNEXTFILE\r\n")), 2);

    // The tables are loaded again, and the browser is left on a blank page.
    QVERIFY(shown.count() > 0 || shown.wait(10000));
    QCOMPARE(server.requestsTo("GET /app/allhighscores.php").size(), 2);
    QTRY_COMPARE(w.browser()->url(), QUrl(QStringLiteral("about:blank")));
}

void TestOnlineWindow::uploadExits_data()
{
    QTest::addColumn<QString>("page");        // how the upload page answers
    QTest::addColumn<QString>("completion");  // how the submission is answered
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<Message>>("expected");
    QTest::addColumn<QString>("captionAtMessage");
    QTest::addColumn<bool>("browserReset");
    QTest::addColumn<Exit>("exit");

    const Message timedOut{NoConnection, PageTimedOutText, QMessageBox::Warning};
    const Message notFound{NoConnection, PageNotFoundText, QMessageBox::Warning};

    QTest::newRow("upload page never answers")
        << "hang" << "" << 1 << QList<Message>{timedOut} << "Loading..." << true << Exit::PageTimedOut;
    QTest::newRow("another page") << "other" << "" << 1 << QList<Message>{notFound} << "Loading..."
                                  << true << Exit::PageNotFound;
    QTest::newRow("no such page") << "404" << "" << 1 << QList<Message>{notFound} << "Loading..."
                                  << true << Exit::PageNotFound;
    QTest::newRow("server gone") << "refused" << "" << 1 << QList<Message>{notFound} << "Loading..."
                                 << true << Exit::PageNotFound;
    QTest::newRow("page without the form")
        << "no form" << "" << 1 << QList<Message>{notFound} << "Loading Files..." << true
        << Exit::PageNotFound;
    QTest::newRow("no records")
        << "upload" << "" << 0
        << QList<Message>{{"No Highscores", "You don't have any highscores for Training.",
                           QMessageBox::NoIcon}}
        << "Loading Files..." << false << Exit::NoRecords;
    QTest::newRow("upload refused by the server")
        << "upload" << "other" << 2
        << QList<Message>{{"Upload Failed", UploadRejectedText, QMessageBox::Warning}}
        << "Uploading..." << true << Exit::Rejected;
    QTest::newRow("completion never comes")
        << "upload" << "hang" << 2
        << QList<Message>{{"Upload Failed", UploadTimedOutText, QMessageBox::Warning},
                          {"Upload Failed", UploadRejectedText, QMessageBox::Warning}}
        << "Uploading..." << true << Exit::TimedOut;
    QTest::newRow("completion without ENDOFSTATS")
        << "upload" << "no stats" << 1
        << QList<Message>{{"Upload Succeeded",
                           "Your scores were uploaded successfully!\r\nline one\r\nline two<p>more</p>",
                           QMessageBox::Information}}
        << "Uploading..." << true << Exit::Succeeded;
}

void TestOnlineWindow::uploadExits()
{
    QFETCH(QString, page);
    QFETCH(QString, completion);
    QFETCH(int, records);
    QFETCH(QList<Message>, expected);
    QFETCH(QString, captionAtMessage);
    QFETCH(bool, browserReset);
    QFETCH(Exit, exit);

    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server, "ok");
    if (page == QLatin1String("hang"))
        server.route("GET /app/uploadscores.php", FakeScoreServer::hang());
    else if (page == QLatin1String("other"))
        server.route("GET /app/uploadscores.php",
                     FakeScoreServer::html(FakeScoreServer::page("Welcome", "<p>Hello</p>")));
    else if (page == QLatin1String("404"))
        server.route("GET /app/uploadscores.php",
                     FakeScoreServer::status(404, FakeScoreServer::page("Not Found", "")));
    else if (page == QLatin1String("no form"))
        server.route("GET /app/uploadscores.php",
                     FakeScoreServer::html(FakeScoreServer::page("Quintara Upload Loaded", "<p>x</p>")));
    if (completion == QLatin1String("hang"))
        server.route("POST /app/uploadscores.php", FakeScoreServer::hang());
    else if (completion == QLatin1String("other"))
        server.route("POST /app/uploadscores.php",
                     FakeScoreServer::status(413, FakeScoreServer::page("Upload Too Large", "")));
    else if (completion == QLatin1String("no stats"))
        serveUpload(server, "line one<BR>line two<p>more</p>");

    Session s(server.base(), QStringLiteral("Anna"), {2000, 1500, 1500});
    writeTrainingRecords(s.root.path(), records);
    QVERIFY(QDir().mkpath(s.root.filePath(QStringLiteral("Training"))));
    QVERIFY(s.waitForTables());
    if (page == QLatin1String("refused"))
        server.shutDown();
    OnlineScoresWindow& w = *s.window;

    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    w.CMDUpload_Click();
    QVERIFY(ended.wait(WebWait));
    QCOMPARE(ended.takeFirst().at(0).value<Exit>(), exit);
    QCOMPARE(w.lastUploadExit(), exit);
    QCOMPARE(messages(s.boxes), expected);
    QCOMPARE(s.boxes.asked[0].uploadCaption, captionAtMessage);
    QVERIFY(!s.boxes.asked[0].uploadEnabled);

    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Training scores"));
    QVERIFY(button(w, "CMDUpload")->isEnabled());
    QVERIFY(!w.TimerOut().isActive());
    QVERIFY(!w.UploadTimerOut().isActive());
    if (browserReset)
        QTRY_COMPARE(w.browser()->url(), QUrl(QStringLiteral("about:blank")));
    else
        QCOMPARE(w.browser()->title(), QStringLiteral("Quintara Upload Loaded"));
    const bool posted = !server.requestsTo("POST /app/uploadscores.php").isEmpty();
    QCOMPARE(posted, !completion.isEmpty());
}

void TestOnlineWindow::uploadOfChosenModeWithoutFolder()
{
    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server, "ok");
    Session s(server.base());
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;
    QSignalSpy shown(s.window.data(), &OnlineScoresWindow::tablesShown);
    choose(list(w, "GameMode"), 2);
    QVERIFY(shown.wait(10000));
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Reverse Training scores"));
    const QString folder = s.root.filePath(QStringLiteral("Reverse Training"));
    QVERIFY(!QFileInfo::exists(folder));

    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    w.CMDUpload_Click();
    QVERIFY(ended.wait(WebWait));
    QCOMPARE(messages(s.boxes),
             (QList<Message>{{"No Highscores", "You don't have any highscores for Reverse Training.",
                              QMessageBox::NoIcon}}));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(button(w, "CMDUpload")->text(), QStringLiteral("Upload my Reverse Training scores"));
}

void TestOnlineWindow::secondUploadAfterCompletedOne()
{
    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server, "Records received: 1ENDOFSTATS");
    Session s(server.base());
    writeTrainingRecords(s.root.path(), 1);
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;

    for (int round = 1; round <= 2; ++round) {
        QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
        w.CMDUpload_Click();
        QVERIFY(ended.wait(WebWait));
        QCOMPARE(ended.takeFirst().at(0).value<Exit>(), Exit::Succeeded);
        QCOMPARE(s.boxes.asked.size(), round);
        QCOMPARE(s.boxes.asked.last().text,
                 QStringLiteral("Your scores were uploaded successfully!\r\nRecords received: 1"));
        QTRY_COMPARE(w.browser()->url(), QUrl(QStringLiteral("about:blank")));
    }
    QCOMPARE(server.requestsTo("GET /app/uploadscores.php").size(), 2);
    QCOMPARE(server.requestsTo("POST /app/uploadscores.php").size(), 2);
}

// A completion page of 16 MB, a million lines: the message holds its head,
// cut to a sane number of sane lines.
void TestOnlineWindow::hugeCompletionPageCut()
{
    QByteArray page = "Records received: 1<br>";
    for (int k = 0; page.size() < 16'000'000; ++k)
        page += QByteArray::number(10000000000LL + k) + "<br>";
    page += "ENDOFSTATS";
    FakeScoreServer server;
    serveTables(server, 3);
    serveUpload(server, page);
    // The game's own time for the completion page: the web engine takes a while over 16 MB.
    Session s(server.base(), QStringLiteral("Anna"), {2000, 10000, 30000});
    writeTrainingRecords(s.root.path(), 1);
    QVERIFY(s.waitForTables());

    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    s.window->CMDUpload_Click();
    QVERIFY(ended.wait(WebWait));
    QCOMPARE(ended.takeFirst().at(0).value<Exit>(), Exit::Succeeded);
    QCOMPARE(s.boxes.asked.size(), 1);
    const QStringList lines = s.boxes.asked[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + UploadDriver::CompletionLines + 1);
    QCOMPARE(lines.value(0), QStringLiteral("Your scores were uploaded successfully!"));
    QCOMPARE(lines.value(1), QStringLiteral("Records received: 1"));
    QCOMPARE(lines.value(2), QStringLiteral("10000000000"));
    QCOMPARE(lines.last(), QString(QChar(0x2026)));
}

// Records in several batches: the button tells how far the upload has come,
// and the tables are loaded again at the end.
void TestOnlineWindow::uploadInBatchesShowsProgress()
{
    FakeScoreServer server;
    serveTables(server, 3);
    server.route("GET /app/uploadscores.php", FakeScoreServer::html(FakeScoreServer::uploadPage()));
    server.route("POST /app/uploadscores.php", [](const FakeScoreServer::Request& request) {
        const QByteArray n = QByteArray::number(
            formValue(request.body, "uploaddata").count(QStringLiteral("\r\nNEXTFILE\r\n")));
        return FakeScoreServer::html(FakeScoreServer::page(
            "Quintara Upload Completed", "Records received: " + n + "<br>New scores stored: " + n + "ENDOFSTATS"));
    });
    QTemporaryDir probe;
    Fixture::writeManyGames(probe.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));
    OnlineScoresLimits limits{2000, 5000, 5000};
    // Room for about three records a batch.
    limits.uploadBatchBytes = FormValueSize(BuildUploadText(probe.path(), GameMode::Training).text) / 2;
    Session s(server.base(), QStringLiteral("Anna"), limits);
    Fixture::writeManyGames(s.root.path(), GameMode::Training, QStringLiteral("Anna"), 7, 25,
                            Fixture::at(QStringLiteral("01-03-2024 08:00:00")));
    QVERIFY(s.waitForTables());
    OnlineScoresWindow& w = *s.window;

    QStringList captions;
    auto* upload = button(w, "CMDUpload");
    QSignalSpy ended(s.window.data(), &OnlineScoresWindow::uploadEnded);
    QSignalSpy shown(s.window.data(), &OnlineScoresWindow::tablesShown);
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (captions.isEmpty() || captions.last() != upload->text())
            captions << upload->text();
    });
    watch.start(1);
    w.CMDUpload_Click();
    QVERIFY(ended.wait(WebWait));
    watch.stop();
    QCOMPARE(ended.takeFirst().at(0).value<Exit>(), Exit::Succeeded);
    QCOMPARE(server.requestsTo("POST /app/uploadscores.php").size(), 3);
    for (const QString& caption : {QStringLiteral("Uploading 3 of 7..."), QStringLiteral("Uploading 6 of 7..."),
                                   QStringLiteral("Uploading 7 of 7...")})
        QVERIFY2(captions.contains(caption), qPrintable(captions.join(QStringLiteral(" | "))));
    QCOMPARE(s.boxes.asked.size(), 1);
    QCOMPARE(s.boxes.asked[0].text,
             QStringLiteral("Your scores were uploaded successfully!\r\nRecords received: 7\r\n"
                            "New scores stored: 7\r\n7 records sent in 3 parts."));
    QCOMPARE(s.boxes.asked[0].uploadCaption, QStringLiteral("Uploading 7 of 7..."));
    QCOMPARE(upload->text(), QStringLiteral("Upload my Training scores"));
    QVERIFY(shown.count() > 0 || shown.wait(10000));
}

void TestOnlineWindow::windowUsableDuringUploadAndCloses()
{
    FakeScoreServer server;
    serveTables(server, 30);
    server.route("GET /app/uploadscores.php", FakeScoreServer::hang());
    QWidget mainWindow;
    mainWindow.show();
    ScriptedMessageBoxes boxes;
    QTemporaryDir root;
    QPointer<OnlineScoresWindow> w = OnlineScoresWindow::open(
        &mainWindow, server.base(), QStringLiteral("Anna"), root.path(), boxes);
    QSignalSpy shown(w.data(), &OnlineScoresWindow::tablesShown);
    QVERIFY(shown.wait(10000));

    w->CMDUpload_Click();
    QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo("GET /app/uploadscores.php").size(), 1, WebWait);
    // While the upload page is awaited the table scrolls and the mode list works.
    QVERIFY(w->uploading());
    QTest::mouseClick(button(*w, "Command1"), Qt::LeftButton);
    QCOMPARE(labelText(*w, "Rank_0"), QStringLiteral("2"));
    QVERIFY(list(*w, "GameMode")->isEnabled());
    QCOMPARE(button(*w, "CMDUpload")->text(), QStringLiteral("Loading..."));

    QTest::mouseClick(button(*w, "Command3"), Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
    QVERIFY(mainWindow.isEnabled());
    // Nothing of the abandoned upload speaks up afterwards.
    QTest::qWait(200);
    QVERIFY(boxes.asked.isEmpty());
}

void TestOnlineWindow::textsFitTheirPlaces()
{
    // A table as players fill it: long and short names, unfinished games,
    // five-digit scores, a five-digit total.
    const QList<QByteArray> names{"Anna-Lena", "Ben (*)", "Zo\xc3\xab & Co #1",
                                  "Maximilian Oberhuber", "Li", "Kateryna Shevchenko (*)",
                                  "Tom", "Piotr", "Akira", "Sofia"};
    QByteArray table = "LOADED\n";
    for (int k = 1; k <= 12345; ++k)
        table += QByteArray::number(k) + " --- " + QByteArray::number(99000 - 7 * k) + " --- "
            + names[(k - 1) % names.size()] + " --- 28-12-2025 23:59:" + QByteArray::number(10 + k % 50)
            + "\n";
    FakeScoreServer server;
    server.route("GET /app/allhighscores.php", FakeScoreServer::text(table));
    server.route("GET /app/myhighscores.php",
                 FakeScoreServer::text("LOADED\n4 --- 98972 --- 98972 - 28-12-2025 --- 28-12-2025\n"));
    Session s(server.base(), QStringLiteral("Maximilian Oberhuber"));
    OnlineScoresWindow& w = *s.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(s.waitForTables());

    // Dates, scores and ranks are never cut; the names of this table neither.
    for (const char* column : {"Rank", "Score", "Player", "DateStamp"}) {
        for (int i = 0; i < OnlineScoresWindow::VisibleRows; ++i) {
            const auto* cell = w.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(i));
            QVERIFY(cell);
            QVERIFY2(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->contentsRect().width(),
                     qPrintable(cell->objectName() + QLatin1Char(' ') + cell->text()));
        }
    }
    QVERIFY(button(w, "Command1")->isEnabled());
    QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
    const auto* total = w.findChild<QLabel*>(QStringLiteral("LBLTotalEntries"));
    QCOMPARE(total->text(), QStringLiteral("Total Entries: 12345"));
    QVERIFY(total->fontMetrics().horizontalAdvance(total->text()) <= total->contentsRect().width());
    // The upload caption of every mode, and the stage captions, fit the button.
    QPushButton* upload = button(w, "CMDUpload");
    const int room = upload->contentsRect().width() - 12;
    for (const QString& caption : {QStringLiteral("Upload my Reverse Training scores"),
                                   QStringLiteral("Loading Files..."),
                                   QStringLiteral("Uploading..."),
                                   QStringLiteral("Uploading 99999 of 99999...")})
        QVERIFY2(upload->fontMetrics().horizontalAdvance(caption) <= room, qPrintable(caption));
    const auto* loading = w.findChild<QLabel*>(QStringLiteral("LBLLoading"));
    QVERIFY(loading->fontMetrics().horizontalAdvance(loading->text()) <= loading->contentsRect().width());

    // For a person to look at: QUINTARA_SCREENSHOT_DIR=/some/folder.
    const QString folder = qEnvironmentVariable("QUINTARA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        choose(list(w, "CMBMyScores"), 1);
        QVERIFY(w.grab().save(folder + QStringLiteral("/online_highscores.png")));
        choose(list(w, "GameMode"), 2);
        QVERIFY(w.grab().save(folder + QStringLiteral("/online_highscores_loading.png")));
    }
}

void TestOnlineWindow::realMessageBoxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("shown");

    QTest::newRow("retry") << NoConnection << FetchFailedText << int(QMessageBox::Information)
                           << int(QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::Retry)
                           << "Couldn't retrieve online highscores.\nPlease make sure you have an "
                              "internet connection!";
    QTest::newRow("cancel") << NoConnection << FetchFailedText << int(QMessageBox::Information)
                            << int(QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::Cancel)
                            << "Couldn't retrieve online highscores.\nPlease make sure you have an "
                               "internet connection!";
    QTest::newRow("success lines, markup shown as it stands")
        << "Upload Succeeded"
        << "Your scores were uploaded successfully!\r\nRecords received: 2\r\nRecord 2: <b>Double line!</b>"
        << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
        << "Your scores were uploaded successfully!\nRecords received: 2\nRecord 2: <b>Double line!</b>";
    QTest::newRow("no icon") << "No Highscores" << "You don't have any highscores for Knockout."
                             << int(QMessageBox::NoIcon) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
                             << "You don't have any highscores for Knockout.";
}

void TestOnlineWindow::realMessageBoxes()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(QString, shown);

    QWidget parent(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    parent.show();
    QString seenTitle, seenText;
    int seenIcon = -1;
    int seenButtons = 0;
    bool plain = false, onTop = false;
    QTimer::singleShot(0, &parent, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = int(box->icon());
        seenButtons = int(box->standardButtons());
        plain = box->textFormat() == Qt::PlainText;
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        const QString folder = qEnvironmentVariable("QUINTARA_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            box->grab().save(folder + QStringLiteral("/message_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
        box->button(QMessageBox::StandardButton(press))->click();
    });
    QtMessageBoxes boxes;
    const QMessageBox::StandardButton answer =
        boxes.ask(&parent, title, text, QMessageBox::Icon(icon), QMessageBox::StandardButtons(buttons));
    QCOMPARE(int(answer), press);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, shown);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, buttons);
    QVERIFY(plain);
    QVERIFY(onTop);
}

void TestOnlineWindow::realMessageBoxFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QString million = QStringLiteral("Your scores were uploaded successfully!");
    for (int k = 0; k < 1000000; ++k)
        million += QStringLiteral("\r\n") + QString::number(10000000000LL + k);
    QTest::newRow("a million lines") << million;
    QTest::newRow("one line without a space") << QString(100000, u'W');
    QString wide;
    for (int k = 0; k < 40; ++k)
        wide += QString(300, QChar(u'a' + k % 26)) + QStringLiteral("\r\n");
    QTest::newRow("40 wide lines") << wide;
}

// However long the text, the box stays on the screen with its buttons; the
// whole text (to its first DetailsLength characters) scrolls in the details.
void TestOnlineWindow::realMessageBoxFitsTheScreen()
{
    QFETCH(QString, text);
    QWidget parent;
    parent.show();
    QRect box, screen;
    QString details, shown;
    bool pressed = false;
    QTimer::singleShot(0, &parent, [&] {
        auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!messageBox)
            return;
        box = messageBox->geometry();
        screen = messageBox->screen()->availableGeometry();
        details = messageBox->detailedText();
        shown = messageBox->text();
        const QString folder = qEnvironmentVariable("QUINTARA_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            messageBox->grab().save(folder + QStringLiteral("/message_long_%1.png")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                                          .replace(QLatin1Char(' '), QLatin1Char('_'))));
        messageBox->button(QMessageBox::Ok)->click();
        pressed = true;
    });
    QtMessageBoxes boxes;
    QCOMPARE(boxes.ask(&parent, QStringLiteral("Upload Succeeded"), text, QMessageBox::Information,
                       QMessageBox::Ok),
             QMessageBox::Ok);
    QVERIFY(pressed);
    // The box's own area: on a screen up to 1024 pixels wide Qt makes a box
    // of long lines as wide as the screen, and the window's frame adds to it.
    QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
             qPrintable(QStringLiteral("box %1x%2, screen %3x%4")
                            .arg(box.width()).arg(box.height()).arg(screen.width()).arg(screen.height())));
    QVERIFY(shown.count(QLatin1Char('\n')) <= QtMessageBoxes::BoxLines);
    QString whole = text.left(QtMessageBoxes::DetailsLength);
    whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(details, whole);
}

QTEST_MAIN(TestOnlineWindow)
#include "test_online_window.moc"
