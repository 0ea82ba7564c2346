// The Patterns drill on the scripted answer clock: the metronome's clicks,
// a scripted player on the beat, early, late and wrong, answers played on
// the instrument, tempo rises, levels and root changes, and what a session
// leaves in the practice log.
#include "practice_fixture.h"

#include "midi/instrument_input.h"
#include "practice/practice_log.h"
#include "sound/voicing.h"
#include "support/scripted_midi_input.h"

#include <QFile>
#include <QTest>

using namespace BassLayout;
using namespace Practice;
using State = Practice::StepState;

namespace {

State shownState(const PatternDrill& drill, int position)
{
    return drill.columns().at(position).steps.first().state;
}

} // namespace

class TestPatternDrill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One bar of count-in, then the pattern: a click on every beat, handed
    // over LeadMs (and the output's latency) ahead and heard on the beat's
    // time to the count, the first beat of every bar accented.
    void clicksFallOnTheBeats_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<double>("latency");
        QTest::newRow("oom-pah at 80") << int(Pattern::OomPah) << 80 << 0.0;
        QTest::newRow("waltz at 97, device buffer") << int(Pattern::Waltz) << 97 << 11.6;
        QTest::newRow("alternating bass at 200") << int(Pattern::AlternatingBass) << 200 << 0.0;
    }
    void clicksFallOnTheBeats()
    {
        QFETCH(int, pattern);
        QFETCH(int, tempo);
        QFETCH(double, latency);
        PatternRun run(Pattern(pattern), tempo);
        run.output.latency = latency;
        const qint64 started = run.clock.now;
        run.drill.start();
        QCOMPARE(run.drill.statusText(), QStringLiteral("Count-in"));
        QCOMPARE(run.drill.logText(), QStringLiteral("Listen to one bar of clicks, then play."));
        QCOMPARE(run.drill.schedule().timeOf(0), started + PatternDrill::StartDelayMs);
        const int beats = 5 * run.bpb(); // count-in and four bars
        run.runTo(run.drill.schedule().timeOf(beats - 1));
        QCOMPARE(run.output.clicks.size(), beats);
        for (int beat = 0; beat < beats; ++beat) {
            const ClickTimes::Click& click = run.output.clicks[beat];
            const qint64 due = run.drill.schedule().timeOf(beat);
            QCOMPARE(click.accent, beat % run.bpb() == 0);
            QVERIFY2(std::abs(click.heardAt - double(due)) < 1.0,
                     qPrintable(QStringLiteral("beat %1 heard at %2, due %3").arg(beat).arg(click.heardAt).arg(due)));
            QVERIFY(due - click.handedOver <= PatternDrill::LeadMs + std::ceil(latency) + 1);
            QVERIFY(due - click.handedOver >= PatternDrill::LeadMs);
            if (beat > 0)
                QVERIFY(std::abs(double(due - run.drill.schedule().timeOf(beat - 1)) - 60000.0 / tempo) <= 1.0);
        }
    }

    // A timer that wakes late still has the click heard on the beat (the
    // delay shrinks); one that wakes after the beat has gone gives no click
    // rather than a late one.
    void lateWakeStillClicksOnTheBeat()
    {
        PatternRun run(Pattern::OomPah, 120);
        run.drill.start();
        run.runTo(run.drill.schedule().timeOf(3), 25);
        QCOMPARE(run.output.clicks.size(), 4);
        for (int beat = 0; beat < 4; ++beat)
            QCOMPARE(run.output.clicks[beat].heardAt, double(run.drill.schedule().timeOf(beat)));
        // Asleep through beat 4 and past it.
        run.clock.now = run.drill.schedule().timeOf(4) + PatternDrill::LeadMs;
        run.drill.tick();
        QCOMPARE(run.output.clicks.size(), 4);
        QCOMPARE(run.drill.nextClickBeat(), 5);
        run.runTo(run.drill.schedule().timeOf(5));
        QCOMPARE(run.output.clicks.size(), 5);
        QCOMPARE(run.output.clicks.last().heardAt, double(run.drill.schedule().timeOf(5)));
    }

    // A scripted player on the first beat, early, late and wrong.
    void judgesEachBeat_data()
    {
        QTest::addColumn<int>("offsetMs");
        QTest::addColumn<bool>("rightButton");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("points");
        QTest::newRow("on the beat") << 0 << true << int(State::Full) << 10;
        QTest::newRow("50 ms late") << 50 << true << int(State::Full) << 10;
        QTest::newRow("50 ms early") << -50 << true << int(State::Full) << 10;
        QTest::newRow("51 ms late") << 51 << true << int(State::Half) << 5;
        QTest::newRow("51 ms early") << -51 << true << int(State::Half) << 5;
        QTest::newRow("120 ms late") << 120 << true << int(State::Half) << 5;
        QTest::newRow("120 ms early") << -120 << true << int(State::Half) << 5;
        QTest::newRow("121 ms late") << 121 << true << int(State::Missed) << 0;
        QTest::newRow("121 ms early") << -121 << true << int(State::Missed) << 0;
        QTest::newRow("wrong, on the beat") << 0 << false << int(State::Missed) << 0;
    }
    void judgesEachBeat()
    {
        QFETCH(int, offsetMs);
        QFETCH(bool, rightButton);
        QFETCH(int, state);
        QFETCH(int, points);
        PatternRun run;
        run.drill.start();
        // The chord is a wrong answer on the bass's beat: the same column, another row.
        run.clickAt(0, offsetMs, rightButton ? -1 : run.asked(1).first());
        run.closeBeat(0);
        QCOMPARE(int(shownState(run.drill, 0)), state);
        QCOMPARE(shownState(run.drill, 1), State::Waiting);
        run.drill.stop();
        QCOMPARE(run.drill.points(), points);
        const PracticeLog::Result result = run.drill.session().results.value(0);
        QCOMPARE(result.item, QStringLiteral("oom-pah"));
        QCOMPARE(result.key, QStringLiteral("C"));
        QCOMPARE(result.steps, 1);
        QCOMPARE(result.right, state == int(State::Missed) ? 0 : 1);
        QCOMPARE(result.full, state == int(State::Full) ? 1 : 0);
        QCOMPARE(result.timesMs, state == int(State::Missed) ? QList<int>() : QList<int>{offsetMs});
    }

    // Every beat of a bar judged in turn, the panel showing each.
    void aBarOfAnswers()
    {
        PatternRun run(Pattern::AlternatingBass, 100);
        run.drill.start();
        QCOMPARE(run.drill.title(), QStringLiteral("C: alternating bass"));
        QCOMPARE(run.drill.columns().size(), 4);
        QCOMPARE(run.drill.columns()[2].steps.first().name, QStringLiteral("E / G"));
        QCOMPARE(run.drill.columns()[2].steps.first().finger, 4);
        run.clickAt(0, 10);
        run.clickAt(1, -70);
        run.clickAt(2, 0, buttonAt(Bass, HomeKeyColumn + 1)); // the fifth, G
        run.clickAt(3, 0, buttonAt(Minor, HomeKeyColumn));   // Cm for CM
        run.closeBeat(3);
        QCOMPARE(shownState(run.drill, 0), State::Full);
        QCOMPARE(shownState(run.drill, 1), State::Half);
        QCOMPARE(shownState(run.drill, 2), State::Full);
        QCOMPARE(shownState(run.drill, 3), State::Missed);
        QCOMPARE(run.drill.points(), 25);
        QCOMPARE(run.drill.pointsText(), QStringLiteral("Points: 25"));
        QCOMPARE(run.drill.logText(), QStringLiteral("Beat 4 is CM"));
    }

    // Clicks in the count-in are not judged: the pattern starts after it.
    // Without sound the player is told to follow the panel.
    void theCountInIsNotJudged()
    {
        PatternRun run;
        run.output.audible = false;
        run.drill.start();
        QCOMPARE(run.drill.logText(), QStringLiteral("No sound here: the gold box shows the beat."));
        run.runTo(run.drill.schedule().timeOf(1));
        run.drill.clickButton(buttonAt(Bass, HomeKeyColumn));
        QCOMPARE(run.drill.logText(), QStringLiteral("Wait for the count-in: the pattern starts with the next bar."));
        run.clickAt(0, 0);
        run.closeBeat(0);
        QCOMPARE(shownState(run.drill, 0), State::Full);
    }

    // Played on the instrument: the gathered chord reaches the drill after
    // its notes, and is judged by the arrival of its first note.
    void playedAnswersAreJudgedByArrival_data()
    {
        QTest::addColumn<int>("firstNoteMs");
        QTest::addColumn<int>("state");
        QTest::newRow("30 ms late, known 70 ms late") << 30 << int(State::Full);
        QTest::newRow("110 ms late, known 150 ms late") << 110 << int(State::Half);
        QTest::newRow("40 ms early") << -40 << int(State::Full);
    }
    void playedAnswersAreJudgedByArrival()
    {
        QFETCH(int, firstNoteMs);
        QFETCH(int, state);
        constexpr int Gather = 40;
        PatternRun run;
        ScriptedMidiInput midi;
        midi.portList = {QStringLiteral("Accordion")};
        InstrumentInput instrument(midi, run.clock);
        InstrumentSetup setup;
        setup.port = QStringLiteral("Accordion");
        setup.bassChannel = 1;
        setup.chordChannel = 2;
        setup.gatherMs = Gather;
        instrument.setSetup(setup);
        QObject::connect(&instrument, &InstrumentInput::soundPlayed, &run.drill, &PatternDrill::answerBySound);
        run.drill.setLateArrivalMs(Gather + 60);

        run.drill.start();
        run.playBeats(0, 1);
        // Beat 1 asks CM: played an octave up, inverted, notes 5 ms apart.
        const qint64 first = run.beatTime(1) + firstNoteMs;
        run.runTo(first);
        const QList<int> notes = Voicing::notesOf(buttonAt(Major, HomeKeyColumn));
        for (int k = 0; k < notes.size(); ++k)
            midi.noteOn(2, notes[(k + 1) % notes.size()] + 12, first + 5 * k);
        run.runTo(first + Gather);
        instrument.gatherTick();
        run.closeBeat(1);
        QCOMPARE(int(shownState(run.drill, 1)), state);
        run.drill.stop();
        QCOMPARE(run.drill.session().results.value(0).timesMs.value(1), firstNoteMs);
    }

    // Two clean bars in a row raise the tempo by 4 from the next bar still
    // to be clicked; the beats before keep their times. A bar not clean
    // starts the count again.
    void cleanBarsRaiseTheTempo()
    {
        PatternRun run(Pattern::OomPah, 80);
        run.drill.start();
        const qint64 bar1Beat = run.beatTime(3);
        QList<int> tempoAfterBar;
        for (int bar = 0; bar < 5; ++bar) {
            const int first = 2 * bar;
            run.clickAt(first, 0);
            run.clickAt(first + 1, bar == 2 ? 80 : -20); // bar 2: half marks
            run.closeBeat(first + 1);
            tempoAfterBar.append(run.drill.tempo());
            if (bar == 0)
                QCOMPARE(run.beatTime(3), bar1Beat);
        }
        QCOMPARE(tempoAfterBar, (QList<int>{80, 84, 84, 84, 88}));
        QCOMPARE(run.drill.logText(), QStringLiteral("Two clean bars: tempo 88"));
        // The new tempo from a downbeat: 60000 / 84 ms between the beats of bar 2.
        QCOMPARE(run.beatTime(5) - run.beatTime(4), qint64(714));
        QCOMPARE(run.beatTime(3) - run.beatTime(2), qint64(750));
        QCOMPARE(run.drill.schedule().bpmAt(run.bpb() + 10), 88);
        run.drill.stop();
        QCOMPARE(run.drill.session().tempoFrom, 80);
        QCOMPARE(run.drill.session().tempoTo, 88);
    }

    // The player's own tempo starts on the next bar not yet clicked.
    void theTempoChangesWithABar()
    {
        PatternRun run(Pattern::Waltz, 80);
        run.drill.start();
        run.clickAt(0, 0); // beat 0 of bar 0 clicked, beat 1 not yet
        const qint64 beat1 = run.beatTime(1), beat3 = run.beatTime(3);
        run.drill.setTempo(120);
        QCOMPARE(run.drill.tempo(), 120);
        QCOMPARE(run.beatTime(1), beat1);
        QCOMPARE(run.beatTime(3), beat3);
        QCOMPARE(run.beatTime(4) - run.beatTime(3), qint64(500));
        run.drill.setTempo(500);
        QCOMPARE(run.drill.tempo(), PatternDrill::MaxTempo);
        run.drill.setTempo(1);
        QCOMPARE(run.drill.tempo(), PatternDrill::MinTempo);
    }

    // Eight clean bars reach level 2: from then the root moves every four
    // bars toward the flats (C, F, Bb); eight more reach level 3, toward the
    // sharps. The next root is told during the bar before it.
    void levelsMoveTheRootRoundTheCircle()
    {
        PatternRun run(Pattern::OomPah, 60);
        run.drill.start();
        QStringList titles;
        QString statusBeforeF;
        for (int bar = 0; bar < 28; ++bar) {
            run.playBeats(2 * bar, 2 * bar + 2);
            titles.append(run.drill.title());
            if (bar == 11)
                statusBeforeF = run.drill.statusText();
            run.closeBeat(2 * bar + 1);
            if (bar == 7)
                QCOMPARE(run.drill.logText(), QStringLiteral("Level 2: the root moves every four bars, toward the flats"));
        }
        QCOMPARE(run.drill.level(), 3);
        QStringList roots;
        for (int bar = 0; bar < 28; ++bar)
            roots.append(keyName(run.drill.rootOfBar(bar)));
        const QStringList expected = QStringList(12, QStringLiteral("C")) + QStringList(4, QStringLiteral("F"))
                                     + QStringList(4, QStringLiteral("Bb")) + QStringList(4, QStringLiteral("F"))
                                     + QStringList(4, QStringLiteral("C"));
        QCOMPARE(roots, expected);
        QCOMPARE(titles[12], QStringLiteral("F: 2/4 oom-pah"));
        QCOMPARE(titles[16], QStringLiteral("Bb: 2/4 oom-pah"));
        QCOMPARE(statusBeforeF, QStringLiteral("Level 2 \u00b7 bar 12 \u00b7 next: F"));
        run.drill.stop();
        QStringList keys;
        for (const PracticeLog::Result& r : run.drill.session().results)
            keys.append(r.key + QLatin1Char(' ') + QString::number(r.steps));
        QCOMPARE(keys, (QStringList{QStringLiteral("C 32"), QStringLiteral("F 16"), QStringLiteral("Bb 8")}));
        QCOMPARE(run.drill.session().level, 3);
    }

    // Four bars with nothing played end the session; they are not kept as
    // practice. A session with nothing played leaves no line in the log.
    void silenceEndsTheSession()
    {
        PatternRun run;
        run.drill.start();
        run.playBeats(0, 4);
        run.closeBeat(3 + 2 * PatternDrill::SilentBarsToStop);
        QVERIFY(!run.drill.running());
        QVERIFY(!run.drill.beatTimer().isActive());
        QCOMPARE(run.drill.logText(), QStringLiteral("Stopped: nothing played for 4 bars."));
        QCOMPARE(run.drill.session().results.size(), 1);
        QCOMPARE(run.drill.session().results.first().steps, 4);
        QCOMPARE(PracticeLog::read(run.dataRoot.path()).sessions.size(), 1);

        PatternRun idle;
        idle.drill.start();
        idle.runTo(idle.beatTime(2 * PatternDrill::SilentBarsToStop + 2));
        QVERIFY(!idle.drill.running());
        QVERIFY(!QFile::exists(PracticeLog::filePath(idle.dataRoot.path())));
    }

    // Stop adds the session to the practice log: the bars played, the beats
    // of the bar begun that were judged, the tempo and the level.
    void stopWritesTheSession()
    {
        PatternRun run(Pattern::Waltz, 90);
        run.wallClock.time = QDateTime(QDate(2026, 4, 1), QTime(9, 30, 0));
        run.drill.start();
        run.playBeats(0, 7, 30);
        run.closeBeat(6);
        run.drill.stop();
        QVERIFY(!run.drill.beatTimer().isActive());
        const PracticeLog::Session& session = run.drill.session();
        QCOMPARE(session.drill, QStringLiteral("Patterns"));
        QCOMPARE(session.player, QStringLiteral("Ada"));
        QCOMPARE(session.started, run.wallClock.time);
        QCOMPARE(session.results.size(), 1);
        QCOMPARE(session.results.first().steps, 7);
        QCOMPARE(session.results.first().right, 7);
        QCOMPARE(session.results.first().full, 7);
        QCOMPARE(session.results.first().timesMs, QList<int>(7, 30));
        const PracticeLog::Reading reading = PracticeLog::read(run.dataRoot.path());
        QCOMPARE(reading.sessions, QList<PracticeLog::Session>{session});
        QVERIFY(run.drill.logError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPatternDrill)
#include "test_pattern_drill.moc"
