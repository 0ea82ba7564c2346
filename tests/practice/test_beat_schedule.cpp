// The beat schedule: every beat's time from the start and the beat number,
// so that nothing drifts, and tempo changes that leave earlier beats alone.
#include "practice/beat_schedule.h"

#include <QTest>

class TestBeatSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On a nanosecond clock a beat at 7 bpm after an hour is where exact
    // arithmetic puts it, to the count: the times are not summed intervals
    // (which would carry 60e9/7's rounding into every beat).
    void timesComeFromTheStart_data()
    {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("beat");
        for (int bpm : {40, 77, 120, 199, 200}) {
            for (int beat : {0, 1, 3, 1000, 40000})
                QTest::addRow("%d bpm, beat %d", bpm, beat) << bpm << beat;
        }
    }
    void timesComeFromTheStart()
    {
        QFETCH(int, bpm);
        QFETCH(int, beat);
        constexpr qint64 Start = 123'456'789;
        constexpr qint64 Frequency = 1'000'000'000;
        BeatSchedule schedule;
        schedule.start(Start, Frequency, bpm);
        // beat * 60e9 / bpm, rounded half up, in whole counts
        const qint64 exact = (qint64(beat) * 60 * Frequency * 2 + bpm) / (2 * bpm);
        QCOMPARE(schedule.timeOf(beat), Start + exact);
        QCOMPARE(schedule.nearestBeat(schedule.timeOf(beat)), beat);
    }

    void nearestBeatRoundsToTheCloser()
    {
        BeatSchedule schedule;
        schedule.start(10'000, 1000, 120); // a beat every 500 counts
        QCOMPARE(schedule.nearestBeat(0), 0);
        QCOMPARE(schedule.nearestBeat(10'249), 0);
        QCOMPARE(schedule.nearestBeat(10'251), 1);
        QCOMPARE(schedule.nearestBeat(11'740), 3);
        QCOMPARE(schedule.nearestBeat(12'240), 4);
        QCOMPARE(schedule.nearestBeat(12'260), 5);
    }

    // A new tempo from beat 8: beats before keep their times, beat 8 its own,
    // later beats follow the new tempo from there. A second change at the
    // same beat replaces the first; an earlier one drops what came after.
    void tempoChangesAtABeat()
    {
        BeatSchedule schedule;
        schedule.start(0, 1000, 60);
        QCOMPARE(schedule.timeOf(8), 8000);
        schedule.changeTempo(8, 120);
        QCOMPARE(schedule.timeOf(7), 7000);
        QCOMPARE(schedule.timeOf(8), 8000);
        QCOMPARE(schedule.timeOf(10), 9000);
        QCOMPARE(schedule.bpmAt(7), 60);
        QCOMPARE(schedule.bpmAt(9), 120);
        QCOMPARE(schedule.nearestBeat(8600), 9);
        QCOMPARE(schedule.nearestBeat(7400), 7);

        schedule.changeTempo(8, 100);
        QCOMPARE(schedule.timeOf(13), 8000 + 3000);
        schedule.changeTempo(12, 200);
        QCOMPARE(schedule.timeOf(12), 8000 + 2400);
        QCOMPARE(schedule.timeOf(14), 8000 + 2400 + 600);
        schedule.changeTempo(4, 60);
        QCOMPARE(schedule.bpmAt(20), 60);
        QCOMPARE(schedule.timeOf(20), 20'000);
    }
};

QTEST_GUILESS_MAIN(TestBeatSchedule)
#include "test_beat_schedule.moc"
