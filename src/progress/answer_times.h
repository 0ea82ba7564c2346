#pragma once

// Answer times read back from the points of correct answers, and the median
// of such times. A record keeps no times, only points; the points rule is
// undone for the button that earned them.

#include <QList>

#include <optional>

namespace Progress {

// One answer time. The points rule gives at least 1 point for a correct
// answer however slow it was, so an answer worth 1 point only tells that the
// answer took at least `seconds`.
struct AnswerTime
{
    double seconds = 0;
    bool atLeast = false;

    bool operator==(const AnswerTime&) const = default;
};

// The time behind `points` earned by clicking button `clickedIndex` (0..119)
// in Training: the points less the button's distance, row and level bonus
// are the time term 10000 - 1000 x seconds, rounded, so the time is found to
// within half a millisecond. Nothing for points the rule cannot give for that
// button (a fraction, below 0, or more than an instant answer earns).
std::optional<AnswerTime> TrainingAnswerTime(int clickedIndex, double points);

// The time behind the points of a correct Reverse Training choice, which are
// scored as an answer on the home button.
std::optional<AnswerTime> ReverseAnswerTime(double points);

// The part of the points of button `index` that does not depend on time:
// distance bonus, chord-row or counterbass bonus, level bonus.
int PositionBonus(int index);

// Median of a set of answer times; an even count takes the mean of the two
// middle times. The median is "at least" when a lower-bound time is among
// the times it is taken from.
struct Median
{
    int count = 0;        // number of times it was taken over; 0: no median
    double seconds = 0;
    bool atLeast = false;

    bool valid() const { return count > 0; }
};

Median MedianOf(QList<AnswerTime> times);

} // namespace Progress
