#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Scoring of one correct answer: speed first, then the distance of the
// clicked button from the home button, then its row and its level.
namespace Points {

// Points for button `index` answered after `seconds`; a whole number,
// 1 when the sum falls below zero. Computed wide, so any answer time is safe.
double CalculatePoints(int index, double seconds);

// Knockout's time bonus in seconds for button `index` answered after
// `seconds` when `roundsPlayed` names were answered before: the points less
// a tenth of a second per round played, in thousandths of a second, rounded
// half to even to hundredths on the exact decimal value.
double knockoutBonus(int index, double seconds, int roundsPlayed);

// Rating line of Training and Reverse Training: "Good - 8500 points for C".
QString ratePointsLine(qint16 points, const QString& askedName);
// Rating line of Knockout's time bonus, or nothing for a negative bonus.
std::optional<QString> rateSecondsLine(double seconds, const QString& nextName);

// Shortest decimal form with a dot, whatever the locale: 8.25, 12, 0.4.
QString shortest(double value);
// Seconds left shown with one decimal: 9.9 ... 0.0.
QString secondsWithOneDecimal(double milliseconds);

} // namespace Points
