/*
 * Folds practice-log sessions into one row per drill, item and key, with summed counts and a
 * timing summary over all offsets. timingOf gives the count, the mean and the sample standard
 * deviation. summarise groups results under a newline-joined key, then sorts the rows by position
 * in the drill, item and key lists from the practice tables.
 */
#include "practice/practice_figures.h"

#include "practice/practice_tables.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace PracticeFigures {

Timing timingOf(const QList<int>& timesMs)
{
    Timing t;
    t.count = int(timesMs.size());
    // An empty list gives count 0 and leaves the other fields at their defaults.
    if (t.count == 0)
        return t;
    double sum = 0;
    for (int ms : timesMs)
        sum += ms;
    t.meanMs = sum / t.count;
    // Spread needs two or more values and divides by n-1. For {-10, 10}: mean 0, squares 200,
    // sqrt(200/1) ≈ 14.1.
    if (t.count > 1) {
        double squares = 0;
        for (int ms : timesMs)
            squares += (ms - t.meanMs) * (ms - t.meanMs);
        t.spreadMs = std::sqrt(squares / (t.count - 1));
    }
    return t;
}

QList<Row> summarise(const QList<PracticeLog::Session>& sessions)
{
    struct Sum {
        Row row;
        QList<int> times;
    };
    QHash<QString, Sum> sums;
    for (const PracticeLog::Session& session : sessions) {
        for (const PracticeLog::Result& r : session.results) {
            // Results with no steps are skipped, so they add no session to a row.
            if (r.steps == 0)
                continue;
            // The newline separator keeps two different triples from sharing a key as long as no
            // part holds a newline.
            const QString id = session.drill + QLatin1Char('\n') + r.item + QLatin1Char('\n') + r.key;
            Sum& sum = sums[id];
            sum.row.drill = session.drill;
            sum.row.item = r.item;
            sum.row.key = r.key;
            sum.row.sessions += 1;
            sum.row.steps += r.steps;
            sum.row.right += r.right;
            sum.row.full += r.full;
            sum.times += r.timesMs;
        }
    }
    QList<Row> rows;
    for (Sum& sum : sums) {
        sum.row.timing = timingOf(sum.times);
        rows.append(sum.row);
    }
    const QStringList drills{QLatin1String(PracticeLog::PatternsDrill),
                             QLatin1String(PracticeLog::ProgressionsDrill)};
    const QStringList items = Practice::patternIds() + Practice::progressionIds();
    const QStringList keys = Practice::keyNamesInOrder();
    // A name missing from the lists gets index -1 and sorts before the known ones; std::sort
    // leaves equal rows in no set order.
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return std::make_tuple(drills.indexOf(a.drill), items.indexOf(a.item), keys.indexOf(a.key))
               < std::make_tuple(drills.indexOf(b.drill), items.indexOf(b.item), keys.indexOf(b.key));
    });
    return rows;
}

} // namespace PracticeFigures
