#pragma once

#include "practice/beat_schedule.h"
#include "practice/practice_drill.h"
#include "practice/practice_tables.h"

#include <QMap>

class SoundOutput;

// "Patterns": an accompaniment pattern played in time with a metronome.
//
// A session starts with one bar of clicks (the count-in); then every beat
// asks the pattern's button on the bar's root. An answer is judged against
// the beat nearest its time: the right button (by sound) within FullMarksMs
// of the beat earns full marks, within HalfMarksMs half; a wrong button, or
// nothing, misses the beat. Beats are known by their times on the answer
// clock (BeatSchedule); answers by the clock reading of a click or the
// arrival of a played button's first note, so a played button that reaches
// the drill late is still judged by when it was played.
//
// Two clean bars in a row (every beat with full marks) raise the tempo by
// TempoStep. CleanBarsPerLevel clean bars at a level raise the level: at
// level 1 the root stays on C, from level 2 it moves every BarsPerRoot bars
// one step around the circle of fifths (level 2 toward the flats, level 3
// toward the sharps). Each bar's root is settled a bar ahead, so the player
// is told the next root before it comes. SilentBarsToStop bars without any
// answer end the session.
//
// The metronome: a single-shot precise timer wakes the drill LeadMs (and the
// output's latency) before each beat, and the click is handed to the sound
// output with the time left until the beat, so the output can queue it on
// its own clock; the same timer closes each beat's window.
class PatternDrill final : public PracticeDrill
{
    Q_OBJECT

public:
    static constexpr int MinTempo = 40;
    static constexpr int MaxTempo = 200;
    static constexpr int DefaultTempo = 80;
    static constexpr int TempoStep = 4;
    static constexpr int FullMarksMs = 50;
    static constexpr int HalfMarksMs = 120;
    static constexpr int FullPoints = 10;
    static constexpr int HalfPoints = 5;
    static constexpr int CleanBarsPerTempoStep = 2;
    static constexpr int CleanBarsPerLevel = 8;
    static constexpr int LevelCount = 3;
    static constexpr int BarsPerRoot = 4;
    static constexpr int SilentBarsToStop = 4;
    static constexpr int LeadMs = 40;
    // How long after its window a beat waits for an answer still on its way
    // (a played button is known only once its notes are gathered).
    static constexpr int DefaultLateArrivalMs = 100;
    // From Start to the first click of the count-in.
    static constexpr int StartDelayMs = 200;

    PatternDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent = nullptr);
    // A session still running when the program ends is kept in the log.
    ~PatternDrill() override;

    // The metronome's voice (not owned); none: the drill runs silently.
    void setOutput(SoundOutput* output) { m_output = output; }
    // Answers may reach the drill this long after their window closes.
    void setLateArrivalMs(int milliseconds);

    // The pattern, chosen while no session runs.
    void choosePattern(Practice::Pattern pattern);
    Practice::Pattern pattern() const { return m_pattern; }
    // MinTempo..MaxTempo. In a session it takes effect on the next bar whose
    // first click is still to come.
    void setTempo(int bpm);
    int tempo() const { return m_tempo; }
    int level() const { return m_level; }
    int points() const { return m_points; }
    // The root of the bar shown (a column of the bass row).
    int rootColumn() const;
    // The root of bar `bar` (0 = the first bar after the count-in), as far
    // as it is settled; -1 beyond.
    int rootOfBar(int bar) const;

    // The beat timer's work, which tests call directly.
    void tick();
    const QTimer& beatTimer() const { return m_beatTimer; }
    // When the beat timer is due, on the answer clock.
    qint64 timerDueAt() const { return m_timerDueAt; }
    const BeatSchedule& schedule() const { return m_schedule; }
    // Beat numbers count the count-in's clicks from 0: the pattern's first
    // beat is beatsPerBar().
    int beatsPerBar() const { return Practice::beatsPerBar(m_pattern); }
    // The first beat whose click is still to be handed over.
    int nextClickBeat() const { return m_nextClick; }

    QString title() const override;
    QString hintText() const override;
    QList<Practice::Column> columns() const override;

protected:
    void begin() override;
    void end() override;
    void answer(PitchClassSet sound, qint64 at) override;

private:
    struct Mark {
        Practice::StepState state = Practice::StepState::Waiting;
        int offsetMs = 0;
    };
    // A finished bar's share of the session.
    struct BarTally {
        int root = 0;
        int steps = 0;
        int full = 0;
        int half = 0;
        QList<int> timesMs;
    };

    qint64 countsOf(double milliseconds) const;
    int barOf(int beat) const;
    int shownBar() const;
    void closeBeats(qint64 now);
    void handOverClicks(qint64 now);
    void armTimer(qint64 now);
    void finishBar(int bar, bool whole);
    void settleRootAfter(int bar);
    void addToSession(const BarTally& tally);
    void applyTempo();
    void showStatus();

    SoundOutput* m_output = nullptr;
    Practice::Pattern m_pattern = Practice::Pattern::OomPah;
    int m_tempo = DefaultTempo;
    int m_level = 1;
    int m_points = 0;
    int m_lateArrivalMs = DefaultLateArrivalMs;

    BeatSchedule m_schedule;
    int m_nextClick = 0;     // first beat whose click is not handed over
    int m_firstOpen = 0;     // first beat not closed
    int m_lastClicked = -1;
    QMap<int, Mark> m_marks; // judged beats of the bar shown and later ones
    int m_nextBarToFinish = 0;
    QList<int> m_barRoots;   // settled roots, by bar
    int m_runOnRoot = 0;     // bars settled on the latest root since it came
    int m_cleanInRow = 0;
    int m_cleanAtLevel = 0;
    // Bars with nothing played, kept out of the session until something is
    // played again: bars that end a session by silence are not practice.
    QList<BarTally> m_silentBars;
    bool m_answeredSinceBar = false;
    QTimer m_beatTimer;
    qint64 m_timerDueAt = 0;
};
