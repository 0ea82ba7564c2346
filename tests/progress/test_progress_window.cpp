// The Progress window: opened and closed like the other secondary windows,
// the heat map's colours, switch and tooltips, the weakest names, the games
// chosen, and the score chart with its trend, over small record folders.

#include "progress_fixtures.h"

#include "drill/focus_store.h"
#include "keyboard/bass_layout.h"
#include "progress/focus_boxes_view.h"
#include "progress/keyboard_heat_map.h"
#include "progress/progress_window.h"
#include "records/pass_phrases.h"
#include "support/scripted_seams.h"
#include "support/secondary_window_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <memory>

using namespace Progress;
using namespace ProgressFixture;
using namespace SecondaryWindowChecks;

namespace {

// Picks an entry of a combo box the way a click on it does.
void activate(QComboBox* box, int position)
{
    box->setCurrentIndex(position);
    Q_EMIT box->activated(position);
}

QString tooltipAt(KeyboardHeatMap* map, const QPoint& at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
    QApplication::sendEvent(map, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;
    QTemporaryDir m_root;   // a small practice history, written once
    QTemporaryDir m_empty;

private Q_SLOTS:
    void initTestCase()
    {
        InitKeyIds();
        QVERIFY(m_root.isValid() && m_empty.isValid());
        const QString root = m_root.path();
        const QString hard = QStringLiteral("Hard (96)");
        // Training at "Hard (96)": "C" on the home button quickly, "G" (30)
        // slowly and missed half the time; three finished games, one not.
        for (int game = 0; game < 3; ++game) {
            QList<Entry> entries = {click(29, 1.0), click(30, 4.0), miss("G"), click(29, 1.2)};
            if (game > 0)
                entries.append(click(29, 0.9));
            writeGame(root, Training, hard, day(game * 30), entries);
        }
        writeGame(root, Training, hard, day(100), {click(29, 1.0)}, false);
        // One Training game at "Easy (48)" and a Knockout game.
        writeGame(root, Training, Easy, day(5), {click(31, 2.0)});
        writeGame(root, Knockout, hard, day(6), {knock(41), knock(41), knock(41), knock(41), knock(41)});
    }

    void init()
    {
        m_main = showMainWindowStandIn();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup()
    {
        m_main.reset();
        processDeletes();
    }

    // ------------------------------------------------ opening and closing

    void closingGivesMainWindowBack_data()
    {
        QTest::addColumn<Way>("way");
        for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape, Way::Deleted})
            QTest::newRow(wayName(way)) << way;
    }
    void closingGivesMainWindowBack()
    {
        QFETCH(Way, way);
        QPointer<ProgressWindow> window = ProgressWindow::open(m_main.get(), m_root.path());
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("Progress"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!m_main->isEnabled());
        QVERIFY(window->isEnabled());  // not a child of the disabled main window
        QCOMPARE(window->windowHandle()->transientParent(), m_main->windowHandle());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        QVERIFY(closeWindow(window, way, QStringLiteral("Close")));
        QVERIFY(m_main->isEnabled());
        processDeletes();
        QVERIFY2(window.isNull(), "the window is destroyed when it closes");
    }

    void windowGoesWithTheMainWindow()
    {
        QPointer<ProgressWindow> window = ProgressWindow::open(m_main.get(), m_root.path());
        m_main.reset();
        processDeletes();
        QVERIFY(window.isNull());
    }

    // ------------------------------------------------ the heat map

    void heatMapColoursAndSwitch()
    {
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_root.path());
        KeyboardHeatMap* map = window->heatMap();
        QCOMPARE(map->objectName(), QStringLiteral("HeatMap"));
        QCOMPARE(map->metric(), KeyboardHeatMap::Metric::Accuracy);
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("Accuracy"))->isChecked());

        // "C" always answered: green; "G" half missed: red at the foot of the scale.
        QCOMPARE(map->figures(29).asked, 9);  // the unfinished game counts too
        QCOMPARE(map->figures(30).answeredShare(), 0.5);
        QCOMPARE(map->scale().worst, 0.5);
        QCOMPARE(map->scale().best, 1.0);
        const QColor good = map->colourOf(29), weak = map->colourOf(30);
        QVERIFY2(good.hsvHue() > 100 && good.hsvHue() < 150, qPrintable(good.name()));
        QVERIFY2(weak.hsvHue() < 15 || weak.hsvHue() > 350, qPrintable(weak.name()));
        // Every button of a name shows its name's share: counterbass "C" as well.
        QCOMPARE(map->colourOf(5), good);
        QCOMPARE(map->colourOf(100), KeyboardHeatMap::NoFigureColour);  // never asked

        // Speed: "C" about a second, "G" four: green and red again.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Speed")), Qt::LeftButton);
        QCOMPARE(map->metric(), KeyboardHeatMap::Metric::Speed);
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("Accuracy"))->isChecked());
        QCOMPARE(map->value(29), 1.0);
        QCOMPARE(map->value(30), 4.0);
        QCOMPARE(map->scale().best, 1.0);   // fastest and slowest median, on half seconds
        QCOMPARE(map->scale().worst, 4.0);
        QCOMPARE(map->colourOf(30), map->colourFor(map->scale().worst));
        QVERIFY(map->colourOf(29).hsvHue() > map->colourOf(30).hsvHue());
        // "C" on 5 was never clicked and Knockout gives no time: no figure.
        QCOMPARE(map->colourOf(5), KeyboardHeatMap::NoFigureColour);
        QVERIFY(std::isnan(map->value(41)));
        window->showAccuracy();
        QCOMPARE(map->metric(), KeyboardHeatMap::Metric::Accuracy);
        window->close();
    }

    void tooltips_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("home C") << 29
                                << QStringList{"<b>C</b>", "bass row, column 10", "Asked 9 times, answered 9 (100 %)",
                                               "Clicked on this button: 9", "Median answer: 1.00 s (over 9 answers)",
                                               "C is on 3 buttons"};
        QTest::newRow("G, half missed") << 30
                                        << QStringList{"Asked 6 times, answered 3 (50 %)",
                                                       "Median answer: 4.00 s (over 3 answers)"};
        QTest::newRow("Knockout only") << 41 << QStringList{"<b>EM</b>", "Asked 5 times, answered 5 (100 %)",
                                                            "No answer time"};
        QTest::newRow("never asked") << 100 << QStringList{"<b>ADim</b>", "Not asked yet"};
    }
    void tooltips()
    {
        QFETCH(int, index);
        QFETCH(QStringList, parts);
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_root.path());
        KeyboardHeatMap* map = window->heatMap();
        const QPoint centre = map->buttonRect(index).center().toPoint();
        QCOMPARE(map->buttonAt(centre), index);
        const QString tip = tooltipAt(map, centre);
        QCOMPARE(tip, map->toolTipFor(index));
        for (const QString& part : parts)
            QVERIFY2(tip.contains(part), qPrintable(tip));
        window->close();
    }

    void noTooltipBetweenButtons()
    {
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_root.path());
        KeyboardHeatMap* map = window->heatMap();
        const QPointF between = (map->buttonRect(29).center() + map->buttonRect(30).center()) / 2;
        QCOMPARE(map->buttonAt(between), -1);
        QCOMPARE(tooltipAt(map, between.toPoint()), QString());
        window->close();
    }

    // The keyboard keeps the main window's layout: same corners, scaled.
    void heatMapGeometry()
    {
        KeyboardHeatMap map;
        const qreal k = KeyboardHeatMap::PixelsPerTwip;
        for (int i : {0, 19, 29, 100, 119}) {
            const QRect twips = BassLayout::buttonRectTwips(i);
            const QRectF r = map.buttonRect(i);
            QVERIFY(std::abs(r.left() - map.buttonRect(0).left() - (twips.left() - 630) * k) < 1e-9);
            QVERIFY(std::abs(r.top() - map.buttonRect(0).top() - (twips.top() - 6840) * k) < 1e-9);
            QVERIFY(QRectF(map.rect()).contains(r));
        }
    }

    // ------------------------------------------------ weakest names, games

    void weakestNamesFollowTheGamesChosen()
    {
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_root.path());
        WeakestNamesView* view = window->weakestNames();
        auto names = [](const QList<NameFigures>& list) {
            QStringList out;
            for (const NameFigures& n : list)
                out << n.name;
            return out;
        };
        QCOMPARE(names(view->names()), (QStringList{"G", "C", "EM"}));
        QCOMPARE(names(view->names()), names(window->report().weakestNames(Games::All)));

        auto* games = window->findChild<QComboBox*>(QStringLiteral("Games"));
        QCOMPARE(games->currentText(), QStringLiteral("All modes"));
        activate(games, games->findText(QStringLiteral("Knockout")));
        QCOMPARE(window->games(), Games::Knockout);
        QCOMPARE(names(view->names()), QStringList{"EM"});
        QCOMPARE(window->heatMap()->figures(29).asked, 0);
        QCOMPARE(window->heatMap()->figures(41).asked, 5);

        window->chooseGames(Games::Training);
        QCOMPARE(games->currentText(), QStringLiteral("Training"));
        QCOMPARE(names(view->names()), (QStringList{"G", "C"}));
        QCOMPARE(window->heatMap()->figures(41).asked, 0);
        window->close();
    }

    void heatMapOfTheNewModes()
    {
        QTemporaryDir root;
        writeGame(root.path(), GameMode::EarTraining, Hardest, day(1),
                  {{QStringLiteral("Gb"), 35, qint64(Points::CalculatePoints(35, 2.0))}, miss("CM")});
        writeGame(root.path(), GameMode::Focus, Hardest, day(2), {click(67, 1.5), miss("Bbm"), click(29, 1.0)});
        ProgressWindow* window = ProgressWindow::open(m_main.get(), root.path());
        auto* games = window->findChild<QComboBox*>(QStringLiteral("Games"));
        activate(games, games->findText(QStringLiteral("Ear Training")));
        QCOMPARE(window->games(), Games::EarTraining);
        QCOMPARE(window->heatMap()->figures(35).clicked, 1);  // F# answered the sound of Gb
        QCOMPARE(window->heatMap()->figures(23).asked, 1);    // Gb itself
        QCOMPARE(window->heatMap()->figures(49).answeredShare(), 0.0);
        QCOMPARE(window->heatMap()->figures(67).asked, 0);
        activate(games, games->findText(QStringLiteral("Focus")));
        QCOMPARE(window->games(), Games::Focus);
        QCOMPARE(window->heatMap()->figures(67).asked, 2);
        QCOMPARE(window->heatMap()->figures(67).answeredShare(), 0.5);
        QCOMPARE(window->heatMap()->figures(35).asked, 0);
        window->close();
    }

    void focusBoxesOfThePlayer()
    {
        QTemporaryDir root;
        ScriptedWallClock clock;
        clock.time = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        const QDate today = clock.time.date();
        FocusSchedule mara(clock);
        mara.recordAnswer(QStringLiteral("Bbm"), std::nullopt, today.addDays(-1));  // box 1, due
        mara.recordAnswer(QStringLiteral("C"), 1.0, today.addDays(-2));             // box 2, due
        mara.recordAnswer(QStringLiteral("G"), 1.0, today);                         // box 2
        mara.recordAnswer(QStringLiteral("F#7"), std::nullopt, today);               // box 1
        FocusSchedule bo(clock);
        bo.recordAnswer(QStringLiteral("E"), 1.0, today);
        QVERIFY(FocusStore::save(root.path(), QStringLiteral("Mara"), mara));
        QVERIFY(FocusStore::save(root.path(), QStringLiteral("Bo"), bo));

        ProgressWindow* window = new ProgressWindow(m_main.get(), root.path(), QStringLiteral("Mara"), &clock);
        window->show();
        QCOMPARE(window->focusSchedule(), mara);
        FocusBoxesView* view = window->focusBoxes();
        QVERIFY(!window->boxesShown());
        QVERIFY(view->isHidden());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ShowBoxes")), Qt::LeftButton);
        QVERIFY(window->boxesShown());
        QVERIFY(view->isVisible());
        QVERIFY(window->weakestNames()->isHidden());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("Accuracy"))->isChecked());  // a choice apart
        QCOMPARE(view->counts(), (std::array<int, 5>{2, 2, 0, 0, 0}));
        QCOMPARE(view->dueCounts(), (std::array<int, 5>{1, 1, 0, 0, 0}));
        QCOMPARE(view->dueToday(), (QStringList{"Bbm", "C"}));
        QCOMPARE(view->dueText(), QStringLiteral("Due today (2): Bbm, C"));
        QCOMPARE(view->toolTip(), QStringLiteral("The Focus boxes of Mara"));
        QCOMPARE(FocusBoxesView::intervalText(1), QStringLiteral("every day"));
        QCOMPARE(FocusBoxesView::intervalText(5), QStringLiteral("every 16 days"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ShowWeakest")), Qt::LeftButton);
        QVERIFY(!window->boxesShown());
        QVERIFY(window->weakestNames()->isVisible());
        window->close();

        // Nothing met: the view says so.
        ProgressWindow* nobody = new ProgressWindow(m_main.get(), root.path(), QStringLiteral("Nobody"), &clock);
        QVERIFY(nobody->focusSchedule().isEmpty());
        QCOMPARE(nobody->focusBoxes()->counts(), (std::array<int, 5>{}));
        nobody->close();
    }

    void focusBoxesRebuiltFromTheRecordsReadOnly()
    {
        // Mara's Training games of the shared history: "C" quick on the
        // first day and again on each later game once due (days 30, 60,
        // 100: boxes 3, 4, 5), "G" slow or missed (box 1), "D" once quickly
        // at Easy (box 2). Knockout answers do not count.
        ScriptedWallClock clock;
        clock.time = day(152);
        const auto before = snapshot(m_root.path());
        ProgressWindow* window = new ProgressWindow(m_main.get(), m_root.path(), QStringLiteral("Mara"), &clock);
        QCOMPARE(window->focusSchedule().metNames(), (QStringList{"C", "D", "G"}));
        QCOMPARE(window->focusBoxes()->counts(), (std::array<int, 5>{1, 1, 0, 0, 1}));
        QCOMPARE(window->focusSchedule().state(QStringLiteral("C"))->due, day(116).date());
        QCOMPARE(window->focusBoxes()->dueToday(), (QStringList{"G", "D", "C"}));
        window->close();
        QCOMPARE(snapshot(m_root.path()), before);  // nothing written
    }

    // ------------------------------------------------ the chart

    void chartOfChosenModeAndDifficulty()
    {
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_root.path());
        // The pair played most is shown first.
        QCOMPARE(window->chartMode(), 0);
        QCOMPARE(window->chartDifficulty(), QStringLiteral("Hard (96)"));
        const ScoreSeries& series = window->chartSeries();
        QCOMPARE(series.games.size(), 3);
        QCOMPARE(series.unfinished, 1);

        const QList<QPointF> points = window->scoreSeries()->points();
        QCOMPARE(points.size(), 3);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(points[k].y(), double(series.games[k].score));
        QVERIFY(points[0].x() < points[1].x() && points[1].x() < points[2].x());
        // Thirty days apart on the time axis.
        QVERIFY(std::abs((points[1].x() - points[0].x()) - 30.0 * 86400 * 1000) < 3600.0 * 1000 + 1);

        const QList<QPointF> trend = window->trendSeries()->points();
        QCOMPARE(trend.size(), 2);
        QCOMPARE(trend[0].x(), points[0].x());
        QCOMPARE(trend[1].x(), points[2].x());
        QVERIFY(std::abs(trend[0].y() - series.trend.at(series.games[0].started)) < 1e-6);
        QVERIFY(std::abs(trend[1].y() - series.trend.at(series.games[2].started)) < 1e-6);
        QVERIFY(series.trend.slopePerDay > 0);  // the later games have one answer more

        const QString caption = window->chartCaption();
        QVERIFY2(caption.contains(QStringLiteral("3 games of Training, Hard (96)")), qPrintable(caption));
        QVERIFY2(caption.contains(QStringLiteral("Trend: ")), qPrintable(caption));
        QVERIFY2(caption.contains(QStringLiteral("1 unfinished not shown")), qPrintable(caption));
        auto* empty = window->findChild<QLabel*>(QStringLiteral("ChartEmpty"));
        QVERIFY(empty->isHidden());

        // Another difficulty through its list: one game, no trend.
        auto* difficulty = window->findChild<QComboBox*>(QStringLiteral("ChartDifficulty"));
        activate(difficulty, difficulty->findText(Easy));
        QCOMPARE(window->chartSeries().games.size(), 1);
        QCOMPARE(window->scoreSeries()->points().size(), 1);
        QVERIFY(window->trendSeries()->points().isEmpty());
        QVERIFY(!window->chartCaption().contains(QStringLiteral("Trend")));

        // Knockout scores count the answers; a mode never played at a
        // difficulty says so instead of an empty plot.
        window->chooseChart(1, QStringLiteral("Hard (96)"));
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("ChartMode"))->currentText(),
                 QStringLiteral("Knockout"));
        QCOMPARE(window->scoreSeries()->points().value(0).y(), 5.0);
        window->chooseChart(2, QStringLiteral("Hard (96)"));
        QVERIFY(window->scoreSeries()->points().isEmpty());
        QVERIFY(!empty->isHidden());
        QCOMPARE(empty->text(), QStringLiteral("No finished Reverse Training game at Hard (96) yet."));
        window->close();
    }

    // ------------------------------------------------ nothing to show

    void emptyDataRoot()
    {
        ProgressWindow* window = ProgressWindow::open(m_main.get(), m_empty.path() + QStringLiteral("/none"));
        QVERIFY(window->summaryText().startsWith(QStringLiteral("No games yet")));
        QVERIFY(window->weakestNames()->names().isEmpty());
        QVERIFY(window->scoreSeries()->points().isEmpty());
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("ChartEmpty"))->isHidden());
        for (int i = 0; i < BassLayout::ButtonCount; ++i)
            QCOMPARE(window->heatMap()->colourOf(i), KeyboardHeatMap::NoFigureColour);
        QVERIFY(!QDir(m_empty.path() + QStringLiteral("/none")).exists());
        // It still paints.
        const QImage picture = window->grab().toImage();
        QCOMPARE(picture.size(), QSize(ProgressWindow::Width, ProgressWindow::Height) * picture.devicePixelRatio());
        window->close();
        QVERIFY(m_main->isEnabled());
    }
};

QTEST_MAIN(TestProgressWindow)
#include "test_progress_window.moc"
