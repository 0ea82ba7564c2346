// The instrument input on a scripted MIDI input: ports, gestures and their
// timing, unplugging, learning, the hand-over from a device's thread and the
// remembered setup.
#include "midi/instrument_input.h"
#include "support/scripted_midi_input.h"
#include "support/scripted_seams.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

const QString Accordion = QStringLiteral("Roland FR-4x:MIDI 1");
constexpr int Bass = 1;
constexpr int Chords = 2;

} // namespace

class TestInstrumentInput : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock clock; // counts are milliseconds
    std::unique_ptr<ScriptedMidiInput> midi;
    std::unique_ptr<InstrumentInput> input;

    void openAccordion()
    {
        midi->portList = {QStringLiteral("Midi Through:Port-0"), Accordion};
        InstrumentSetup setup;
        setup.port = Accordion;
        setup.bassChannel = Bass;
        setup.chordChannel = Chords;
        input->setSetup(setup);
    }
    // Notes on one channel from now on, `spread` counts apart.
    void play(int channel, const QList<int>& notes, qint64 spread = 3)
    {
        qint64 at = clock.now;
        for (int note : notes) {
            midi->noteOn(channel, note, at);
            at += spread;
        }
    }
    void waitOutWindow()
    {
        clock.now += input->setup().gatherMs;
        input->gatherTick();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        midi = std::make_unique<ScriptedMidiInput>();
        input = std::make_unique<InstrumentInput>(*midi, clock);
    }
    void cleanup()
    {
        input.reset();
        midi.reset();
    }

    void withoutADeviceNothingHappens()
    {
        QSignalSpy lost(input.get(), &InstrumentInput::instrumentLost);
        QSignalSpy ports(input.get(), &InstrumentInput::portsChanged);
        input->setSetup(InstrumentSetup());
        input->lookAtPorts();
        QCOMPARE(input->connection(), InstrumentInput::Connection::None);
        QVERIFY(input->ports().isEmpty());
        QCOMPARE(lost.count(), 0);
        QCOMPARE(ports.count(), 0);
        QCOMPARE(midi->openCount, 0);
    }

    void chosenInputOpensWhenItAppears()
    {
        InstrumentSetup setup;
        setup.port = Accordion;
        input->setSetup(setup);
        QCOMPARE(input->connection(), InstrumentInput::Connection::Waiting);
        QSignalSpy ports(input.get(), &InstrumentInput::portsChanged);
        QSignalSpy connection(input.get(), &InstrumentInput::connectionChanged);
        midi->portList = {Accordion};
        input->lookAtPorts();
        QCOMPARE(ports.count(), 1);
        QCOMPARE(input->ports(), QStringList{Accordion});
        QCOMPARE(connection.count(), 1);
        QCOMPARE(input->connection(), InstrumentInput::Connection::Open);
        QCOMPARE(midi->opened, Accordion);
        input->lookAtPorts(); // nothing new
        QCOMPARE(ports.count(), 1);
        QCOMPARE(midi->openCount, 1);
        QVERIFY(input->portTimer().isActive());
        QCOMPARE(input->portTimer().interval(), InstrumentInput::PortLookMs);
    }

    void choosingNoneCloses()
    {
        openAccordion();
        QCOMPARE(input->connection(), InstrumentInput::Connection::Open);
        input->choosePort(QString());
        QCOMPARE(input->connection(), InstrumentInput::Connection::None);
        QVERIFY(midi->opened.isEmpty());
        input->lookAtPorts();
        QVERIFY(midi->opened.isEmpty()); // not reopened behind the player's back
    }

    // The answer time is the first note's arrival, not the window's end.
    void chordIsOneSoundTimedByItsFirstNote()
    {
        openAccordion();
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        QSignalSpy heard(input.get(), &InstrumentInput::gestureHeard);
        const qint64 first = clock.now;
        play(Chords, {64, 60, 67}, 7);
        QVERIFY(input->gatherTimer().isActive());
        QCOMPARE(input->gatherTimer().interval(), 40);
        clock.now = first + 39;
        input->gatherTick();
        QCOMPARE(played.count(), 0);
        QCOMPARE(input->gatherTimer().interval(), 1); // the rest of the window
        clock.now = first + 40;
        input->gatherTick();
        QCOMPARE(played.count(), 1);
        const auto answer = played.first().first().value<SoundAnswer>();
        QCOMPARE(answer.arrival, first);
        QCOMPARE(answer.sound, ButtonSounds::soundOfName(QStringLiteral("CM")));
        QCOMPARE(heard.count(), 1);
        QVERIFY(!input->gatherTimer().isActive());
    }

    void windowIsTheSetupsWindow()
    {
        openAccordion();
        input->setGatherMs(15);
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        play(Bass, {36});
        QCOMPARE(input->gatherTimer().interval(), 15);
        clock.now += 15;
        input->gatherTick();
        QCOMPARE(played.count(), 1);
        input->setGatherMs(100000);
        QCOMPARE(input->setup().gatherMs, InstrumentSetup::MaxGatherMs);
    }

    // The window's end comes from the gathering timer itself.
    void gatherTimerEndsTheGesture()
    {
        openAccordion();
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        play(Bass, {43});
        clock.now += 40; // read when the timer fires, some 40 ms from now
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 1, 2000); // waits for the gathering timer
        QCOMPARE(played.first().first().value<SoundAnswer>().sound, PitchClassSet().with(7));
    }

    void notesThatFitNoButtonAreHeardOnly()
    {
        openAccordion();
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        QSignalSpy heard(input.get(), &InstrumentInput::gestureHeard);
        play(0, {72});          // treble side
        play(Chords, {60, 61}); // cluster
        waitOutWindow();
        QCOMPARE(played.count(), 0);
        QCOMPARE(heard.count(), 2);
        for (const QList<QVariant>& signal : heard)
            QVERIFY(signal.at(1).value<PitchClassSet>().isEmpty());
    }

    // Note-offs play no part: a note never released holds nothing back, and
    // a note-on with velocity 0 is a note-off.
    void stuckNotesNeverBlock()
    {
        openAccordion();
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        play(Chords, {60, 64, 67}); // never released
        waitOutWindow();
        clock.now += 200;
        midi->noteOn(Chords, 60, clock.now, 0);
        midi->noteOff(Chords, 64, clock.now);
        QVERIFY(!input->gatherTimer().isActive());
        play(Chords, {60, 64, 67}); // again, still without note-offs
        waitOutWindow();
        play(Bass, {36});
        waitOutWindow();
        QCOMPARE(played.count(), 3);
    }

    void unplugIsSaidOnceAndReplugReopens()
    {
        openAccordion();
        QSignalSpy lost(input.get(), &InstrumentInput::instrumentLost);
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        play(Bass, {36}); // begun, not ended when the device goes
        midi->unplug(Accordion);
        input->lookAtPorts();
        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.first().first().toString(), Accordion);
        QCOMPARE(input->connection(), InstrumentInput::Connection::Waiting);
        input->lookAtPorts();
        input->lookAtPorts();
        QCOMPARE(lost.count(), 1);
        waitOutWindow();
        QCOMPARE(played.count(), 0);

        midi->portList.append(Accordion);
        input->lookAtPorts();
        QCOMPARE(input->connection(), InstrumentInput::Connection::Open);
        QCOMPARE(midi->openCount, 2);
        play(Bass, {36});
        waitOutWindow();
        QCOMPARE(played.count(), 1);
        midi->unplug(Accordion);
        input->lookAtPorts();
        QCOMPARE(lost.count(), 2); // a second unplug is said again
    }

    void learnFindsChannelsAndOctave_data()
    {
        QTest::addColumn<int>("bassChannel");
        QTest::addColumn<QList<int>>("bassNotes");
        QTest::addColumn<int>("chordChannel");
        QTest::addColumn<QList<int>>("chordNotes");
        QTest::addColumn<int>("octaveOffset");
        QTest::newRow("game's octaves") << 3 << QList<int>{36} << 4 << QList<int>{48, 52, 55} << 0;
        QTest::newRow("an octave up, chord inverted")
            << 0 << QList<int>{48} << 1 << QList<int>{55, 60, 64} << 1;
        QTest::newRow("doubled bass, as the game sounds it") << 9 << QList<int>{24, 36} << 10 << QList<int>{64, 67, 72} << 0;
        QTest::newRow("doubled bass, an octave down") << 9 << QList<int>{12, 24} << 10 << QList<int>{64, 67, 72} << -1;
        QTest::newRow("one channel for both") << 5 << QList<int>{60} << 5 << QList<int>{72, 76, 79} << 2;
    }
    void learnFindsChannelsAndOctave()
    {
        QFETCH(int, bassChannel);
        QFETCH(QList<int>, bassNotes);
        QFETCH(int, chordChannel);
        QFETCH(QList<int>, chordNotes);
        QFETCH(int, octaveOffset);
        openAccordion();
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        QSignalSpy setupChanged(input.get(), &InstrumentInput::setupChanged);
        input->startLearn();
        QVERIFY(input->learning());
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::BassC);
        play(bassChannel, bassNotes);
        waitOutWindow();
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::ChordCMajor);
        QCOMPARE(input->learn().bassChannel(), bassChannel);
        play(chordChannel, chordNotes);
        waitOutWindow();
        QVERIFY(!input->learning());
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::Done);
        QCOMPARE(input->learn().octaveOffset(), octaveOffset);
        QCOMPARE(input->setup().bassChannel, bassChannel);
        QCOMPARE(input->setup().chordChannel, chordChannel);
        QCOMPARE(input->setup().port, Accordion);
        QCOMPARE(setupChanged.count(), 1);
        QCOMPARE(played.count(), 0); // learning answers nothing

        play(chordChannel, chordNotes); // now it answers
        waitOutWindow();
        QCOMPARE(played.count(), 1);
    }

    void learnAsksAgainForAnyOtherButton()
    {
        openAccordion();
        QSignalSpy changed(input.get(), &InstrumentInput::learnChanged);
        input->startLearn();
        play(7, {43}); // G
        waitOutWindow();
        QCOMPARE(input->lastVerdict(), InstrumentLearn::Verdict::NotC);
        QCOMPARE(input->learn().refused(), PitchClassSet().with(7));
        play(8, {48, 52, 55}); // a chord is no bass C either
        waitOutWindow();
        QCOMPARE(input->lastVerdict(), InstrumentLearn::Verdict::NotC);
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::BassC);
        play(7, {36});
        waitOutWindow();
        QCOMPARE(input->lastVerdict(), InstrumentLearn::Verdict::Taken);
        play(8, {48, 51, 55}); // C minor
        waitOutWindow();
        QCOMPARE(input->lastVerdict(), InstrumentLearn::Verdict::NotCMajor);
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::ChordCMajor);
        play(8, {48, 52, 55});
        waitOutWindow();
        QCOMPARE(input->learn().step(), InstrumentLearn::Step::Done);
        QCOMPARE(input->setup().bassChannel, 7);
        QCOMPARE(input->setup().chordChannel, 8);
        QCOMPARE(changed.count(), 1 + 5);
    }

    void stoppedLearnChangesNothing()
    {
        openAccordion();
        input->startLearn();
        play(7, {36});
        waitOutWindow();
        input->stopLearn();
        QVERIFY(!input->learning());
        QCOMPARE(input->setup().bassChannel, Bass);
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        play(Bass, {36});
        waitOutWindow();
        QCOMPARE(played.count(), 1);
    }

    // What a device's thread hands over is taken on the input's own thread.
    void messagesFromADeviceThreadArriveOnThisThread()
    {
        openAccordion();
        QThread* taken = nullptr;
        connect(midi.get(), &MidiInput::messageArrived, this, [&] { taken = QThread::currentThread(); });
        QSignalSpy played(input.get(), &InstrumentInput::soundPlayed);
        midi->playFromAnotherThread(Bass, 38, clock.now);
        QVERIFY(taken == nullptr); // queued, not run on the device's thread
        QTRY_VERIFY_WITH_TIMEOUT(taken != nullptr, 2000); // waits for the queued hand-over
        QCOMPARE(taken, QThread::currentThread());
        waitOutWindow();
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.first().first().value<SoundAnswer>().sound, PitchClassSet().with(2));
    }

    void setupIsRemembered()
    {
        QSettings().remove(QStringLiteral("instrument"));
        QCOMPARE(loadInstrumentSetup(), InstrumentSetup());
        InstrumentSetup setup;
        setup.port = Accordion;
        setup.bassChannel = 15;
        setup.chordChannel = 0;
        setup.gatherMs = 25;
        rememberInstrumentSetup(setup);
        QCOMPARE(loadInstrumentSetup(), setup);
        QSettings().setValue(QStringLiteral("instrument/bassChannel"), 17);
        QSettings().setValue(QStringLiteral("instrument/gatherMs"), QStringLiteral("soon"));
        const InstrumentSetup loaded = loadInstrumentSetup();
        QCOMPARE(loaded.bassChannel, InstrumentSetup().bassChannel);
        QCOMPARE(loaded.gatherMs, InstrumentSetup::DefaultGatherMs);
        QCOMPARE(loaded.chordChannel, 0);
        QSettings().remove(QStringLiteral("instrument"));
    }
};

QTEST_GUILESS_MAIN(TestInstrumentInput)
#include "test_instrument_input.moc"
