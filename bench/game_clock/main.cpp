// Drift of the 100 ms game clock against the monotonic clock over 250 ticks
// (a whole Training game's countdown and rounds), idle and with the other
// core kept busy. Prints figures; run: bench_game_clock [ticks]
#include "drill/game_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Run {
    double totalMs = 0;
    double expectedMs = 0;
    double worstTickMs = 0;
};

Run measure(int ticks)
{
    MonotonicAnswerClock clock;
    SeededRandomSource random(1);
    SystemWallClock wallClock;
    QTemporaryDir dataRoot;
    GameEngine engine(clock, random, wallClock);
    engine.setDataRoot(dataRoot.path());
    engine.initialise();

    QElapsedTimer elapsed;
    std::vector<qint64> at;
    at.reserve(ticks + 1);
    QEventLoop loop;
    // Count every tick of the engine's own clock as the window would see it.
    QObject::connect(&engine.playTimer(), &QTimer::timeout, &loop, [&] {
        at.push_back(elapsed.nsecsElapsed());
        if (static_cast<int>(at.size()) > ticks)
            loop.quit();
    });
    elapsed.start();
    at.push_back(0);
    engine.start(); // Training: countdown, then rounds that time out
    loop.exec();
    engine.stop();

    Run run;
    run.totalMs = at.back() / 1e6;
    run.expectedMs = ticks * 100.0;
    for (size_t i = 1; i < at.size(); ++i)
        run.worstTickMs = std::max(run.worstTickMs, (at[i] - at[i - 1]) / 1e6);
    return run;
}

void print(const char* label, const Run& run)
{
    const double late = (run.totalMs - run.expectedMs) / run.expectedMs * 100.0;
    std::printf("%-22s %8.1f ms for %5.0f ms of ticks: %+.3f %% (longest tick %.2f ms)\n", label,
                run.totalMs, run.expectedMs, late, run.worstTickMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 250;

    print("idle", measure(ticks));

    std::atomic<bool> stop{false};
    std::thread busy([&] {
        volatile unsigned long spin = 0;
        while (!stop.load(std::memory_order_relaxed))
            spin = spin + 1;
    });
    print("other core busy", measure(ticks));
    stop = true;
    busy.join();
    return 0;
}
