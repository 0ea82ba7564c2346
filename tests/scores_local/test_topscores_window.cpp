// The Topscores window over real record folders: what it shows after the
// scan, scrolling, choosing a mode, bad records moved when it opens, its
// controls' places, and the main window enabled again however it closes.

#include "support/record_fixtures.h"
#include "support/resource_guard.h"

#include "records/record_format.h"
#include "scores_local/topscores_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <memory>

using namespace Fixture;

namespace {

constexpr GameMode Training = GameMode::Training;
constexpr GameMode Knockout = GameMode::Knockout;

// The start time of the k-th record of a test: ten minutes apart on one day,
// so that file-name order is the order of k.
QDateTime startOf(int k)
{
    return at(QStringLiteral("01-03-2024 08:00:00")).addSecs(600 * k);
}

QString dateOf(int k)
{
    return RecordFormat::timestamp(startOf(k));
}

// A game as the engine writes it. Training and Reverse Training score their
// points (one answer here); Knockout scores its number of answers.
void writeRecord(const QString& root, GameMode mode, int k, const QString& player, int score,
                 bool finished = true)
{
    const QString started = dateOf(k);
    QStringList lines = mode == Knockout ? answers(started, QList<int>(score, 0))
                                         : answers(started, {score});
    if (finished)
        lines << RecordFormat::totalScoreLine(score);
    writeGame(root, mode, started, player, lines);
}

// Records "P00", "P01", ... in file order with the given scores.
void writeRecords(const QString& root, GameMode mode, const QList<int>& scores)
{
    for (int k = 0; k < scores.size(); ++k)
        writeRecord(root, mode, k, QStringLiteral("P%1").arg(k, 2, 10, QLatin1Char('0')), scores[k]);
}

QString labelText(const QWidget& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    if (!label)
        return QStringLiteral("<no %1>").arg(name);
    return label->text();
}

QString cell(const QWidget& window, const char* column, int row)
{
    return labelText(window, QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row));
}

QStringList column(const QWidget& window, const char* name, int rows = TopscoresWindow::RowCount)
{
    QStringList texts;
    for (int i = 0; i < rows; ++i)
        texts << cell(window, name, i);
    return texts;
}

QStringList ranks(int first, int count)
{
    QStringList texts;
    for (int r = first; r < first + count; ++r)
        texts << QString::number(r);
    return texts;
}

void chooseMode(TopscoresWindow& window, int position)
{
    // What the list does when the player picks an entry.
    auto* list = window.findChild<QComboBox*>(QStringLiteral("GameMode"));
    QVERIFY(list);
    list->setCurrentIndex(position);
    Q_EMIT list->activated(position);
}

void click(TopscoresWindow& window, const char* button)
{
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestTopscoresWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsRankedRecords_data();
    void showsRankedRecords();
    void scrolling_data();
    void scrolling();
    void emptyFolder_data();
    void emptyFolder();
    void badRecordsMovedOnLoad();
    void choosingModeRescansFromRankOne();
    void longNameKeptWhole();
    void namesShownAsPlainText();
    void largeFolderReadBetweenEvents();
    void linkToDevZeroSetAside();
    void controlsAtDesignPlaces_data();
    void controlsAtDesignPlaces();
    void openDisablesMainWindow();
    void closingEnablesMainWindow_data();
    void closingEnablesMainWindow();
};

