// Games answered on the instrument: scripted MIDI through the input seam into
// the engine, and the records they leave.
#include "midi/instrument_input.h"
#include "sound/voicing.h"
#include "support/engine_fixture.h"
#include "support/scripted_midi_input.h"

#include <QSignalSpy>
#include <QTest>

using namespace BassLayout;

namespace {

const QString Accordion = QStringLiteral("Accordion:MIDI 1");
constexpr int BassChannel = 1;
constexpr int ChordChannel = 2;
constexpr int WindowMs = 40;

// A game engine with an instrument plugged in: what the instrument plays
// answers the engine as it does in the game.
struct InstrumentGame : EngineFixture {
    ScriptedMidiInput midi;
    InstrumentInput instrument{midi, clock};

    InstrumentGame()
    {
        midi.portList = {Accordion};
        InstrumentSetup setup;
        setup.port = Accordion;
        setup.bassChannel = BassChannel;
        setup.chordChannel = ChordChannel;
        setup.gatherMs = WindowMs;
        instrument.setSetup(setup);
        QObject::connect(&instrument, &InstrumentInput::soundPlayed, engine.get(), &GameEngine::answerBySound);
    }

    // Plays button `index` on the instrument now: its notes an octave up and
    // inverted, arriving a few counts apart; the gathering window then runs
    // out and ends the gesture.
    void play(int index)
    {
        QList<int> notes = Voicing::notesOf(index);
        const bool chord = rowOf(index) >= Major;
        if (chord)
            notes.append(notes.takeFirst() + 12);
        const qint64 first = clock.now;
        for (int k = 0; k < notes.size(); ++k)
            midi.noteOn(chord ? ChordChannel : BassChannel, notes[k] + 12, first + 5 * k);
        clock.now = first + WindowMs;
        instrument.gatherTick();
    }
};

// The in-play button nearest home carrying the name asked now.
int nearestAsked(GameEngine& e)
{
    return ButtonSounds::nearestNamed(e.AskedName(), [&](int i) { return e.buttonEnabled(i); });
}

// A bit of every row and both halves of the keyboard, "F#" and "Gb" among them.
const QList<int> Asked = {29, 35, 23, 11, 0,  52, 43, 55, 67, 86, 101, 119, 19,
                          5,  60, 75, 90, 105, 33, 26, 2,  47, 98, 110, 9};

// One whole game of `mode`, each name answered after its own delay, by
// clicks or on the instrument. Returns the record's lines.
QStringList playWholeGame(int mode, bool onInstrument)
{
    InstrumentGame g;
    g.startAndCountDown(mode, Asked.first());
    for (int round = 0; round < Asked.size(); ++round) {
        const int next = Asked[(round + 1) % Asked.size()];
        if (mode == GameMode::Knockout)
            g.random.pushButton(next); // drawn when the answer is right
        g.clock.advanceSeconds(0.4 + 0.15 * (round % 7));
        const int button = nearestAsked(g.e());
        if (onInstrument) {
            g.play(button);
            if (g.e().face(button) != pressedFace(button))
                return {QStringLiteral("round %1: button %2 not pressed").arg(round).arg(button)};
        } else {
            g.e().clickButton(button);
        }
        if (mode == GameMode::Training) {
            if (g.e().AskedName() != QStringLiteral("OK"))
                return {QStringLiteral("round %1 not answered").arg(round)};
            g.random.pushButton(next);
            g.ticks(1);
        }
    }
    for (int tick = 0; tick < 100000 && !g.e().startEnabled(); ++tick)
        g.ticks(1); // Knockout runs out of its bonus time
    if (!g.e().startEnabled())
        return {QStringLiteral("the game did not end")};
    return g.recordLines();
}

} // namespace

class TestMidiAnswers : public QObject
{
    Q_OBJECT

    std::unique_ptr<InstrumentGame> g;
    GameEngine& e() { return g->e(); }

private Q_SLOTS:
    void init() { g = std::make_unique<InstrumentGame>(); }

