#include "drill/game_engine.h"
#include "support/scripted_seams.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace BassLayout;

class TestGameStart : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<GameEngine> m_engine;

    GameEngine& e() { return *m_engine; }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            e().clockTick();
    }

private Q_SLOTS:
    void init()
    {
        m_random = ScriptedRandomSource();
        m_dataRoot = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        e().setDataRoot(m_dataRoot->path());
        e().initialise();
    }

    void startUpState()
    {
        QCOMPARE(e().difficulty(), 0);
        QCOMPARE(e().gameMode(), GameMode::Training);
        for (int i = 0; i < ButtonCount; ++i) {
            QVERIFY(e().buttonEnabled(i));
            QCOMPARE(e().face(i), restingFace(i, true));
            QVERIFY(!e().hintCaptionVisible(i));
        }
        QVERIFY(!e().guessPanelVisible());
        QVERIFY(!e().tooltipsChecked());
        QVERIFY(e().startEnabled());
        QVERIFY(!e().stopEnabled());
        QCOMPARE(e().AskedName(), QStringLiteral("-"));
        QCOMPARE(e().timeText(), QStringLiteral("10"));
        QCOMPARE(e().logText(), QStringLiteral("Welcome to Quintara!"));
        QCOMPARE(e().pointsText(), QStringLiteral("Points: 0"));
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 25"));
        QVERIFY(!e().playTimer().isActive());
        QCOMPARE(e().playTimer().interval(), 100);
        QCOMPARE(e().playTimer().timerType(), Qt::PreciseTimer);
    }

    void difficultyGreysOuterColumns_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("inPlay");
        QTest::newRow("Hard (96)") << 1 << 96;
        QTest::newRow("Starter (72)") << 2 << 72;
        QTest::newRow("Easy (48)") << 3 << 48;
    }
    void difficultyGreysOuterColumns()
    {
        QFETCH(int, difficulty);
        QFETCH(int, inPlay);
        e().chooseDifficulty(difficulty);
        int enabled = 0;
        for (int i = 0; i < ButtonCount; ++i) {
            enabled += e().buttonEnabled(i) ? 1 : 0;
            QCOMPARE(e().face(i), restingFace(i, isInPlay(i, difficulty)));
        }
        QCOMPARE(enabled, inPlay);

        // Grey buttons ignore clicks: no press, no name shown.
        const int outer = 0;
        QVERIFY(!e().buttonEnabled(outer));
        e().clickButton(outer);
        QCOMPARE(e().face(outer), Face::GrayButton);
        QCOMPARE(e().AskedName(), QStringLiteral("-"));

        e().chooseDifficulty(0);
        for (int i = 0; i < ButtonCount; ++i) {
            QVERIFY(e().buttonEnabled(i));
            QCOMPARE(e().face(i), restingFace(i, true));
        }
    }

    void specialButtonsKeepTheirFacesAcrossDifficulties()
    {
        for (int d : {3, 2, 1, 0, 3}) {
            e().chooseDifficulty(d);
            QCOMPARE(e().face(29), Face::RedButtonUnPressed);
            QCOMPARE(e().face(26), Face::picEUnPressed);
            QCOMPARE(e().face(33), Face::picEUnPressed);
        }
    }

    // A marked button out of play is grey with its mark, and comes back into
    // play with its marked face; the choice stands still while a game runs.
    void marksFollowTheChoiceAndTheDifficulty()
    {
        e().setButtonMarks(ButtonMarks(ButtonMarks::AbAndE));
        QCOMPARE(e().face(25), Face::picEUnPressed);
        QCOMPARE(e().face(26), Face::UnPressed);
        for (int d : {3, 2, 1, 0, 3}) {
            e().chooseDifficulty(d);
            QCOMPARE(e().buttonEnabled(25), d < 3);
            QCOMPARE(e().face(25), d < 3 ? Face::picEUnPressed : Face::GrayMarkedButton);
            QCOMPARE(e().face(26), Face::UnPressed);
            QCOMPARE(e().face(33), Face::picEUnPressed);
            QCOMPARE(e().face(29), Face::RedButtonUnPressed);
        }
        e().setButtonMarks(ButtonMarks(ButtonMarks::COnly));
        QCOMPARE(e().face(25), Face::GrayButton);
        QCOMPARE(e().face(33), Face::UnPressed);

        e().start();
        e().setButtonMarks(ButtonMarks(ButtonMarks::EbAndE));
        QCOMPARE(e().buttonMarks(), ButtonMarks(ButtonMarks::COnly));
        QCOMPARE(e().face(26), Face::UnPressed);
        e().stop();
        e().setButtonMarks(ButtonMarks(ButtonMarks::EbAndE));
        for (int i = 0; i < ButtonCount; ++i)
            QCOMPARE(e().face(i), restingFace(i, isInPlay(i, 3)));
    }

    void modeSelectionShowsAnswerPanelOnlyForReverseTraining()
    {
        e().chooseGameMode(2);
        QVERIFY(e().guessPanelVisible());
        e().chooseGameMode(1);
        QVERIFY(!e().guessPanelVisible());
        e().chooseGameMode(2);
        e().chooseGameMode(0);
        QVERIFY(!e().guessPanelVisible());
    }

    void startPreparesCountdown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("rounds");
        QTest::newRow("Training") << 0 << "Remaining rounds: 25";
        QTest::newRow("Knockout") << 1 << "Rounds Played: 0";
        QTest::newRow("Reverse Training") << 2 << "Remaining rounds: 26";
    }
    void startPreparesCountdown()
    {
        QFETCH(int, mode);
        QFETCH(QString, rounds);
        e().chooseGameMode(mode);
        e().setTooltipsChecked(true);
        e().start();
        QVERIFY(!e().startEnabled());
        QVERIFY(e().stopEnabled());
        QVERIFY(!e().choiceListsEnabled());
        QVERIFY(!e().tooltipsChecked());
        QVERIFY(!e().tooltipsEnabled());
        QCOMPARE(e().AskedName(), QStringLiteral("-"));
        QCOMPARE(e().pointsText(), QStringLiteral("Points: 0"));
        QCOMPARE(e().logText(), QStringLiteral("PREPARE TO START!"));
        QCOMPARE(e().TimeLeft(), 10000.0);
        QCOMPARE(e().roundsText(), rounds);
        QVERIFY(e().playTimer().isActive());

        // The display counts 9.9 ... 0.1 once per tick; the 100th tick starts round one.
        for (int tick = 1; tick < 100; ++tick) {
            e().clockTick();
            QCOMPARE(e().timeText(), QString::number((100 - tick) / 10.0, 'f', 1));
            QCOMPARE(e().AskedName(), QStringLiteral("-"));
            QCOMPARE(e().logText(), QStringLiteral("PREPARE TO START!"));
        }
        e().clockTick();
        QCOMPARE(e().logText(), QStringLiteral("START!"));
        QVERIFY(e().AskedName() != QLatin1String("-"));
    }

    void countdownShowsNinePointNineToZero_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("afterHundredTicks");
        // Knockout leaves 0.0 up until the next tick; the round modes show
        // "10" for the round they have just asked.
        QTest::newRow("Knockout") << 1 << "0.0";
        QTest::newRow("Training") << 0 << "10";
        QTest::newRow("Reverse Training") << 2 << "10";
    }
    void countdownShowsNinePointNineToZero()
    {
        QFETCH(int, mode);
        QFETCH(QString, afterHundredTicks);
        QStringList shown;
        e().chooseGameMode(mode);
        e().start();
        connect(&e(), &GameEngine::changed, this, [&] { shown.append(e().timeText()); });
        ticks(100);
        QCOMPARE(shown.size(), 100);
        QCOMPARE(shown.first(), QStringLiteral("9.9"));
        QCOMPARE(shown.at(98), QStringLiteral("0.1"));
        QCOMPARE(shown.last(), afterHundredTicks);
    }

    void stopAtAnyTime_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ticks");
        QTest::newRow("Training at once") << 0 << 0;
        QTest::newRow("Training in countdown") << 0 << 37;
        QTest::newRow("Training in round") << 0 << 150;
        QTest::newRow("Knockout in play") << 1 << 120;
        QTest::newRow("Reverse in play") << 2 << 180;
    }
    void stopAtAnyTime()
    {
        QFETCH(int, mode);
        QFETCH(int, ticks);
        e().chooseGameMode(mode);
        e().start();
        this->ticks(ticks);
        const QString points = e().pointsText();
        e().stop();
        QVERIFY(!e().playTimer().isActive());
        QVERIFY(e().startEnabled());
        QVERIFY(!e().stopEnabled());
        QVERIFY(e().choiceListsEnabled());
        QVERIFY(e().tooltipsChecked());
        QVERIFY(e().tooltipsEnabled());
        QCOMPARE(e().timeText(), QStringLiteral("10"));
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 0"));
        QCOMPARE(e().logText(), QStringLiteral("Round Stopped..."));
        QCOMPARE(e().AskedName(), QStringLiteral("-"));
        QCOMPARE(e().pointsText(), points);
        QCOMPARE(e().FlashTimeLeft(), 0.0);
        QVERIFY(!e().recording());

        // A second Stop does nothing, and a new game starts cleanly.
        e().stop();
        e().start();
        QCOMPARE(e().logText(), QStringLiteral("PREPARE TO START!"));
    }

    void startWhileRunningIsIgnored()
    {
        e().start();
        ticks(5);
        e().start();
        QCOMPARE(e().TimeLeft(), 9500.0);
    }

    void freePlayClickTellsTheName()
    {
        e().clickButton(40);
        QCOMPARE(e().AskedName(), QStringLiteral("AM"));
        QCOMPARE(e().face(40), Face::Pressed);
        QCOMPARE(e().face(52), Face::Pressed);
        QVERIFY(e().releaseTimer().isActive());
        e().releasePressedButtons();
        QCOMPARE(e().face(40), Face::UnPressed);
        QVERIFY(!e().releaseTimer().isActive());
    }
};

QTEST_GUILESS_MAIN(TestGameStart)
#include "test_game_start.moc"