void TestTopscoresWindow::showsRankedRecords_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("players");   // in file order
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<bool>>("finished");
    QTest::addColumn<QList<int>>("order");      // file positions in table order

    QTest::newRow("distinct scores") << 0 << QStringList{"Anna", "Ben", "Cleo"}
                                     << QList<int>{50, 120, 80} << QList<bool>{true, true, true}
                                     << QList<int>{1, 2, 0};
    QTest::newRow("equal scores in file order")
        << 0 << QStringList{"Anna", "Ben", "Cleo", "Dora"} << QList<int>{70, 90, 70, 70}
        << QList<bool>{true, true, true, true} << QList<int>{1, 0, 2, 3};
    QTest::newRow("unfinished game marked") << 0 << QStringList{"Anna", "Ben"}
                                            << QList<int>{40, 60} << QList<bool>{true, false}
                                            << QList<int>{1, 0};
    QTest::newRow("knockout counts answers") << 1 << QStringList{"Anna", "Ben", "Cleo"}
                                             << QList<int>{3, 7, 5} << QList<bool>{true, true, false}
                                             << QList<int>{1, 2, 0};
    QTest::newRow("reverse training") << 2 << QStringList{"Anna", "Ben"} << QList<int>{300, 900}
                                      << QList<bool>{true, true} << QList<int>{1, 0};
    QTest::newRow("ear training") << int(GameMode::EarTraining) << QStringList{"Eve", "Ida", "Jo"}
                                  << QList<int>{8500, 17000, 400} << QList<bool>{true, false, true}
                                  << QList<int>{1, 0, 2};
    QTest::newRow("focus, kept at home") << int(GameMode::Focus) << QStringList{"Anna", "Ben"}
                                         << QList<int>{1200, 900} << QList<bool>{false, true}
                                         << QList<int>{0, 1};
}

void TestTopscoresWindow::showsRankedRecords()
{
    QFETCH(int, mode);
    QFETCH(QStringList, players);
    QFETCH(QList<int>, scores);
    QFETCH(QList<bool>, finished);
    QFETCH(QList<int>, order);

    QTemporaryDir root;
    for (int k = 0; k < players.size(); ++k)
        writeRecord(root.path(), GameMode::all()[mode], k, players[k], scores[k], finished[k]);

    TopscoresWindow window(nullptr, root.path());
    if (mode != 0)
        chooseMode(window, mode);

    QCOMPARE(labelText(window, "LBLTotalEntries"),
             QStringLiteral("Total Entries: %1").arg(players.size()));
    QStringList expectedPlayers, expectedScores, expectedDates;
    for (int k : order) {
        expectedPlayers << players[k] + (finished[k] ? QString() : QStringLiteral(" (*)"));
        expectedScores << QString::number(scores[k]);
        expectedDates << dateOf(k);
    }
    while (expectedPlayers.size() < TopscoresWindow::RowCount) {
        expectedPlayers << "-";
        expectedScores << "0";
        expectedDates << "-";
    }
    QCOMPARE(column(window, "Rank"), ranks(1, TopscoresWindow::RowCount));
    QCOMPARE(column(window, "Player"), expectedPlayers);
    QCOMPARE(column(window, "Score"), expectedScores);
    QCOMPARE(column(window, "DateStamp"), expectedDates);
}