    // Same names, same delays: the records are line for line the same.
    void wholeGameOnTheInstrumentRecordsAsClicks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lines");
        QTest::newRow("Training") << int(GameMode::Training) << 6 + 25 + 1;
        QTest::newRow("Knockout") << int(GameMode::Knockout) << 6 + 25 + 1;
    }
    void wholeGameOnTheInstrumentRecordsAsClicks()
    {
        QFETCH(int, mode);
        QFETCH(int, lines);
        const QStringList clicked = playWholeGame(mode, false);
        const QStringList played = playWholeGame(mode, true);
        QCOMPARE(played.size(), lines);
        QCOMPARE(played, clicked);
        // Each answer's button is the one nearest home of its name.
        const QStringList added = entriesOf(played, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        for (int k = 0; k < added.size(); ++k) {
            const QStringList fields = added[k].split(QStringLiteral(" --- "));
            const int button = ButtonSounds::nearestNamed(ButtonNames[Asked[k]], [](int) { return true; });
            QCOMPARE(fields.at(2), ButtonNames[Asked[k]]);
            QCOMPARE(fields.at(3), QString::number(button));
        }
    }

    // Timed from the first note: the window's 40 counts cost nothing.
    void answerTimeIsTheFirstNotesArrival()
    {
        g->startAndCountDown(GameMode::Training, 52); // "AM"
        g->clock.advanceSeconds(1.5);
        g->play(52);
        QCOMPARE(e().TotalPoints(), Points::CalculatePoints(52, 1.5));
        QCOMPARE(e().AskedName(), QStringLiteral("OK"));
        QCOMPARE(e().chordColour(), GameEngine::ChordColour::Answered);
    }

    void spellingDoesNotMatter_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("recorded");
        QTest::newRow("Gb by the F# button") << 23 << 35 << 23;
        QTest::newRow("F# by the Gb button") << 35 << 23 << 11; // counterbass F# is nearer home
        QTest::newRow("GbM by the F#M button") << 43 << 55 << 43;
        QTest::newRow("F#M by the GbM button") << 55 << 43 << 55;
        QTest::newRow("E by the bass E") << 33 << 33 << 9;
    }
    void spellingDoesNotMatter()
    {
        QFETCH(int, asked);
        QFETCH(int, played);
        QFETCH(int, recorded);
        g->startAndCountDown(GameMode::Training, asked);
        g->clock.advanceSeconds(2.0);
        g->play(played);
        QCOMPARE(e().AskedName(), QStringLiteral("OK"));
        QCOMPARE(e().TotalPoints(), Points::CalculatePoints(recorded, 2.0));
        QCOMPARE(e().face(recorded), pressedFace(recorded));
        const QStringList added = entriesOf(g->recordLines(), QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().split(QStringLiteral(" --- ")).at(3), QString::number(recorded));
    }

    // A wrong sound is a click on a wrong button: it shows, and answers nothing.
    void wrongSoundAnswersNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Training") << int(GameMode::Training);
        QTest::newRow("Knockout") << int(GameMode::Knockout);
    }
    void wrongSoundAnswersNothing()
    {
        QFETCH(int, mode);
        g->startAndCountDown(mode, 29); // "C"
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        QSignalSpy pointer(&e(), &GameEngine::pointerHomeRequested);
        g->clock.advanceSeconds(1.0);
        g->play(30); // "G"
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().face(30), Face::Pressed);
        QCOMPARE(e().TotalPoints(), 0.0);
        QCOMPARE(pointer.count(), 1);
        QCOMPARE(sounded.count(), 0); // the instrument sounded it already
        QVERIFY(entriesOf(g->recordLines(), QStringLiteral("ADDSCORE")).isEmpty());
        g->play(29);
        QVERIFY(e().AskedName() != QStringLiteral("C"));
        QCOMPARE(entriesOf(g->recordLines(), QStringLiteral("ADDSCORE")).size(), 1);
    }

    // Outside the buttons in play a sound finds nothing to press.
    void soundOutOfPlayPressesNothing()
    {
        e().chooseDifficulty(3); // Easy: the central eight columns
        g->startAndCountDown(GameMode::Training, 29);
        g->play(42); // "BM" lies only in outer columns (every bass note is in play)
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        for (int i = 0; i < ButtonCount; ++i)
            QVERIFY(e().face(i) != Face::Pressed);
        QVERIFY(!e().releaseTimer().isActive());
    }

    // Played before the name was asked, it cannot be its answer.
    void gestureBegunBeforeTheNameIsNoAnswer()
    {
        e().chooseGameMode(GameMode::Training);
        g->random.queue.append(0.5f);
        e().start();
        g->random.pushButton(29);
        g->ticks(99);
        g->midi.noteOn(BassChannel, 48, g->clock.now); // C, a moment early
        g->clock.now += 10;
        g->ticks(1);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        g->clock.now += WindowMs;
        g->instrument.gatherTick();
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().face(29), Face::RedButtonPressed);
        g->clock.advanceSeconds(1.0);
        g->play(29);
        QCOMPARE(e().AskedName(), QStringLiteral("OK"));
    }

    void hintBlocksTheInstrumentAsItBlocksClicks()
    {
        g->startAndCountDown(GameMode::Training, 29);
        e().showHint();
        g->play(29);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().face(29), Face::RedButtonUnPressed);
    }

    void reverseTrainingKeepsItsNameChoices()
    {
        g->startAndCountDown(GameMode::ReverseTraining, 33);
        const QString before = e().logText();
        g->play(33);
        g->play(9);
        QCOMPARE(e().logText(), before);
        QCOMPARE(e().TotalPoints(), 0.0);
        QVERIFY(!e().releaseTimer().isActive());
        QVERIFY(entriesOf(g->recordLines(), QStringLiteral("ADDSCORE")).isEmpty());
    }

    // Out of a game, as a click does, a button played tells its name.
    void freePlayTellsTheName()
    {
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        g->play(55); // "F#M": "GbM" is the same chord, nearer home
        QCOMPARE(e().AskedName(), QStringLiteral("GbM"));
        QCOMPARE(e().face(43), Face::Pressed);
        QCOMPARE(sounded.count(), 0);
        QVERIFY(!e().recording());
    }
};

QTEST_GUILESS_MAIN(TestMidiAnswers)
#include "test_midi_answers.moc"
