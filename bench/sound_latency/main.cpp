// Time from the click handler of a keyboard button to the first sound the
// synthesizer renders for it, over many clicks: the engine's Button_Click
// runs, the button sounder starts the notes, and the synthesizer renders
// blocks of 64 frames until a sample is not silent. Prints median, 99th
// percentile and maximum of
//   handler: Button_Click up to the notes being started;
//   rendered: Button_Click up to the block holding the first sound being rendered;
//   onset: where that sample lies in the rendered stream (audio time);
//   -40 dB: where the sound first reaches 1% of full scale (audio time);
// and the device buffer a live device adds on top (FluidSynthOutput settings).
// Usage: bench_sound_latency [clicks]
#include "drill/game_engine.h"
#include "sound/button_sounder.h"
#include "sound/fluid_synth_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int BlockFrames = 64;
constexpr float Silence = 1e-5f; // -100 dB
constexpr float Loud = 1e-2f;    // -40 dB
constexpr int MaxFrames = 44100;

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* what)
    {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1))]; };
        std::printf("  %-9s median %7.3f ms   99th %7.3f ms   max %7.3f ms\n", what, at(0.5),
                    at(0.99), ms.back());
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int clicks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;

    QElapsedTimer startup;
    startup.start();
    FluidSynthOutput synth(FluidSynthOutput::Sink::Buffer);
    const double startupMs = startup.nsecsElapsed() / 1e6;
    if (!synth.available()) {
        std::fprintf(stderr, "bench_sound_latency: %s\n", qPrintable(synth.errorString()));
        return 1;
    }

    MonotonicAnswerClock clock;
    SeededRandomSource random(7);
    SystemWallClock wallClock;
    QTemporaryDir dataRoot;
    GameEngine engine(clock, random, wallClock);
    engine.setDataRoot(dataRoot.path());
    engine.initialise();
    ButtonSounder sounder(&synth);
    sounder.setEnabled(true);
    QElapsedTimer timer;
    qint64 notesStarted = 0;
    QObject::connect(&engine, &GameEngine::buttonSounded, &sounder, [&](int index) {
        sounder.soundButton(index);
        notesStarted = timer.nsecsElapsed();
    });

    std::vector<float> left(BlockFrames), right(BlockFrames);
    Figures handler, rendered, onset, loud;
    int missed = 0;
    for (int n = 0; n < clicks; ++n) {
        const int index = (n * 7) % 120; // every button, in a scattered order
        engine.releasePressedButtons();
        sounder.release();
        for (int k = 0; k < 44100 * 3 / BlockFrames; ++k) { // let the release die away
            synth.render(left.data(), right.data(), BlockFrames);
            if (*std::max_element(left.begin(), left.end()) == 0.0f)
                break;
        }

        timer.start();
        engine.clickButton(index);
        int frames = 0;
        int first = -1;
        qint64 done = 0;
        int firstLoud = -1;
        while (firstLoud < 0 && frames < MaxFrames) {
            synth.render(left.data(), right.data(), BlockFrames);
            for (int i = 0; i < BlockFrames && firstLoud < 0; ++i) {
                const float level = std::max(std::fabs(left[i]), std::fabs(right[i]));
                if (first < 0 && level > Silence) {
                    first = frames + i;
                    done = timer.nsecsElapsed();
                }
                if (level > Loud)
                    firstLoud = frames + i;
            }
            frames += BlockFrames;
        }
        if (first < 0 || firstLoud < 0) {
            ++missed;
            continue;
        }
        handler.add(notesStarted / 1e6);
        rendered.add(done / 1e6);
        onset.add(1000.0 * first / FluidSynthOutput::SampleRate);
        loud.add(1000.0 * firstLoud / FluidSynthOutput::SampleRate);
    }

    std::printf("sound latency, %d clicks (%d silent), %d-frame blocks at %d Hz, soundfont %s (\"%s\"), "
                "synthesizer ready in %.1f ms\n",
                clicks, missed, BlockFrames, FluidSynthOutput::SampleRate,
                qPrintable(synth.soundFontPath()), qPrintable(synth.presetName()), startupMs);
    handler.print("handler");
    rendered.print("rendered");
    onset.print("onset");
    loud.print("-40 dB");
    std::printf("  device buffer %d x %d frames = %.1f ms (added by a live device, at most)\n",
                FluidSynthOutput::PeriodFrames, FluidSynthOutput::Periods,
                synth.deviceBufferMilliseconds());
    return missed == 0 ? 0 : 1;
}
