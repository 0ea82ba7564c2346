#include "drill/points.h"

#include "base/rounding.h"
#include "keyboard/bass_layout.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <utility>

namespace Points {

double CalculatePoints(int index, double seconds)
{
    using namespace BassLayout;
    const QRect here = buttonRectTwips(index);
    const QRect home = buttonRectTwips(HomeButton);
    const double dx = here.left() - home.left();
    const double dy = here.top() - home.top();
    const double distance = roundHalfEven(std::sqrt(dx * dx + dy * dy));

    // Wide arithmetic: an answer slower than about 42.8 s would not fit in
    // 16 bits; such sums are negative and end as 1 point anyway.
    double p = roundHalfEven(10000.0 - seconds * 1000.0);
    p += roundHalfEven(distance / 4.0);
    if (index >= 40)
        p += 1000;
    if (index <= 19)
        p += 5000;
    if (ButtonLevels[index] >= 2)
        p += 1000;
    return p < 0 ? 1.0 : p;
}

double knockoutBonus(int index, double seconds, int roundsPlayed)
{
    // Both terms are whole numbers, so integer arithmetic rounds the decimal
    // halves (8.505 s) the way the rule says, where a binary double would not.
    const auto thousandths = qint64(CalculatePoints(index, seconds)) - qint64(roundsPlayed) * 100;
    return double(divideHalfEven(thousandths, 10)) / 100.0;
}

namespace {

template <typename T>
struct Rating {
    T above;
    const char* prefix;
};

constexpr std::array<Rating<int>, 7> PointRatings = {{
    {15000, "Perfect!!! - "},
    {13000, "Extraordinary! - "},
    {10000, "Very Good! - "},
    {7500, "Good - "},
    {5000, "Okay - "},
    {2500, "Rookie - "},
    {1000, "Bad - "},
}};

constexpr std::array<Rating<double>, 7> SecondRatings = {{
    {15, "Perfect!!! - +"},
    {13, "Extraordinary! - +"},
    {10, "Very Good! - +"},
    {7.5, "Good - +"},
    {5, "Okay - +"},
    {2.5, "Rookie - +"},
    {1, "Bad - +"},
}};

} // namespace

QString ratePointsLine(qint16 points, const QString& askedName)
{
    QString prefix = QStringLiteral("Lucky - ");
    for (const auto& rating : PointRatings) {
        if (points > rating.above) {
            prefix = QString::fromLatin1(rating.prefix);
            break;
        }
    }
    return prefix + QString::number(points) + QStringLiteral(" points for ") + askedName;
}

std::optional<QString> rateSecondsLine(double seconds, const QString& nextName)
{
    if (seconds < 0)
        return std::nullopt;
    QString prefix = QStringLiteral("MISSED - +");
    for (const auto& rating : SecondRatings) {
        if (seconds > rating.above) {
            prefix = QString::fromLatin1(rating.prefix);
            break;
        }
    }
    return prefix + shortest(seconds) + QStringLiteral(" seconds for ") + nextName;
}

QString shortest(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString secondsWithOneDecimal(double milliseconds)
{
    double tenths = roundHalfEven(milliseconds / 100.0);
    if (tenths == 0)
        tenths = 0;
    return QLocale::c().toString(tenths / 10.0, 'f', 1);
}

} // namespace Points
