#pragma once

#include <QtGlobal>

// Every rounding of the game goes half to even, whatever the floating-point
// rounding mode of the moment.

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
// The same to a number of decimals. The value is a binary double, so a
// decimal half (8.505) may already lie a hair off the middle: where the exact
// decimal matters, use divideHalfEven on whole numbers instead.
double roundHalfEven(double value, int decimals);
// numerator / divisor (divisor > 0) rounded half to even, exactly.
qint64 divideHalfEven(qint64 numerator, qint64 divisor);
