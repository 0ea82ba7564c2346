#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Scoring of one correct answer: speed first, then the distance of the
// clicked button from the home button, then its row and its level.
namespace Points {

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
// The same to a number of decimals (Knockout's bonus uses two).
double roundHalfEven(double value, int decimals);

// Points for button `index` answered after `seconds`; a whole number,
// 1 when the sum falls below zero. Computed wide, so any answer time is safe.
double CalculatePoints(int index, double seconds);

// Rating line of Training and Reverse Training: "Good - 8500 points for C".
QString ratePointsLine(qint16 points, const QString& askedName);
// Rating line of Knockout's time bonus, or nothing for a negative bonus.
std::optional<QString> rateSecondsLine(double seconds, const QString& nextName);

// Shortest decimal form with a dot, whatever the locale: 8.25, 12, 0.4.
QString shortest(double value);
// Seconds left shown with one decimal: 9.9 ... 0.0.
QString secondsWithOneDecimal(double milliseconds);

} // namespace Points
