/*
 * Keeps a list of tempo stretches, each with its first beat, its start on the clock and its tempo,
 * and converts between beats and clock times with it. start must come first: while the list is
 * empty, the public methods here return 0 or do nothing. changeTempo drops stretches that begin at
 * or after the given beat and opens a new one there, at the time the old tempo gave that beat.
 * timeOf and nearestBeat both find the stretch in force and count from its start.
 */
#include "practice/beat_schedule.h"

#include <cmath>
#include <cstdlib>

void BeatSchedule::start(qint64 start, qint64 frequency, int bpm)
{
    // A zero or negative frequency becomes 1, so later divisions never divide by zero.
    m_frequency = frequency > 0 ? frequency : 1;
    // Any earlier stretches are replaced; bpm is held at 1 or more because timeOf divides by it.
    m_stretches = {Stretch{0, start, qMax(1, bpm)}};
}

void BeatSchedule::changeTempo(int beat, int bpm)
{
    if (m_stretches.isEmpty())
        return;
    // The time is taken before any stretch is removed, so the new stretch starts where the old
    // tempo put this beat.
    const qint64 at = timeOf(beat);
    // The first stretch is never removed; later ones starting at or past `beat` are superseded.
    while (m_stretches.size() > 1 && m_stretches.last().firstBeat >= beat)
        m_stretches.removeLast();
    // Only the first stretch can still start at or after `beat` here, and it is overwritten. For
    // example, changeTempo(0, 90) straight after start keeps the start time and sets 90.
    if (m_stretches.last().firstBeat >= beat)
        m_stretches.last() = Stretch{beat, at, qMax(1, bpm)};
    else
        m_stretches.append(Stretch{beat, at, qMax(1, bpm)});
}

const BeatSchedule::Stretch& BeatSchedule::stretchOf(int beat) const
{
    // Scans back from the last stretch. changeTempo keeps firstBeat increasing along the list, so
    // the first match is the latest stretch starting at or before `beat`. Index 0 is the fallback,
    // including for beats before it.
    for (qsizetype k = m_stretches.size() - 1; k > 0; --k) {
        if (m_stretches[k].firstBeat <= beat)
            return m_stretches[k];
    }
    return m_stretches.first();
}

int BeatSchedule::bpmAt(int beat) const
{
    return m_stretches.isEmpty() ? 0 : stretchOf(beat).bpm;
}

qint64 BeatSchedule::timeOf(int beat) const
{
    if (m_stretches.isEmpty())
        return 0;
    const Stretch& s = stretchOf(beat);
    // Whole counts: beats * 60 s * frequency / bpm, rounded to the nearest
    // count (a nanosecond clock overflows this only after 10^8 beats).
    const qint64 numerator = qint64(beat - s.firstBeat) * 60 * m_frequency;
    // Rounds half away from zero, the same way for beats before the stretch. Example: frequency
    // 1000, 80 bpm, 3 beats in: 3*60*1000 = 180000, and (180000+40)/80 = 2250 counts.
    const qint64 offset = numerator >= 0 ? (numerator + s.bpm / 2) / s.bpm : -((-numerator + s.bpm / 2) / s.bpm);
    return s.start + offset;
}

int BeatSchedule::nearestBeat(qint64 at) const
{
    if (m_stretches.isEmpty())
        return 0;
    // The stretch `at` falls in gives a first guess; its neighbours settle it.
    const Stretch* s = &m_stretches.first();
    // Takes the last stretch whose start is at or before `at`, relying on starts increasing along
    // the list.
    for (const Stretch& candidate : m_stretches) {
        if (candidate.start <= at)
            s = &candidate;
    }
    const double period = 60.0 * double(m_frequency) / s->bpm;
    // Example: at 1000 counts a second and 120 bpm the period is 500, so 1240 counts past the
    // stretch start guesses firstBeat+2.
    const int guess = s->firstBeat + int(std::floor(double(at - s->start) / period));
    // Tries guess-1 to guess+2 with timeOf, which rounds and may use another stretch near a tempo
    // change. Only a strictly nearer beat replaces the best one, so ties keep the earlier beat.
    int best = qMax(0, guess - 1);
    for (int beat = best + 1; beat <= qMax(0, guess + 2); ++beat) {
        if (std::llabs(timeOf(beat) - at) < std::llabs(timeOf(best) - at))
            best = beat;
    }
    return best;
}
