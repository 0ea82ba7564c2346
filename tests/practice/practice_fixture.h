#pragma once

#include "practice/pattern_drill.h"
#include "practice/progression_drill.h"
#include "sound/sound_output.h"
#include "support/scripted_seams.h"

#include <QTemporaryDir>
#include <QTest>

// Notes when each metronome click will be heard, on the answer clock: the
// moment it was handed over, plus its delay, plus the output's latency.
class ClickTimes final : public SoundOutput
{
public:
    explicit ClickTimes(const AnswerClock& clock) : m_clock(clock) {}
    struct Click {
        qint64 handedOver = 0;
        double heardAt = 0;
        bool accent = false;
    };
    bool available() const override { return audible; }
    QString errorString() const override { return {}; }
    void play(const QList<int>&) override {}
    void stop() override {}
    void click(bool accent, double delayMs) override
    {
        QVERIFY(delayMs >= 0);
        clicks.append(Click{m_clock.reading(), double(m_clock.reading()) + delayMs + latency, accent});
    }
    double latencyMs() const override { return latency; }

    QList<Click> clicks;
    double latency = 0;
    bool audible = true;

private:
    const AnswerClock& m_clock;
};

// A practice drill on scripted clocks and a fresh data root.
struct PracticeFixture {
    ScriptedAnswerClock clock; // counts are milliseconds
    ScriptedWallClock wallClock;
    QTemporaryDir dataRoot;
};

// The Patterns drill, woken as its precise timer would wake it.
struct PatternRun : PracticeFixture {
    PatternDrill drill{clock, wallClock};
    ClickTimes output{clock};

    explicit PatternRun(Practice::Pattern pattern = Practice::Pattern::OomPah, int tempo = 80)
    {
        drill.setDataRoot(dataRoot.path());
        drill.setPlayerName(QStringLiteral("Ada"));
        drill.setOutput(&output);
        drill.choosePattern(pattern);
        drill.setTempo(tempo);
    }

    // The clock runs to `at`; on the way the drill wakes whenever its beat
    // timer was armed to, `lateMs` after it.
    void runTo(qint64 at, int lateMs = 0)
    {
        for (int guard = 0; guard < 100000 && drill.running() && drill.beatTimer().isActive(); ++guard) {
            const qint64 wake = drill.timerDueAt() + lateMs;
            if (wake > at)
                break;
            clock.now = std::max(wake, clock.now);
            drill.tick();
        }
        clock.now = std::max(at, clock.now);
    }

    int bpb() const { return drill.beatsPerBar(); }
    // The time of pattern beat `n` (0: the first after the count-in).
    qint64 beatTime(int n) const { return drill.schedule().timeOf(drill.beatsPerBar() + n); }
    // The buttons right on pattern beat `n`.
    QList<int> asked(int n) const
    {
        const int root = drill.rootOfBar(n / drill.beatsPerBar());
        return Practice::patternBeats(drill.pattern(), root)[n % drill.beatsPerBar()].buttons;
    }

    // Runs to `offsetMs` from pattern beat `n` (settled as the clock gets
    // there: a tempo change may move a downbeat not yet clicked) and clicks
    // `button`, or the asked one.
    void clickAt(int n, int offsetMs, int button = -1)
    {
        for (int k = 0; k < 3; ++k)
            runTo(beatTime(n) + offsetMs);
        drill.clickButton(button >= 0 ? button : asked(n).first());
    }
    // Plays pattern beats [from, to) right, `offsetMs` from each.
    void playBeats(int from, int to, int offsetMs = 0)
    {
        for (int n = from; n < to; ++n)
            clickAt(n, offsetMs);
    }
    // Runs until pattern beat `n`'s window and its wait for late answers are over.
    void closeBeat(int n)
    {
        runTo(beatTime(n) + PatternDrill::HalfMarksMs + PatternDrill::DefaultLateArrivalMs + 1);
    }
};

// The Progressions drill.
struct ProgressionRun : PracticeFixture {
    ProgressionDrill drill{clock, wallClock};

    explicit ProgressionRun(Practice::Progression progression = Practice::Progression::OneFourFiveOne)
    {
        drill.setDataRoot(dataRoot.path());
        drill.setPlayerName(QStringLiteral("Ada"));
        drill.chooseProgression(progression);
    }
    // `ms` later, the button asked now.
    void playNext(int ms)
    {
        clock.now += ms;
        drill.clickButton(drill.stepButtons()[drill.step()]);
    }
};
