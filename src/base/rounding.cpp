#include "base/rounding.h"

#include <cfenv>
#include <cmath>

double roundHalfEven(double value)
{
    // rint follows the current rounding mode; insist on the default one.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double rounded = std::rint(value);
    if (previous != FE_TONEAREST)
        std::fesetround(previous);
    return rounded;
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return roundHalfEven(value * scale) / scale;
}

qint64 divideHalfEven(qint64 numerator, qint64 divisor)
{
    Q_ASSERT(divisor > 0);
    qint64 quotient = numerator / divisor;  // towards zero
    const qint64 remainder = numerator % divisor;  // the sign of the numerator
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const qint64 away = numerator < 0 ? -1 : 1;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += away;
    return quotient;
}
