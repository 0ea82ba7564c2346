// The metronome of the Patterns drill against the answer clock, over a long
// run (five minutes unless told): does the click schedule drift?
//
//   bench_beat_timing [seconds] [bpm] [device ppm]
//
// The drill runs with its real precise timer on the monotonic answer clock,
// answered every beat (80 ms late, half marks, so the tempo stays put). For
// each click the program notes when it was handed to the sound output and
// with what delay, and compares the moment the click was meant to sound
// with the beat worked out here, independently, from the first beat's time
// and the tempo. It prints:
// - how late the timer woke for each hand-over (the lead absorbs this);
// - the error of the click schedule and its drift: the mean error of the
//   last 30 seconds less that of the first 30, and the least-squares slope
//   over the whole run;
// - the same for the clicks as they come out of FluidSynth: a thread renders
//   the synthesizer as a sound card would play it, one 64-frame block at a
//   time, 512 frames ahead, on a card whose clock runs `ppm` parts per
//   million fast (default 100), and the program finds each click's first
//   sample in the stream;
// - for comparison, where a repeating timer with the beat's interval rounded
//   to the millisecond ends up after the same time.
#include "practice/pattern_drill.h"
#include "sound/fluid_synth_output.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = FluidSynthOutput::SampleRate;
constexpr int BlockFrames = 64;
constexpr int AheadFrames = 512;

struct HandOver {
    qint64 at = 0;      // answer-clock nanoseconds
    double delayMs = 0;
};

// Passes clicks on to the synthesizer and notes each hand-over; reports the
// emulated card's buffer as its latency, as the device output does.
class NotingOutput final : public SoundOutput
{
public:
    NotingOutput(const AnswerClock& clock, FluidSynthOutput* synth) : m_clock(clock), m_synth(synth) {}
    bool available() const override { return true; }
    QString errorString() const override { return {}; }
    void play(const QList<int>&) override {}
    void stop() override {}
    void click(bool accent, double delayMs) override
    {
        handOvers.push_back({m_clock.reading(), delayMs});
        if (m_synth)
            m_synth->click(accent, delayMs);
    }
    double latencyMs() const override { return m_synth ? 1000.0 * AheadFrames / Rate : 0.0; }

    std::vector<HandOver> handOvers;

private:
    const AnswerClock& m_clock;
    FluidSynthOutput* m_synth;
};

// Renders the synthesizer as a card plays it: sample s is heard at
// start + s / (Rate * (1 + ppm)), and is rendered AheadFrames before that.
// Notes the answer-clock time at which each click's first sample is heard.
class CardEmulation
{
public:
    CardEmulation(FluidSynthOutput& synth, const AnswerClock& clock, double ppm)
        : m_synth(synth), m_clock(clock), m_rate(Rate * (1.0 + ppm * 1e-6))
    {
        m_start = clock.reading();
        m_thread = std::thread([this] { run(); });
    }
    ~CardEmulation() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    std::vector<qint64> onsets() const
    {
        std::lock_guard lock(m_mutex);
        return m_onsets;
    }

private:
    void run()
    {
        std::vector<float> left(BlockFrames), right(BlockFrames);
        qint64 rendered = 0;
        qint64 lastLoud = -Rate;
        while (!m_stop) {
            const double seconds = double(m_clock.reading() - m_start) / 1e9;
            const qint64 due = qint64(seconds * m_rate) + AheadFrames;
            while (rendered < due) {
                m_synth.render(left.data(), right.data(), BlockFrames);
                for (int k = 0; k < BlockFrames; ++k) {
                    if (std::fabs(left[k]) < 1e-3f)
                        continue;
                    const qint64 sample = rendered + k;
                    // A new click after 150 ms without one.
                    if (sample - lastLoud > Rate * 15 / 100) {
                        std::lock_guard lock(m_mutex);
                        m_onsets.push_back(m_start + qint64(double(sample) / m_rate * 1e9));
                    }
                    lastLoud = sample;
                }
                rendered += BlockFrames;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    FluidSynthOutput& m_synth;
    const AnswerClock& m_clock;
    double m_rate;
    qint64 m_start = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<qint64> m_onsets;
};

double percentile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(q * double(values.size() - 1))];
}

struct Drift {
    double firstLastMs = 0;       // mean error of the last 30 s less that of the first 30 s
    double firstLastMedianMs = 0; // the same with medians, which a few stalls do not move
    double slopeMs = 0;           // least-squares slope, over the whole run
};

// errors[i] in ms at times[i] in seconds from the start.
Drift driftOf(const std::vector<double>& times, const std::vector<double>& errors, double runSeconds)
{
    Drift d;
    if (times.size() < 2)
        return d;
    std::vector<double> first, last;
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i] < 30)
            first.push_back(errors[i]);
        else if (times[i] > runSeconds - 30)
            last.push_back(errors[i]);
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return sum / double(v.size());
    };
    if (!first.empty() && !last.empty()) {
        d.firstLastMs = mean(last) - mean(first);
        d.firstLastMedianMs = percentile(last, 0.5) - percentile(first, 0.5);
    }
    double mt = 0, me = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        mt += times[i];
        me += errors[i];
    }
    mt /= double(times.size());
    me /= double(times.size());
    double num = 0, den = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        num += (times[i] - mt) * (errors[i] - me);
        den += (times[i] - mt) * (times[i] - mt);
    }
    d.slopeMs = den > 0 ? num / den * runSeconds : 0;
    return d;
}

