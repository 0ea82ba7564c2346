// The main window as the view of the practice drills: how the game-mode list
// offers them, what the window shows and hides, where clicks, played buttons
// and the tempo go, and that the game modes come back as they were.
#include "app/main_window.h"
#include "app/practice_panel.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "midi/instrument_input.h"
#include "practice/pattern_drill.h"
#include "practice/practice_log.h"
#include "practice/progression_drill.h"
#include "sound/voicing.h"
#include "support/scripted_midi_input.h"
#include "support/scripted_seams.h"
#include "../sound/recording_sound_output.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace BassLayout;

namespace {
const QString TempoSettingKey = QStringLiteral("practice/tempo");
}

class TestWindowPractice : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<GameEngine> m_engine;
    std::unique_ptr<PatternDrill> m_patterns;
    std::unique_ptr<ProgressionDrill> m_progressions;
    std::unique_ptr<MainWindow> m_window;
    RecordingSoundOutput m_sound;

    template <typename T>
    T* child(const char* name)
    {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no control %s", name);
        return widget;
    }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    void chooseMode(int position)
    {
        auto* list = child<QComboBox>("GameMode");
        list->setCurrentIndex(position);
        Q_EMIT list->activated(position);
    }
    void clickKey(int index)
    {
        QTest::mouseClick(child<KeyboardButton>(QStringLiteral("Button_%1").arg(index).toLatin1().constData()),
                          Qt::LeftButton, {}, QPoint(15, 16));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().setValue(TempoSettingKey, 92);
        m_dataRoot = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        m_patterns = std::make_unique<PatternDrill>(m_clock, m_wallClock);
        m_progressions = std::make_unique<ProgressionDrill>(m_clock, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        options.playerName = QStringLiteral("Ada");
        m_window = std::make_unique<MainWindow>(*m_engine, options);
        m_window->setSoundOutput(&m_sound);
        m_window->setPracticeDrills(m_patterns.get(), m_progressions.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_patterns.reset();
        m_progressions.reset();
        m_engine.reset();
        QSettings().remove(TempoSettingKey);
    }

    // The drills follow the game modes in the list; the game modes alone
    // keep their places.
    void theModeListOffersTheDrills()
    {
        auto* list = child<QComboBox>("GameMode");
        QCOMPARE(list->count(), GameMode::Count + 2);
        for (int k = 0; k < GameMode::Count; ++k)
            QCOMPARE(list->itemText(k), GameMode::texts()[k]);
        QCOMPARE(list->itemText(GameMode::Count), QStringLiteral("Patterns"));
        QCOMPARE(list->itemText(GameMode::Count + 1), QStringLiteral("Progressions"));
        QCOMPARE(m_patterns->dataRoot(), m_dataRoot->path());
        QCOMPARE(m_patterns->tempo(), 92); // as the player left it
    }

    // Patterns: the panel instead of the asked name, the pattern list instead
    // of the difficulties, the tempo instead of the time; the game modes
    // come back as they were.
    void patternsTakeTheCentrePanel()
    {
        chooseMode(GameMode::Count);
        QCOMPARE(m_window->practiceDrill(), m_patterns.get());
        auto* panel = child<PracticePanel>("PracticePanel");
        QVERIFY(panel->isVisible());
        QVERIFY(!child<QLabel>("LblChord")->isVisible());
        QVERIFY(!child<QComboBox>("CmbDifficulty")->isVisible());
        auto* items = child<QComboBox>("CmbPracticeItem");
        QVERIFY(items->isVisible());
        QCOMPARE(items->count(), 3);
        QCOMPARE(items->itemText(1), QStringLiteral("3/4 waltz"));
        auto* tempo = child<QSpinBox>("SpinTempo");
        QVERIFY(tempo->isVisible());
        QVERIFY(!child<QLabel>("LBLTime")->isVisible());
        QCOMPARE(tempo->value(), 92);
        QCOMPARE(panel->title(), QStringLiteral("C: 2/4 oom-pah"));
        QCOMPARE(panel->columns().size(), 2);
        QVERIFY(!child<QPushButton>("CMDHint")->isEnabled());

        Q_EMIT items->activated(1);
        QCOMPARE(m_patterns->pattern(), Practice::Pattern::Waltz);
        QCOMPARE(panel->title(), QStringLiteral("C: 3/4 waltz"));
        QCOMPARE(panel->columns().size(), 3);

        tempo->setValue(120);
        QCOMPARE(m_patterns->tempo(), 120);
        QCOMPARE(QSettings().value(TempoSettingKey).toInt(), 120);

        chooseMode(GameMode::Knockout);
        QCOMPARE(m_window->practiceDrill(), nullptr);
        QCOMPARE(m_engine->gameMode(), GameMode(GameMode::Knockout));
        QVERIFY(!panel->isVisible());
        QVERIFY(child<QLabel>("LblChord")->isVisible());
        QVERIFY(child<QComboBox>("CmbDifficulty")->isVisible());
        QVERIFY(!items->isVisible());
        QVERIFY(child<QLabel>("LBLTime")->isVisible());
        QVERIFY(!tempo->isVisible());
        QCOMPARE(child<QComboBox>("GameMode")->currentIndex(), int(GameMode::Knockout));
        QVERIFY(child<QPushButton>("CMDHint")->isEnabled());
    }

    // Start and Stop drive the drill; in a session the lists are closed; a
    // click answers the drill (heard, never sending the pointer home), and
    // the session ends up in the practice log.
    void aPatternsSession()
    {
        chooseMode(GameMode::Count);
        QSignalSpy home(m_engine.get(), &GameEngine::pointerHomeRequested);
        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(m_patterns->running());
        QVERIFY(!m_engine->gameRunning());
        QVERIFY(!child<QPushButton>("Command1")->isEnabled());
        QVERIFY(child<QPushButton>("Command2")->isEnabled());
        QVERIFY(!child<QComboBox>("GameMode")->isEnabled());
        QVERIFY(!child<QComboBox>("CmbPracticeItem")->isEnabled());
        QCOMPARE(text("LBLRemainingRounds"), QStringLiteral("Count-in"));
        // The metronome through the window's sound output, a click a beat.
        for (int beat = 0; beat <= m_patterns->beatsPerBar(); ++beat) {
            m_clock.now = m_patterns->schedule().timeOf(beat) - PatternDrill::LeadMs;
            m_patterns->tick();
            QCOMPARE(m_sound.clicks.size(), beat + 1);
        }

        // The first beat of the pattern: bass C, on time.
        m_clock.now = m_patterns->schedule().timeOf(m_patterns->beatsPerBar());
        m_sound.calls.clear();
        clickKey(HomeButton);
        QCOMPARE(home.count(), 0);
        QCOMPARE(m_sound.calls.value(0).kind, RecordingSoundOutput::Call::Play);
        QCOMPARE(text("LBLLog"), QStringLiteral("On the beat (0 ms)"));
        QCOMPARE(child<KeyboardButton>("Button_29")->face(), Face::RedButtonPressed);
        QCOMPARE(child<PracticePanel>("PracticePanel")->columns().first().steps.first().state,
                 Practice::StepState::Full);

        QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!m_patterns->running());
        QVERIFY(child<QComboBox>("GameMode")->isEnabled());
        const PracticeLog::Reading log = PracticeLog::read(m_dataRoot->path());
        QCOMPARE(log.sessions.size(), 1);
        QCOMPARE(log.sessions.first().player, QStringLiteral("Ada"));
        // No score record: the game-mode folders stay as they were.
        QCOMPARE(QDir(m_dataRoot->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    // Progressions: the time shows where a game's does, the tempo is not
    // shown; buttons played on the instrument answer the drill.
    void progressionsTakeThePlayedButtons()
    {
        ScriptedMidiInput midi;
        midi.portList = {QStringLiteral("Accordion")};
        InstrumentInput instrument(midi, m_clock);
        InstrumentSetup setup;
        setup.port = QStringLiteral("Accordion");
        setup.bassChannel = 1;
        setup.chordChannel = 2;
        instrument.setSetup(setup);
        m_window->setInstrument(&instrument);

        chooseMode(GameMode::Count + 1);
        QCOMPARE(m_window->practiceDrill(), m_progressions.get());
        QCOMPARE(child<QComboBox>("CmbPracticeItem")->itemText(2), QStringLiteral("i\u2013iv\u2013V7\u2013i"));
        QVERIFY(!child<QSpinBox>("SpinTempo")->isVisible());
        QVERIFY(child<QLabel>("LBLTime")->isVisible());
        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(child<PracticePanel>("PracticePanel")->title(), QStringLiteral("Key of C: I\u2013IV\u2013V7\u2013I"));

        for (int note : Voicing::notesOf(29))
            midi.noteOn(1, note, m_clock.now);
        m_clock.now += setup.gatherMs;
        instrument.gatherTick();
        QCOMPARE(m_progressions->step(), 1);
        m_clock.now += 640;
        clickKey(49); // CM
        QCOMPARE(m_progressions->step(), 2);
        // From the arrival of the bass's first note.
        QCOMPARE(text("LBLTime"), QLocale().toString(0.68, 'f', 2));
        QCOMPARE(text("LblPoints"), QStringLiteral("Right first time: 2 of 2"));
        const QList<Practice::Column> columns = child<PracticePanel>("PracticePanel")->columns();
        QCOMPARE(columns[0].steps[0].state, Practice::StepState::Right);
        QCOMPARE(columns[1].steps[0].state, Practice::StepState::Now);
        QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(PracticeLog::read(m_dataRoot->path()).sessions.size(), 1);
        m_window->setInstrument(nullptr);
    }
};

QTEST_MAIN(TestWindowPractice)
#include "test_window_practice.moc"
