#include "drill/points.h"

#include "base/rounding.h"
#include "keyboard/bass_layout.h"

#include <QCoreApplication>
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
    {15000, QT_TRANSLATE_NOOP("Points", "Perfect!!! - ")},
    {13000, QT_TRANSLATE_NOOP("Points", "Extraordinary! - ")},
    {10000, QT_TRANSLATE_NOOP("Points", "Very Good! - ")},
    {7500, QT_TRANSLATE_NOOP("Points", "Good - ")},
    {5000, QT_TRANSLATE_NOOP("Points", "Okay - ")},
    {2500, QT_TRANSLATE_NOOP("Points", "Rookie - ")},
    {1000, QT_TRANSLATE_NOOP("Points", "Bad - ")},
}};

constexpr std::array<Rating<double>, 7> SecondRatings = {{
    {15, QT_TRANSLATE_NOOP("Points", "Perfect!!! - +")},
    {13, QT_TRANSLATE_NOOP("Points", "Extraordinary! - +")},
    {10, QT_TRANSLATE_NOOP("Points", "Very Good! - +")},
    {7.5, QT_TRANSLATE_NOOP("Points", "Good - +")},
    {5, QT_TRANSLATE_NOOP("Points", "Okay - +")},
    {2.5, QT_TRANSLATE_NOOP("Points", "Rookie - +")},
    {1, QT_TRANSLATE_NOOP("Points", "Bad - +")},
}};

} // namespace

QString ratePointsLine(qint16 points, const QString& askedName)
{
    QString prefix = QCoreApplication::translate("Points", "Lucky - ");
    for (const auto& rating : PointRatings) {
        if (points > rating.above) {
            prefix = QCoreApplication::translate("Points", rating.prefix);
            break;
        }
    }
    //: %1 is the rating ("Perfect!!! - "), %2 the points, %3 the asked name
    return QCoreApplication::translate("Points", "%1%2 points for %3").arg(prefix, QString::number(points), askedName);
}

std::optional<QString> rateSecondsLine(double seconds, const QString& nextName)
{
    if (seconds < 0)
        return std::nullopt;
    QString prefix = QCoreApplication::translate("Points", "MISSED - +");
    for (const auto& rating : SecondRatings) {
        if (seconds > rating.above) {
            prefix = QCoreApplication::translate("Points", rating.prefix);
            break;
        }
    }
    //: %1 is the rating ("Good - +"), %2 the seconds, %3 the next name
    return QCoreApplication::translate("Points", "%1%2 seconds for %3").arg(prefix, shortest(seconds), nextName);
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