void TestTopscoresWindow::scrolling_data()
{
    QTest::addColumn<QList<int>>("scores");   // of P00, P01, ... in file order
    QTest::addColumn<QString>("clicks");      // D = Down, U = Up
    QTest::addColumn<int>("firstRank");
    QTest::addColumn<QStringList>("players"); // rows 0..9

    auto names = [](std::initializer_list<int> ks) {
        QStringList list;
        for (int k : ks)
            list << (k < 0 ? QStringLiteral("-") : QStringLiteral("P%1").arg(k, 2, 10, QLatin1Char('0')));
        return list;
    };
    const QList<int> three{30, 10, 20};
    QTest::newRow("3 records: Down does nothing")
        << three << "D" << 1 << names({0, 2, 1, -1, -1, -1, -1, -1, -1, -1});
    QTest::newRow("3 records: Up does nothing")
        << three << "U" << 1 << names({0, 2, 1, -1, -1, -1, -1, -1, -1, -1});

    QList<int> rising;  // P11 best, P00 last
    for (int k = 0; k < 12; ++k)
        rising << 10 * (k + 1);
    QTest::newRow("12 records: Down twice")
        << rising << "DD" << 3 << names({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    QTest::newRow("12 records: third Down does nothing")
        << rising << "DDD" << 3 << names({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    QTest::newRow("12 records: Up twice back to rank 1")
        << rising << "DDDUU" << 1 << names({11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    QTest::newRow("12 records: Up at rank 1 does nothing")
        << rising << "UD" << 2 << names({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});

    const QList<int> equal(12, 50);
    QTest::newRow("12 equal scores: Down walks file order")
        << equal << "D" << 2 << names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QTest::newRow("12 equal scores: to the end")
        << equal << "DDD" << 3 << names({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    QTest::newRow("12 equal scores: and back one")
        << equal << "DDDU" << 2 << names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

    // Ranks 10 to 13 share one score, across the edge of the visible rows.
    const QList<int> tiedEdge{90, 20, 90, 20, 95, 20, 99, 98, 97, 96, 20, 94, 93, 10};
    QTest::newRow("equal scores at the edge: Down")
        << tiedEdge << "DD" << 3 << names({8, 9, 4, 11, 12, 0, 2, 1, 3, 5});
    QTest::newRow("equal scores at the edge: Down to the end")
        << tiedEdge << "DDDDDD" << 5 << names({4, 11, 12, 0, 2, 1, 3, 5, 10, 13});
    QTest::newRow("equal scores at the edge: and Up")
        << tiedEdge << "DDDDUUU" << 2 << names({7, 8, 9, 4, 11, 12, 0, 2, 1, 3});
}

void TestTopscoresWindow::scrolling()
{
    QFETCH(QList<int>, scores);
    QFETCH(QString, clicks);
    QFETCH(int, firstRank);
    QFETCH(QStringList, players);

    QTemporaryDir root;
    writeRecords(root.path(), Training, scores);
    TopscoresWindow window(nullptr, root.path());

    for (QChar c : clicks)
        click(window, c == QLatin1Char('D') ? "Command1" : "Command2");

    QCOMPARE(column(window, "Rank", TopscoresWindow::VisibleRows),
             ranks(firstRank, TopscoresWindow::VisibleRows));
    QCOMPARE(column(window, "Player", TopscoresWindow::VisibleRows), players);
    // Each row shows its record's score and date.
    for (int i = 0; i < TopscoresWindow::VisibleRows; ++i) {
        if (players[i] == "-") {
            QCOMPARE(cell(window, "Score", i), QStringLiteral("0"));
            QCOMPARE(cell(window, "DateStamp", i), QStringLiteral("-"));
            continue;
        }
        const int k = players[i].mid(1).toInt();
        QCOMPARE(cell(window, "Score", i), QString::number(scores[k]));
        QCOMPARE(cell(window, "DateStamp", i), dateOf(k));
    }
    // The look-ahead row holds the record after the last visible row, if any.
    const int lastShown = firstRank - 1 + TopscoresWindow::VisibleRows;
    QCOMPARE(cell(window, "DateStamp", 10) == QStringLiteral("-"), lastShown >= scores.size());
}

void TestTopscoresWindow::emptyFolder_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("missing folder") << false;
}

void TestTopscoresWindow::emptyFolder()
{
    QFETCH(bool, folderExists);
    QTemporaryDir root;
    const QString folder = root.path() + "/Training";
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    // A record of another mode does not count here.
    writeRecord(root.path(), Knockout, 0, QStringLiteral("Anna"), 4);

    TopscoresWindow window(nullptr, root.path());

    QVERIFY(QDir(folder).exists());
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 0"));
    QCOMPARE(column(window, "Rank", TopscoresWindow::VisibleRows), ranks(1, 10));
    QCOMPARE(column(window, "Score"), QStringList(TopscoresWindow::RowCount, "0"));
    QCOMPARE(column(window, "Player"), QStringList(TopscoresWindow::RowCount, "-"));
    QCOMPARE(column(window, "DateStamp"), QStringList(TopscoresWindow::RowCount, "-"));
    click(window, "Command1");
    QCOMPARE(cell(window, "Rank", 0), QStringLiteral("1"));
}

void TestTopscoresWindow::badRecordsMovedOnLoad()
{
    QTemporaryDir root;
    const QString folder = root.path() + "/Training";
    writeRecord(root.path(), Training, 0, QStringLiteral("Anna"), 40);
    // Stopped during the countdown: header lines only.
    writeGame(root.path(), Training, dateOf(1), QStringLiteral("Ben"), {});
    writeRecord(root.path(), Training, 2, QStringLiteral("Cleo"), 70);
    // A first line that is no key-id.
    const QString badName = RecordFormat::fileName(startOf(3));
    QByteArray bad = scrambled(header(badName));
    bad.replace(0, bad.indexOf("\r\n"), "not-a-key");
    writeFile(folder + "/" + badName, bad);

    TopscoresWindow window(nullptr, root.path());

    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 2"));
    QCOMPARE(column(window, "Player", 3), (QStringList{"Cleo", "Anna", "-"}));
    QCOMPARE(RecordFiles(folder), (QStringList{RecordFormat::fileName(startOf(0)),
                                               RecordFormat::fileName(startOf(2))}));
    QVERIFY(QFile::exists(folder + "/NoScore/" + RecordFormat::fileName(startOf(1))));
    QVERIFY(QFile::exists(folder + "/Corrupted/" + badName));
    const QString list = QString::fromUtf8(readFile(folder + "/Corrupted/Filelist.txt"));
    QVERIFY2(list.endsWith(badName + " --- Key not found: not-a-key\r\n"), qPrintable(list));
    QCOMPARE(list.count(QStringLiteral("\r\n")), 1);
}

void TestTopscoresWindow::choosingModeRescansFromRankOne()
{
    QTemporaryDir root;
    QList<int> twelve;
    for (int k = 0; k < 12; ++k)
        twelve << 100 - k;
    writeRecords(root.path(), Training, twelve);
    writeRecord(root.path(), Knockout, 0, QStringLiteral("Kim"), 9);

    TopscoresWindow window(nullptr, root.path());
    click(window, "Command1");
    click(window, "Command1");
    QCOMPARE(cell(window, "Rank", 0), QStringLiteral("3"));

    chooseMode(window, 1);
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 1"));
    QCOMPARE(column(window, "Player", 2), (QStringList{"Kim", "-"}));
    QCOMPARE(cell(window, "Score", 0), QStringLiteral("9"));
    QCOMPARE(cell(window, "Rank", 0), QStringLiteral("1"));

    // Back to Training: read afresh, so a record added meanwhile counts.
    writeRecord(root.path(), Training, 20, QStringLiteral("New"), 500);
    chooseMode(window, 0);
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 13"));
    QCOMPARE(cell(window, "Rank", 0), QStringLiteral("1"));
    QCOMPARE(column(window, "Player", 2), (QStringList{"New", "P00"}));
}

void TestTopscoresWindow::longNameKeptWhole()
{
    QTemporaryDir root;
    const QString longName = QStringLiteral("Wilhelmina Theodora von Hohenzollern-Sigmaringen");
    writeRecord(root.path(), Training, 0, longName, 80, false);
    writeRecord(root.path(), Training, 1, QStringLiteral("Jo"), 60);

    TopscoresWindow window(nullptr, root.path());

    auto* first = window.findChild<QLabel*>(QStringLiteral("Player_0"));
    auto* second = window.findChild<QLabel*>(QStringLiteral("Player_1"));
    QVERIFY(first && second);
    QCOMPARE(first->text(), longName + " (*)");
    QCOMPARE(first->toolTip(), longName + " (*)");  // cut on screen, whole on pointing
    QCOMPARE(second->text(), QStringLiteral("Jo"));
    QCOMPARE(second->toolTip(), QString());
}

// A record copied from someone else may carry any name: it is shown as it
// stands, never as markup.
void TestTopscoresWindow::namesShownAsPlainText()
{
    QTemporaryDir root;
    const QString markup = QStringLiteral("<h1 style='color:red'>Anna</h1><img src='file:///etc/passwd'>");
    writeRecord(root.path(), Training, 0, markup, 80);
    writeRecord(root.path(), Training, 1, QStringLiteral("<b>Jo</b>"), 60);

    TopscoresWindow window(nullptr, root.path());

    for (int i = 0; i < TopscoresWindow::RowCount; ++i) {
        for (const char* column : {"Rank", "Score", "Player", "DateStamp"}) {
            auto* cell = window.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(i));
            QVERIFY(cell);
            QCOMPARE(cell->textFormat(), Qt::PlainText);
        }
    }
    QCOMPARE(cell(window, "Player", 0), markup);
    QCOMPARE(cell(window, "Player", 1), QStringLiteral("<b>Jo</b>"));
    auto* first = window.findChild<RankedTable::Cell*>(QStringLiteral("Player_0"));
    QTextDocument tip;
    tip.setHtml(RankedTable::Cell::plainTip(first->toolTip()));
    QCOMPARE(tip.toPlainText(), markup);
}

// A folder of many records is read in slices between the window's events,
// with a progress bar, and its table shown when the last slice is read.
void TestTopscoresWindow::largeFolderReadBetweenEvents()
{
    constexpr int Records = 400;
    QTemporaryDir root;
    writeManyGames(root.path(), Knockout, QStringLiteral("Kim"), Records, 3,
                   at(QStringLiteral("01-03-2024 08:00:00")));
    TopscoresWindow window(nullptr, root.path());
    window.show();
    QVERIFY(!window.scanning());
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("ScanProgress"));
    QVERIFY(progress);
    QVERIFY(progress->isHidden());

    // One slice of records at a time, each between events.
    window.setSliceMs(0, 0);
    QSignalSpy finished(&window, &TopscoresWindow::scanFinished);
    QSignalSpy advanced(progress, &QProgressBar::valueChanged);
    chooseMode(window, 1);
    QVERIFY(window.scanning());
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->maximum(), Records);
    QVERIFY(progress->value() > 0 && progress->value() < Records);
    QCOMPARE(cell(window, "Player", 0), QStringLiteral("-"));
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    if (qEnvironmentVariableIsSet("QUINTARA_SCREENSHOT_DIR"))
        QVERIFY(window.grab().save(qEnvironmentVariable("QUINTARA_SCREENSHOT_DIR") + "/topscores_scanning.png"));

    QVERIFY2(finished.wait(30000), "the scan ended");
    QVERIFY(advanced.size() >= Records / 50 - 1);  // the bar moved between events
    QVERIFY(!window.scanning());
    QVERIFY(progress->isHidden());
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: %1").arg(Records));
    QCOMPARE(cell(window, "Player", 0), QStringLiteral("Kim"));
    QCOMPARE(cell(window, "Score", 0), QStringLiteral("3"));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    click(window, "Command1");
    QCOMPARE(cell(window, "Rank", 0), QStringLiteral("2"));

    // Another mode chosen during a scan: that scan is dropped.
    finished.clear();
    chooseMode(window, 1);
    QVERIFY(window.scanning());
    chooseMode(window, 0);
    QVERIFY(!window.scanning());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 0"));
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(labelText(window, "LBLTotalEntries"), QStringLiteral("Total Entries: 0"));
}

// A link to /dev/zero under a record's name: the window opens at once and
// the link goes to Corrupted.
void TestTopscoresWindow::linkToDevZeroSetAside()
{
    QTemporaryDir root;
    writeRecord(root.path(), Training, 0, QStringLiteral("Anna"), 80);
    const QString link = root.path() + "/Training/" + RecordFormat::fileName(startOf(1));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), link));

    std::unique_ptr<TopscoresWindow> window;
    {
        const ResourceGuard guard("Local High Scores over a link to /dev/zero", 512, 60);
        window = std::make_unique<TopscoresWindow>(nullptr, root.path());
    }
    QVERIFY(!window->scanning());
    QCOMPARE(labelText(*window, "LBLTotalEntries"), QStringLiteral("Total Entries: 1"));
    QCOMPARE(cell(*window, "Player", 0), QStringLiteral("Anna"));
    QCOMPARE(QFileInfo(root.path() + "/Training/Corrupted/" + RecordFormat::fileName(startOf(1))).symLinkTarget(),
             QStringLiteral("/dev/zero"));
}

void TestTopscoresWindow::controlsAtDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Label6") << "Label6" << "Gamemode:" << QRect(45, 0, 2760, 240) << true;
    QTest::newRow("GameMode") << "GameMode" << "Training" << QRect(45, 225, 2670, 315) << true;
    QTest::newRow("LBLTotalEntries") << "LBLTotalEntries" << "" << QRect(3510, 270, 2355, 285) << true;
    QTest::newRow("Command2") << "Command2" << "Up" << QRect(180, 4725, 870, 330) << true;
    QTest::newRow("Command1") << "Command1" << "Down" << QRect(1530, 4725, 870, 330) << true;
    QTest::newRow("Label5") << "Label5" << "(*) = This game was not finished."
                            << QRect(2880, 4770, 2580, 285) << true;
    QTest::newRow("Command3") << "Command3" << "Close" << QRect(5940, 4725, 870, 330) << true;
    QTest::newRow("Label4") << "Label4" << "Rank" << QRect(45, 765, 1050, 240) << true;
    QTest::newRow("Label1") << "Label1" << "Score" << QRect(1305, 765, 1365, 240) << true;
    QTest::newRow("Label2") << "Label2" << "Player" << QRect(2745, 765, 2670, 240) << true;
    QTest::newRow("Label3") << "Label3" << "Date" << QRect(5490, 765, 1860, 240) << true;
    QTest::newRow("Rank_0") << "Rank_0" << "1" << QRect(45, 1125, 1050, 195) << true;
    QTest::newRow("Score_3") << "Score_3" << "0" << QRect(1305, 2205, 1365, 195) << true;
    QTest::newRow("Player_9") << "Player_9" << "-" << QRect(2745, 4365, 2670, 195) << true;
    QTest::newRow("DateStamp_5") << "DateStamp_5" << "-" << QRect(5490, 2925, 1860, 195) << true;
    QTest::newRow("Rank_10") << "Rank_10" << "11" << QRect(45, 4725, 1050, 195) << false;
    QTest::newRow("Player_10") << "Player_10" << "-" << QRect(2745, 4725, 2670, 195) << false;
    QTest::newRow("DateStamp_10") << "DateStamp_10" << "-" << QRect(5490, 4725, 1860, 195) << false;
}

