// How long the Focus boxes take to rebuild from the records, which a game
// start does once for a player who has none kept: over a generated year of
// practice (bench/progress), median of several runs.
//
//   bench_focus_rebuild [N]     N records (default 1500, about four games a day)
#include "../progress/practice_year.h"

#include "drill/focus_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

class FixedWallClock final : public WallClock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 1, 1), QTime(9, 0)); }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1500;
    QTemporaryDir root;
    if (!root.isValid() || count < 0)
        return 1;
    InitKeyIds();
    PracticeYear::Player player(7);
    const PracticeYear::Summary written =
        player.writeYear(root.path(), count, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 200);

    FixedWallClock clock;
    QList<double> ms;
    FocusSchedule boxes(clock);
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        boxes = FocusStore::rebuild(root.path(), QStringLiteral("Mara"), clock);
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const auto counts = boxes.boxCounts();
    std::printf("%d records (%d entries): Focus boxes rebuilt in %.1f ms (median of %lld runs, %.1f..%.1f); "
                "%lld names, boxes %d %d %d %d %d, %lld due\n",
                written.records, written.entries, ms[ms.size() / 2], qlonglong(ms.size()), ms.first(), ms.last(),
                qlonglong(boxes.metNames().size()), counts[0], counts[1], counts[2], counts[3], counts[4],
                qlonglong(boxes.dueToday().size()));
    return 0;
}
