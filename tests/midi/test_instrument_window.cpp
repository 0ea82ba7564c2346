// The Instrument window and the instrument in the main window: the menu
// entry, the input list, channels, Learn, the monitor, and an instrument
// unplugged in the middle of a game.
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "drill/points.h"
#include "keyboard/keyboard_button.h"
#include "midi/bass_monitor.h"
#include "midi/instrument_input.h"
#include "midi/instrument_window.h"
#include "support/scripted_midi_input.h"
#include "support/scripted_seams.h"
#include "support/secondary_window_checks.h"
#include "window_kit/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace SecondaryWindowChecks;

namespace {

const QString Accordion = QStringLiteral("Accordion:MIDI 1");

} // namespace

class TestInstrumentWindow : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<GameEngine> m_engine;
    std::unique_ptr<ScriptedMidiInput> m_midi;
    std::unique_ptr<InstrumentInput> m_instrument;
    std::unique_ptr<MainWindow> m_main;

    void plugIn()
    {
        m_midi->portList = {QStringLiteral("Midi Through:Port-0"), Accordion};
        m_instrument->lookAtPorts();
    }
    void play(int channel, const QList<int>& notes)
    {
        for (int note : notes)
            m_midi->noteOn(channel, note, m_clock.now);
        m_clock.now += m_instrument->setup().gatherMs;
        m_instrument->gatherTick();
    }
    InstrumentWindow* openWindow()
    {
        m_main->show();
        QTest::mouseClick(m_main->findChild<QLabel*>(QStringLiteral("LBLMenu_5")), Qt::LeftButton);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("Instrument") && w->isVisible())
                return qobject_cast<InstrumentWindow*>(w);
        }
        return nullptr;
    }
    template <typename T>
    static T* child(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    static QString text(QWidget* window, const char* label) { return child<QLabel>(window, label)->text(); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().remove(QStringLiteral("instrument"));
        m_dataRoot = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        m_midi = std::make_unique<ScriptedMidiInput>();
        m_instrument = std::make_unique<InstrumentInput>(*m_midi, m_clock);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        options.playerName = QStringLiteral("Ada");
        m_main = std::make_unique<MainWindow>(*m_engine, options);
        m_main->setInstrument(m_instrument.get());
    }
    void cleanup()
    {
        m_main.reset();
        processDeletes();
        m_instrument.reset();
        m_midi.reset();
        m_engine.reset();
        QSettings().remove(QStringLiteral("instrument"));
    }

    void menuEntrySitsBesideTheOthers()
    {
        auto* caption = m_main->findChild<QLabel*>(QStringLiteral("LBLMenu_5"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Instrument"));
        QCOMPARE(caption->geometry(), Twips::toPixels(12870, 1530, 2130, 285));
        QCOMPARE(m_main->findChild<QLabel*>(QStringLiteral("MenuButton_5"))->geometry(),
                 Twips::toPixels(12375, 1395, 450, 480));
    }

    void closingGivesTheMainWindowBack_data()
    {
        QTest::addColumn<Way>("way");
        for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape, Way::Deleted})
            QTest::newRow(wayName(way)) << way;
    }
    void closingGivesTheMainWindowBack()
    {
        QFETCH(Way, way);
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        QVERIFY(!m_main->isEnabled());
        QPointer<QWidget> guard(window);
        QVERIFY(closeWindow(window, way, QStringLiteral("Close")));
        processDeletes();
        QVERIFY(guard.isNull());
        QVERIFY(m_main->isEnabled());
    }

    void inputListFollowsDevices()
    {
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        auto* port = child<QComboBox>(window, "Port");
        QCOMPARE(port->count(), 1);
        QCOMPARE(port->currentText(), QStringLiteral("(none)"));
        QVERIFY(text(window, "PortStatus").startsWith(QStringLiteral("No MIDI input found")));
        QVERIFY(!child<QPushButton>(window, "Learn")->isEnabled());

        plugIn();
        QCOMPARE(port->count(), 3);
        QCOMPARE(port->itemText(2), Accordion);
        QCOMPARE(text(window, "PortStatus"), QStringLiteral("Choose the input your instrument is connected to."));
        Q_EMIT port->activated(2);
        QCOMPARE(m_midi->opened, Accordion);
        QVERIFY(text(window, "PortStatus").startsWith(QStringLiteral("Connected.")));
        QVERIFY(child<QPushButton>(window, "Learn")->isEnabled());
        QCOMPARE(loadInstrumentSetup().port, Accordion);

        m_midi->unplug(Accordion);
        m_instrument->lookAtPorts();
        QCOMPARE(port->currentText(), QStringLiteral("%1 (not plugged in)").arg(Accordion));
        QCOMPARE(text(window, "PortStatus"),
                 QStringLiteral("%1 is not plugged in. It opens as soon as it appears.").arg(Accordion));
        QVERIFY(!child<QPushButton>(window, "Learn")->isEnabled());

        Q_EMIT port->activated(0);
        QVERIFY(m_instrument->setup().port.isEmpty());
        QCOMPARE(port->count(), 2);
    }

    void channelsAndWindowAreKept()
    {
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        child<QSpinBox>(window, "BassChannel")->setValue(5);
        child<QSpinBox>(window, "ChordChannel")->setValue(6);
        child<QSpinBox>(window, "GatherWindow")->setValue(25);
        QCOMPARE(m_instrument->setup().bassChannel, 4);
        QCOMPARE(m_instrument->setup().chordChannel, 5);
        QCOMPARE(m_instrument->setup().gatherMs, 25);
        const InstrumentSetup remembered = loadInstrumentSetup();
        QCOMPARE(remembered.bassChannel, 4);
        QCOMPARE(remembered.chordChannel, 5);
        QCOMPARE(remembered.gatherMs, 25);
    }

    void learnStepByStep()
    {
        plugIn();
        m_instrument->choosePort(Accordion);
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        auto* learn = child<QPushButton>(window, "Learn");
        QTest::mouseClick(learn, Qt::LeftButton);
        QCOMPARE(learn->text(), QStringLiteral("Stop"));
        QCOMPARE(text(window, "LearnText"), QStringLiteral("Press the C bass button."));
        play(3, {43});
        QCOMPARE(text(window, "LearnText"), QStringLiteral("That was G, not a C. Press the C bass button."));
        play(3, {48});
        QCOMPARE(text(window, "LearnText"),
                 QStringLiteral("Bass buttons found on channel 4. Now press the C major button."));
        play(4, {60, 63, 67});
        QCOMPARE(text(window, "LearnText"), QStringLiteral("That was Cm, not C major. Press the C major button."));
        play(4, {55, 60, 64});
        QCOMPARE(learn->text(), QStringLiteral("Learn"));
        QCOMPARE(text(window, "LearnText"),
                 QStringLiteral("Learned: bass on channel 4, chords on channel 5. Your C bass is C3 "
                                "(one octave above the game's); any octave answers."));
        QCOMPARE(child<QSpinBox>(window, "BassChannel")->value(), 4);
        QCOMPARE(child<QSpinBox>(window, "ChordChannel")->value(), 5);
        QCOMPARE(loadInstrumentSetup().chordChannel, 4);
    }

    void closingStopsLearning()
    {
        plugIn();
        m_instrument->choosePort(Accordion);
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        QTest::mouseClick(child<QPushButton>(window, "Learn"), Qt::LeftButton);
        QVERIFY(m_instrument->learning());
        window->close();
        processDeletes();
        QVERIFY(!m_instrument->learning());
    }

    void monitorLightsWhatTheGameUnderstood()
    {
        plugIn();
        m_instrument->choosePort(Accordion);
        InstrumentWindow* window = openWindow();
        QVERIFY(window);
        const int bass = m_instrument->setup().bassChannel;
        const int chords = m_instrument->setup().chordChannel;
        play(chords, {67, 72, 76}); // C major, inverted
        QCOMPARE(text(window, "Heard"), QStringLiteral("CM"));
        QCOMPARE(text(window, "HeardNotes"), QStringLiteral("channel %1: G4 C5 E5").arg(chords + 1));
        QVERIFY(window->monitor()->isLit(49));
        QVERIFY(!window->monitor()->isLit(29));
        play(bass, {42});
        QCOMPARE(text(window, "Heard"), QStringLiteral("F# / Gb"));
        QVERIFY(window->monitor()->isLit(11)); // counterbass F#, nearest home
        play(0, {72}); // the treble side
        QCOMPARE(text(window, "Heard"), QStringLiteral("not a bass button"));
        QCOMPARE(text(window, "HeardNotes"), QStringLiteral("channel 1: C5"));
    }

    // The game plays on with the mouse and the message line says so, once.
    void unpluggedInTheMiddleOfAGame()
    {
        plugIn();
        m_instrument->choosePort(Accordion);
        m_main->show();
        m_engine->chooseGameMode(GameMode::Training);
        m_random.queue.append(0.5f);
        m_engine->start();
        m_random.pushButton(29);
        for (int i = 0; i < 100; ++i)
            m_engine->clockTick();
        QCOMPARE(m_engine->AskedName(), QStringLiteral("C"));
        play(m_instrument->setup().bassChannel, {36});
        QCOMPARE(m_engine->AskedName(), QStringLiteral("OK"));
        m_random.pushButton(30);
        m_engine->clockTick();
        QCOMPARE(m_engine->AskedName(), QStringLiteral("G"));

        m_midi->unplug(Accordion);
        for (int look = 0; look < 3; ++look)
            m_instrument->lookAtPorts();
        QCOMPARE(m_engine->logText().count(QStringLiteral("instrument unplugged")), 1);
        const QLabel* line = m_main->findChild<QLabel*>(QStringLiteral("LBLLog"));
        // Shown whole, or cut to the line with the whole text as its tooltip.
        QVERIFY((line->text() + line->toolTip()).contains(QStringLiteral("instrument unplugged, use the mouse")));
        QVERIFY(m_engine->gameRunning());

        m_midi->noteOn(m_instrument->setup().bassChannel, 43, m_clock.now); // nothing arrives any more
        QVERIFY(!m_instrument->gatherTimer().isActive());
        QCOMPARE(m_engine->AskedName(), QStringLiteral("G"));
        m_clock.advanceSeconds(1.0);
        QTest::mouseClick(m_main->findChild<KeyboardButton*>(QStringLiteral("Button_30")), Qt::LeftButton,
                          Qt::NoModifier, QPoint(15, 16));
        QCOMPARE(m_engine->AskedName(), QStringLiteral("OK"));
        QCOMPARE(m_engine->TotalPoints(), Points::CalculatePoints(29, 0.0) + Points::CalculatePoints(30, 1.0));
    }
};

QTEST_MAIN(TestInstrumentWindow)
#include "test_instrument_window.moc"