void TestTopscoresWindow::controlsAtDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);

    QTemporaryDir root;
    TopscoresWindow window(nullptr, root.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.objectName(), QStringLiteral("Form2"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Topscores"));
    QCOMPARE(window.size(), QSize(497, 339));
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                                        twips.height() / 15));
    QCOMPARE(control->isVisible(), shown);
    if (auto* label = qobject_cast<QLabel*>(control); label && !caption.isEmpty())
        QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QCOMPARE(list->currentText(), caption);
        QCOMPARE(list->count(), GameMode::Count);
        QCOMPARE(list->itemText(1), QStringLiteral("Knockout"));
        QCOMPARE(list->itemText(2), QStringLiteral("Reverse Training"));
        QCOMPARE(list->itemText(3), QStringLiteral("Ear Training"));
        QCOMPARE(list->itemText(4), QStringLiteral("Focus"));
    }
    if (name.startsWith(QLatin1String("Player_")))
        QCOMPARE(control->palette().color(QPalette::WindowText), QColor(0x40, 0x35, 0xff));
}

void TestTopscoresWindow::openDisablesMainWindow()
{
    QTemporaryDir root;
    writeRecord(root.path(), Training, 0, QStringLiteral("Anna"), 40);
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    QPointer<TopscoresWindow> window = TopscoresWindow::open(&mainWindow, root.path());

    QVERIFY(window);
    QVERIFY(!mainWindow.isEnabled());
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());
    QVERIFY(window->isWindow());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->windowHandle()->transientParent(), mainWindow.windowHandle());
    QCOMPARE(cell(*window, "Player", 0), QStringLiteral("Anna"));
    delete window.data();
    QVERIFY(mainWindow.isEnabled());
}

void TestTopscoresWindow::closingEnablesMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close()") << "close()";
    QTest::newRow("Close button") << "Command3";
    QTest::newRow("title bar") << "window system";
    QTest::newRow("main window goes away") << "main window gone";
}

void TestTopscoresWindow::closingEnablesMainWindow()
{
    QFETCH(QString, how);
    QTemporaryDir root;
    auto mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    QPointer<TopscoresWindow> window = TopscoresWindow::open(mainWindow.get(), root.path());
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QVERIFY(!mainWindow->isEnabled());

    if (how == "close()")
        QVERIFY(window->close());
    else if (how == "Command3")
        click(*window, "Command3");
    else if (how == "window system")
        QVERIFY(window->windowHandle()->close());
    else
        mainWindow.reset();

    QVERIFY(!window || !window->isVisible());
    if (mainWindow)
        QVERIFY(mainWindow->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestTopscoresWindow)
#include "test_topscores_window.moc"
