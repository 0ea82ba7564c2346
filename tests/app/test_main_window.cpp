#include "app/main_window.h"
#include "app/menu_strip.h"
#include "app/menu_dispatcher.h"
#include "app/splash_window.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "scores_local/score_scan.h"
#include "support/record_fixtures.h"
#include "support/scripted_seams.h"
#include "window_kit/twips.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace BassLayout;

namespace {
const QString MarksSettingKey = QStringLiteral("keyboard/marked_buttons");
}

class TestMainWindow : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<GameEngine> m_engine;
    std::unique_ptr<MainWindow> m_window;

    template <typename T>
    T* child(const QString& name)
    {
        auto* widget = m_window->findChild<T*>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    // A shown top-level window by its object name.
    static QWidget* visibleWindow(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
    QString text(const char* label) { return child<QLabel>(QString::fromLatin1(label))->text(); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().remove(MarksSettingKey);
        m_dataRoot = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        options.playerName = QStringLiteral("Ada");
        m_window = std::make_unique<MainWindow>(*m_engine, options);
    }
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        QSettings().remove(MarksSettingKey); // other windows' tests start from the default
    }

    void windowHasDesignSize()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Quintara"));
        QCOMPARE(m_window->size(), QSize(1018, 699));
    }

    void controlsAtDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char* name, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h);
        };
        row("GameMode", 720, 4005, 2715, 315);
        row("CmbDifficulty", 720, 4680, 2715, 315);
        row("CmbMarkedButtons", 720, 2640, 2715, 315);
        row("Check_Tooltips", 720, 5085, 2715, 285);
        row("Command1", 5715, 4500, 1050, 645);
        row("LBLTime", 6795, 4500, 1320, 645);
        row("Command2", 8145, 4500, 1050, 645);
        row("LblChord", 5715, 2655, 3480, 645);
        row("LBLRemainingRounds", 5715, 3870, 3480, 240);
        row("LblPoints", 5715, 4140, 3480, 240);
        row("LBLLog", 4410, 5490, 6180, 330);
        row("CMDHint", 450, 5490, 3255, 330);
        row("PicGuess", 5715, 2160, 3480, 1590);
        row("CMBHelp", 11295, 2790, 3480, 330);
        row("TXTHelp", 11295, 3195, 3480, 2670);
        row("MenuButton_0", 9630, 135, 450, 480);
        row("LBLMenu_3", 12870, 900, 2130, 285);
        row("Button_0", 630, 6840, 450, 480);
        row("Button_29", 6615, 7425, 450, 480);
        row("Button_119", 2250 + 630 * 19, 6840 + 585 * 5, 450, 480);
    }
    void controlsAtDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QWidget* widget = child<QWidget>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), Twips::toPixels(twips));
        QVERIFY(QRect(QPoint(0, 0), m_window->size()).contains(widget->geometry()));
    }

    void startUpShowsIdleGame()
    {
        QCOMPARE(child<QComboBox>("GameMode")->currentText(), QStringLiteral("Training"));
        QCOMPARE(child<QComboBox>("CmbDifficulty")->currentText(), QStringLiteral("Hardest (120)"));
        QVERIFY(!child<QCheckBox>("Check_Tooltips")->isChecked());
        QVERIFY(child<QPushButton>("Command1")->isEnabled());
        QVERIFY(!child<QPushButton>("Command2")->isEnabled());
        QVERIFY(child<QWidget>("PicGuess")->isHidden());
        QVERIFY(child<QWidget>("TooltipBox")->isHidden());
        QCOMPARE(text("LblChord"), QStringLiteral("-"));
        QCOMPARE(text("LBLTime"), QStringLiteral("10"));
        QCOMPARE(text("LBLLog"), QStringLiteral("Welcome to Quintara!"));
        QCOMPARE(text("LblPoints"), QStringLiteral("Points: 0"));
        QCOMPARE(child<QLineEdit>("TXTUserName")->text(), QStringLiteral("Ada"));
        for (int i = 0; i < ButtonCount; ++i)
            QVERIFY(child<KeyboardButton>(QStringLiteral("Button_%1").arg(i))->isEnabled());
    }

    void hintCaptionsSitOverTheirButtons()
    {
        for (int i = 0; i < ButtonCount; ++i) {
            auto* hint = child<QLabel>(QStringLiteral("TXTHint_%1").arg(i));
            QVERIFY(hint);
            QCOMPARE(hint->text(), ButtonNames[i]);
            QVERIFY(hint->isHidden());
            const QRect button = buttonRectTwips(i);
            QCOMPARE(hint->pos(), QPoint(button.left() - 45, button.top() - 90) / Twips::PerPixel);
        }
        QCOMPARE(child<QLabel>("TXTHint_0")->text(), QStringLiteral("Db"));
    }

    void windowFollowsTheEngine()
    {
        auto* mode = child<QComboBox>("GameMode");
        mode->setCurrentIndex(2);
        Q_EMIT mode->activated(2);
        QCOMPARE(m_engine->gameMode(), GameMode::ReverseTraining);
        QVERIFY(!child<QWidget>("PicGuess")->isHidden());

        auto* difficulty = child<QComboBox>("CmbDifficulty");
        difficulty->setCurrentIndex(3);
        Q_EMIT difficulty->activated(3);
        QVERIFY(!child<KeyboardButton>("Button_0")->isEnabled());
        QCOMPARE(child<KeyboardButton>("Button_0")->face(), Face::GrayButton);

        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!child<QPushButton>("Command1")->isEnabled());
        QVERIFY(child<QPushButton>("Command2")->isEnabled());
        QVERIFY(!mode->isEnabled());
        QVERIFY(!difficulty->isEnabled());
        QVERIFY(!child<QCheckBox>("Check_Tooltips")->isEnabled());
        QVERIFY(!child<QLineEdit>("TXTUserName")->isEnabled());
        QCOMPARE(text("LBLLog"), QStringLiteral("PREPARE TO START!"));
        m_engine->clockTick();
        QCOMPARE(text("LBLTime"), QStringLiteral("9.9"));

        QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(text("LBLLog"), QStringLiteral("Round Stopped..."));
        QCOMPARE(text("LBLTime"), QStringLiteral("10"));
        QVERIFY(child<QCheckBox>("Check_Tooltips")->isChecked());
        QVERIFY(child<QPushButton>("Command1")->isEnabled());
    }

    // The marked buttons of the player's instrument: chosen above the other
    // choices, shown on the keyboard, remembered for the next run, and locked
    // while a game runs.
    void markedButtonsAreChosenShownAndRemembered()
    {
        auto* marks = child<QComboBox>("CmbMarkedButtons");
        QVERIFY(marks);
        QStringList texts;
        for (int k = 0; k < marks->count(); ++k)
            texts << marks->itemText(k);
        QCOMPARE(texts, (QStringList{"Eb and E", "Ab and E", "C only"}));
        QCOMPARE(marks->currentIndex(), 0);
        QCOMPARE(child<KeyboardButton>("Button_26")->face(), Face::picEUnPressed);
        // Its caption sits above it, clear of the other controls.
        const QRect area = marks->geometry().united(marks->geometry().translated(0, -Twips::toPixels(270)));
        for (QWidget* other : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == marks || other->objectName() == QLatin1String("IMGBG") || other->isHidden())
                continue;
            auto* label = qobject_cast<QLabel*>(other);
            if (label && label->text() == QLatin1String("Marked buttons"))
                QCOMPARE(label->geometry().bottom() + 1, marks->geometry().top());
            else
                QVERIFY2(!other->geometry().intersects(area), qPrintable(other->objectName()));
        }

        child<QComboBox>("CmbDifficulty")->setCurrentIndex(3);
        Q_EMIT child<QComboBox>("CmbDifficulty")->activated(3);
        marks->setCurrentIndex(1);
        Q_EMIT marks->activated(1);
        QCOMPARE(m_engine->buttonMarks(), ButtonMarks(ButtonMarks::AbAndE));
        QCOMPARE(child<KeyboardButton>("Button_25")->face(), Face::GrayMarkedButton);
        QCOMPARE(child<KeyboardButton>("Button_26")->face(), Face::UnPressed);
        QCOMPARE(QSettings().value(MarksSettingKey).toString(), QStringLiteral("Ab and E"));

        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!marks->isEnabled());
        QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(marks->isEnabled());

        // The next run starts with the player's choice.
        m_window.reset();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        m_window = std::make_unique<MainWindow>(*m_engine, options);
        QCOMPARE(m_engine->buttonMarks(), ButtonMarks(ButtonMarks::AbAndE));
        QCOMPARE(child<QComboBox>("CmbMarkedButtons")->currentText(), QStringLiteral("Ab and E"));
        QCOMPARE(child<KeyboardButton>("Button_25")->face(), Face::picEUnPressed);
    }

    void keyboardClickPressesEveryButtonOfTheName()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(child<KeyboardButton>("Button_29"), Qt::LeftButton);
        QCOMPARE(child<KeyboardButton>("Button_29")->face(), Face::RedButtonPressed);
        QCOMPARE(child<KeyboardButton>("Button_5")->face(), Face::Pressed);
        QCOMPARE(child<KeyboardButton>("Button_17")->face(), Face::Pressed);
        QCOMPARE(text("LblChord"), QStringLiteral("C"));
        m_engine->releasePressedButtons();
        QCOMPARE(child<KeyboardButton>("Button_29")->face(), Face::RedButtonUnPressed);
        QCOMPARE(child<KeyboardButton>("Button_5")->face(), Face::UnPressed);
    }

    void tooltipFollowsThePointer()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* box = child<QWidget>("TooltipBox");
        auto* tooltips = child<QCheckBox>("Check_Tooltips");
        auto* button40 = child<KeyboardButton>("Button_40");

        QTest::mouseMove(button40, QPoint(10, 10));
        QTRY_VERIFY(box->isHidden()); // unticked: nothing

        tooltips->click();
        QVERIFY(m_engine->tooltipsChecked());
        QTest::mouseMove(button40, QPoint(10, 12));
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(child<QLabel>("Tooltip")->text(), QStringLiteral("AM"));
        const QRect b = buttonRectTwips(40);
        QCOMPARE(box->pos(), QPoint(b.left() + 150 + 300, b.top() + 180) / Twips::PerPixel);

        QTest::mouseMove(m_window.get(), QPoint(500, 420)); // the backdrop
        QTRY_VERIFY(box->isHidden());

        auto* difficulty = child<QComboBox>("CmbDifficulty");
        difficulty->setCurrentIndex(3);
        Q_EMIT difficulty->activated(3);
        QTest::mouseMove(child<KeyboardButton>("Button_0"), QPoint(10, 10));
        QTest::qWait(20);
        QVERIFY(box->isHidden()); // grey buttons show nothing
    }

    void menuStripHighlightsOneEntry()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        MenuStrip& menu = m_window->menuStrip();
        QTest::mouseMove(child<QLabel>("MenuButton_0"), QPoint(5, 5));
        QTRY_VERIFY(menu.isHovered(0));
        QVERIFY(child<QLabel>("LBLMenu_0")->font().underline());
        QTest::mouseMove(child<QLabel>("LBLMenu_0"), QPoint(5, 5));
        QTRY_VERIFY(menu.isHovered(0));
        QTest::mouseMove(child<QLabel>("LBLMenu_1"), QPoint(5, 5));
        QTRY_VERIFY(menu.isHovered(1));
        QVERIFY(!menu.isHovered(0));
        QVERIFY(!child<QLabel>("LBLMenu_0")->font().underline());
        QCOMPARE(child<QLabel>("LBLMenu_1")->cursor().shape(), Qt::UpArrowCursor);
        QTest::mouseMove(m_window.get(), QPoint(500, 420));
        QTRY_VERIFY(!menu.isHovered(1));
    }

    void menuClicksOnlyWhileNoGameRuns()
    {
        QList<MenuEntry> opened;
        connect(m_window.get(), &MainWindow::menuEntryClicked, this, [&](MenuEntry e) { opened << e; });
        QTest::mouseClick(child<QLabel>("LBLMenu_2"), Qt::LeftButton);
        QVERIFY(!m_window->isEnabled()); // the chart is open
        if (QWidget* chart = visibleWindow(QStringLiteral("Form7")))
            chart->close();
        QTRY_VERIFY(m_window->isEnabled());
        QCOMPARE(opened, QList<MenuEntry>{MenuEntry::ButtonChart});
        m_engine->start();
        QTest::mouseClick(child<QLabel>("LBLMenu_0"), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QVERIFY(m_window->isEnabled());
    }

    void menuEntriesOpenTheirWindows_data()
    {
        QTest::addColumn<MenuEntry>("entry");
        QTest::addColumn<QString>("form");
        QTest::newRow("Local High Scores") << MenuEntry::LocalHighScores << "Form2";
        QTest::newRow("Button Chart") << MenuEntry::ButtonChart << "Form7";
        QTest::newRow("About") << MenuEntry::About << "Form5";
        QTest::newRow("Progress") << MenuEntry::Progress << "Progress";
    }
    void menuEntriesOpenTheirWindows()
    {
        QFETCH(MenuEntry, entry);
        QFETCH(QString, form);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        options.serverUrl = AppOptions::defaultServerUrl();
        m_window->show();
        openMenuWindow(entry, m_window.get(), options);
        QWidget* opened = visibleWindow(form);
        QVERIFY(opened);
        QVERIFY(!m_window->isEnabled());
        QPointer<QWidget> guard(opened);
        opened->close();
        QTRY_VERIFY(guard.isNull());
        QVERIFY(m_window->isEnabled());
    }

    void localHighScoresFromTheMenuSortOutAMixedFolder()
    {
        using namespace Fixture;
        const QString root = m_dataRoot->path();
        writeGame(root, GameMode::Training, QStringLiteral("07-03-2026 14:05:09"),
                  QStringLiteral("Ada"), answers(QStringLiteral("07-03-2026 14:05:09"), {8500, 9000})
                                             << RecordFormat::totalScoreLine(17500));
        writeGame(root, GameMode::Training, QStringLiteral("08-03-2026 10:00:00"),
                  QStringLiteral("Bo"), answers(QStringLiteral("08-03-2026 10:00:00"), {7000}));
        const QString headerOnly = writeGame(root, GameMode::Training,
                                             QStringLiteral("09-03-2026 10:00:00"), QStringLiteral("Cy"), {});
        const QString training = QDir(root).filePath(QStringLiteral("Training"));
        writeFile(QDir(training).filePath(QStringLiteral("10032026100000.ats")), "not a record\r\n");

        m_window->show();
        QTest::mouseClick(child<QLabel>("LBLMenu_0"), Qt::LeftButton);
        QWidget* form = visibleWindow(QStringLiteral("Form2"));
        QVERIFY(form);
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Player_0"))->text(), QStringLiteral("Ada"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Score_0"))->text(), QStringLiteral("17500"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Player_1"))->text(), QStringLiteral("Bo (*)"));
        QVERIFY(QFileInfo::exists(QDir(training).filePath(QStringLiteral("NoScore/") + headerOnly)));
        QVERIFY(QFileInfo::exists(QDir(training).filePath(QStringLiteral("Corrupted/10032026100000.ats"))));
        QVERIFY(readFile(QDir(training).filePath(QStringLiteral("Corrupted/Filelist.txt")))
                    .contains("10032026100000.ats"));
        QCOMPARE(RecordFiles(training).size(), 2);
        QPointer<QWidget> guard(form);
        form->close();
        QTRY_VERIFY(guard.isNull());
        QVERIFY(m_window->isEnabled());
    }

    void pointerGoesToTheHomeButton()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (!m_window->movePointerHome())
            QSKIP("this platform does not let programs place the pointer");
        const QPoint local = m_window->mapFromGlobal(QCursor::pos());
        QVERIFY(child<KeyboardButton>("Button_29")->geometry().contains(local));
    }

    void playerNameGoesToTheEngine()
    {
        child<QLineEdit>("TXTUserName")->setText(QStringLiteral("Zoë"));
        QCOMPARE(m_engine->playerName(), QStringLiteral("Zoë"));
    }

    void splashGrowsDotsThenShowsTheWindow()
    {
        auto* splash = new SplashWindow(m_window.get());
        QPointer<SplashWindow> guard(splash);
        QCOMPARE(splash->caption(), QStringLiteral("Loading"));
        for (int k = 1; k <= 3; ++k)
            splash->Timer2_Timer();
        QCOMPARE(splash->caption(), QStringLiteral("...Loading..."));
        QVERIFY(splash->endTimer().isActive());
        QCOMPARE(splash->endTimer().interval(), 2000);
        QCOMPARE(splash->dotTimer().interval(), 100);
        QVERIFY(!m_window->isVisible());
        splash->Timer1_Timer();
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY(guard.isNull()); // closed and deleted
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
