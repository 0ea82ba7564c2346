#include "progress/answer_times.h"

#include "drill/points.h"
#include "keyboard/bass_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Progress {

namespace {

// Highest time term: an answer in no time at all.
constexpr double InstantTimeTerm = 10000;

const std::array<int, BassLayout::ButtonCount>& positionBonuses()
{
    static const std::array<int, BassLayout::ButtonCount> table = [] {
        std::array<int, BassLayout::ButtonCount> bonus{};
        // Points at a time term of exactly 0 (ten seconds) are the bonus alone.
        for (int i = 0; i < BassLayout::ButtonCount; ++i)
            bonus[i] = int(Points::CalculatePoints(i, 10.0));
        return bonus;
    }();
    return table;
}

// Undoes the points rule for a button whose position bonus is `bonus`.
std::optional<AnswerTime> timeFromPoints(int bonus, double points)
{
    if (!std::isfinite(points) || points < 0 || points != std::floor(points))
        return std::nullopt;
    if (points == 1) {
        // 1 point is either a time term of exactly 1 - bonus or the floor for
        // a sum below 0: an answer at least that slow.
        return AnswerTime{(InstantTimeTerm - (1 - bonus)) / 1000.0, true};
    }
    const double timeTerm = points - bonus;
    if (timeTerm > InstantTimeTerm)
        return std::nullopt;
    // The time term is 10000 - 1000 x seconds rounded, so the answer lies
    // within half a millisecond of this.
    return AnswerTime{(InstantTimeTerm - timeTerm) / 1000.0, false};
}

} // namespace

int PositionBonus(int index)
{
    return positionBonuses()[index];
}

std::optional<AnswerTime> TrainingAnswerTime(int clickedIndex, double points)
{
    if (clickedIndex < 0 || clickedIndex >= BassLayout::ButtonCount)
        return std::nullopt;
    return timeFromPoints(PositionBonus(clickedIndex), points);
}

std::optional<AnswerTime> ReverseAnswerTime(double points)
{
    return timeFromPoints(PositionBonus(BassLayout::HomeButton), points);
}

Median MedianOf(QList<AnswerTime> times)
{
    Median median;
    median.count = int(times.size());
    if (times.isEmpty())
        return median;
    auto bySeconds = [](const AnswerTime& a, const AnswerTime& b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && !a.atLeast && b.atLeast);
    };
    const qsizetype middle = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + middle, times.end(), bySeconds);
    const AnswerTime upper = times[middle];
    if (times.size() % 2 == 1) {
        median.seconds = upper.seconds;
        median.atLeast = upper.atLeast;
        return median;
    }
    const AnswerTime lower = *std::max_element(times.begin(), times.begin() + middle, bySeconds);
    median.seconds = (lower.seconds + upper.seconds) / 2;
    median.atLeast = lower.atLeast || upper.atLeast;
    return median;
}

} // namespace Progress