void printErrors(const char* what, const std::vector<double>& times, const std::vector<double>& errors,
                 double runSeconds)
{
    std::vector<double> magnitudes;
    for (double e : errors)
        magnitudes.push_back(std::fabs(e));
    const Drift drift = driftOf(times, errors, runSeconds);
    std::printf("%s\n  error: median %+.4f ms, 99th |e| %.4f ms, max |e| %.4f ms\n"
                "  drift: last 30 s vs first 30 s %+.4f ms (means), %+.4f ms (medians); slope %+.4f ms over %.0f s\n",
                what, percentile(errors, 0.5), percentile(magnitudes, 0.99),
                magnitudes.empty() ? 0.0 : *std::max_element(magnitudes.begin(), magnitudes.end()),
                drift.firstLastMs, drift.firstLastMedianMs, drift.slopeMs, runSeconds);
}

class StillWallClock final : public WallClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const double seconds = argc > 1 ? std::max(35.0, std::atof(argv[1])) : 300.0;
    const int bpm = argc > 2 ? std::clamp(std::atoi(argv[2]), PatternDrill::MinTempo, PatternDrill::MaxTempo) : 97;
    const double ppm = argc > 3 ? std::atof(argv[3]) : 100.0;

    MonotonicAnswerClock clock;
    StillWallClock wallClock;
    FluidSynthOutput synth(FluidSynthOutput::Sink::Buffer);
    if (!synth.available())
        std::fprintf(stderr, "bench_beat_timing: no synthesizer (%s); the click schedule only\n",
                     qPrintable(synth.errorString()));
    NotingOutput output(clock, synth.available() ? &synth : nullptr);
    std::unique_ptr<CardEmulation> card;
    if (synth.available())
        card = std::make_unique<CardEmulation>(synth, clock, ppm);

    QTemporaryDir dataRoot;
    PatternDrill drill(clock, wallClock);
    drill.setDataRoot(dataRoot.path());
    drill.setOutput(&output);
    drill.setTempo(bpm);

    // The player: the asked button 80 ms after every beat.
    QTimer player;
    player.setSingleShot(true);
    player.setTimerType(Qt::PreciseTimer);
    int nextAnswer = 0;
    auto armPlayer = [&] {
        const qint64 at = drill.schedule().timeOf(drill.beatsPerBar() + nextAnswer) + 80'000'000;
        player.start(int(std::max<qint64>(0, (at - clock.reading()) / 1'000'000)));
    };
    QObject::connect(&player, &QTimer::timeout, &drill, [&] {
        const int bpb = drill.beatsPerBar();
        const int root = drill.rootOfBar(nextAnswer / bpb);
        drill.clickButton(Practice::patternBeats(drill.pattern(), root)[nextAnswer % bpb].buttons.first());
        ++nextAnswer;
        armPlayer();
    });

    // For comparison: a repeating timer at the beat's interval in whole ms.
    QTimer repeating;
    repeating.setTimerType(Qt::PreciseTimer);
    const int roundedMs = int(std::lround(60000.0 / bpm));
    repeating.setInterval(roundedMs);
    std::vector<qint64> repeats;
    QObject::connect(&repeating, &QTimer::timeout, &drill, [&] { repeats.push_back(clock.reading()); });

    drill.start();
    armPlayer();
    const qint64 firstBeat = drill.schedule().timeOf(0);
    QTimer::singleShot(int((firstBeat - clock.reading()) / 1'000'000), &repeating, [&] {
        repeats.push_back(clock.reading());
        repeating.start();
    });
    QTimer::singleShot(int(seconds * 1000) + 300, &app, &QCoreApplication::quit);
    std::printf("bench_beat_timing: %.0f s at %d bpm, please wait...\n", seconds, bpm);
    std::fflush(stdout);
    app.exec();
    const bool stillRunning = drill.running();
    drill.stop();
    repeating.stop();
    if (card)
        card->stop();

    // The beats, worked out here from the first beat's time and the tempo.
    const long double period = 60.0e9L / bpm;
    auto ideal = [&](long double n) { return (long double)firstBeat + n * period; };
    const double latency = output.latencyMs();
    const double lead = PatternDrill::LeadMs + latency;

    std::vector<double> times, errors, lateness;
    for (size_t n = 0; n < output.handOvers.size(); ++n) {
        const HandOver& h = output.handOvers[n];
        const long double due = ideal((long double)n);
        const long double meant = (long double)h.at + (long double)(h.delayMs + latency) * 1e6L;
        times.push_back(double((due - firstBeat) / 1e9L));
        errors.push_back(double((meant - due) / 1e6L));
        lateness.push_back(double(((long double)h.at - (due - (long double)lead * 1e6L)) / 1e6L));
    }
    const double run = times.empty() ? 0 : times.back();
    std::printf("\n%zu clicks over %.1f s at %d bpm (%s; tempo at the end %d bpm)\n", output.handOvers.size(), run,
                bpm, stillRunning ? "session running to the end" : "SESSION ENDED EARLY",
                drill.schedule().bpmAt(int(output.handOvers.size())));
    std::printf("timer wake for each hand-over, late by: median %.3f ms, 99th %.3f ms, max %.3f ms (lead %.1f ms)\n",
                percentile(lateness, 0.5), percentile(lateness, 0.99),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()), lead);
    printErrors("click schedule (hand-over + delay + latency) against the beats from the start:", times, errors,
                run);

    if (card) {
        std::vector<double> audioTimes, audioErrors;
        for (qint64 onset : card->onsets()) {
            const long double n = std::round(((long double)onset - firstBeat) / period);
            if (n < 0)
                continue;
            audioTimes.push_back(double(n * period / 1e9L));
            audioErrors.push_back(double(((long double)onset - ideal(n)) / 1e6L));
        }
        std::printf("clicks heard from FluidSynth (%zu onsets; card clock %+.0f ppm, %d frames ahead):\n",
                    audioErrors.size(), ppm, AheadFrames);
        printErrors("  first sample of each click against the beats from the start:", audioTimes, audioErrors, run);
    }
    if (repeats.size() > 1) {
        const long double behind = ((long double)repeats.back() - ideal((long double)(repeats.size() - 1))) / 1e6L;
        std::printf("for comparison, a repeating %d ms timer: %+.1f ms off the beat after %zu beats\n", roundedMs,
                    double(behind), repeats.size() - 1);
    }
    return 0;
}
