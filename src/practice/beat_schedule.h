#pragma once

#include <QList>
#include <QtGlobal>

// When each beat of the metronome falls, in answer-clock counts. A beat's
// time is worked out from the moment its tempo began and its number, never
// by adding up intervals, so no rounding or timer lateness builds up however
// long the metronome runs. A change of tempo starts a new stretch at a given
// beat; earlier beats keep their times.
class BeatSchedule
{
public:
    // Beat 0 falls at `start`; `frequency` is the clock's counts per second.
    void start(qint64 start, qint64 frequency, int bpm);
    bool isStarted() const { return !m_stretches.isEmpty(); }

    // From beat `beat` on, `bpm` beats a minute, beat `beat` itself keeping
    // the time it had.
    void changeTempo(int beat, int bpm);
    int bpmAt(int beat) const;

    qint64 timeOf(int beat) const;
    // The beat whose time is nearest `at` (never below 0).
    int nearestBeat(qint64 at) const;
    // Counts as milliseconds (and back), on this clock.
    double milliseconds(qint64 counts) const { return 1000.0 * double(counts) / double(m_frequency); }
    qint64 counts(double milliseconds) const { return qint64(milliseconds * double(m_frequency) / 1000.0); }

private:
    struct Stretch {
        int firstBeat = 0;
        qint64 start = 0;
        int bpm = 0;
    };
    const Stretch& stretchOf(int beat) const;

    QList<Stretch> m_stretches;
    qint64 m_frequency = 1;
};
