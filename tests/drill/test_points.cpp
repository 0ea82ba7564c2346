#include "base/rounding.h"
#include "drill/points.h"
#include "keyboard/bass_layout.h"

#include <QLocale>
#include <QTest>

class TestPoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculatePoints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("points");
        QTest::newRow("home after 1.5 s") << 29 << 1.5 << 8500.0;
        QTest::newRow("counterbass Db, level 4, after 2 s") << 0 << 2.0 << 15504.0;
        QTest::newRow("neighbour F after 1 s: 157.5 rounds to 158") << 28 << 1.0 << 9158.0;
        QTest::newRow("marked Eb: 472.5 rounds to 472") << 26 << 0.0 << 10472.0;
        QTest::newRow("first major chord after 3 s") << 40 << 3.0 << 10336.0;
        QTest::newRow("home after exactly 10 s") << 29 << 10.0 << 0.0;
        QTest::newRow("home after 12 s") << 29 << 12.0 << 1.0;
        QTest::newRow("largest at zero time") << 19 << 0.0 << 17504.0;
        QTest::newRow("farthest chord") << 119 << 0.0 << 10000.0 + 1989 + 1000 + 1000;
        QTest::newRow("2.3 s rounds to 7700") << 29 << 2.3 << 7700.0;
        QTest::newRow("half a millisecond rounds to even") << 29 << 0.0005 << 10000.0;
        QTest::newRow("beyond 16 bits: 50 s") << 119 << 50.0 << 1.0;
        QTest::newRow("a whole day") << 0 << 86400.0 << 1.0;
    }
    void calculatePoints()
    {
        QFETCH(int, index);
        QFETCH(double, seconds);
        QFETCH(double, points);
        QCOMPARE(Points::CalculatePoints(index, seconds), points);
    }

    void ratePointsLine_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("line");
        QTest::newRow("8500") << 8500 << "Good - 8500 points for C";
        QTest::newRow("15504") << 15504 << "Perfect!!! - 15504 points for C";
        QTest::newRow("15000 exactly") << 15000 << "Extraordinary! - 15000 points for C";
        QTest::newRow("13001") << 13001 << "Extraordinary! - 13001 points for C";
        QTest::newRow("13000 exactly") << 13000 << "Very Good! - 13000 points for C";
        QTest::newRow("10001") << 10001 << "Very Good! - 10001 points for C";
        QTest::newRow("10000 exactly") << 10000 << "Good - 10000 points for C";
        QTest::newRow("10336") << 10336 << "Very Good! - 10336 points for C";
        QTest::newRow("7501") << 7501 << "Good - 7501 points for C";
        QTest::newRow("7500") << 7500 << "Okay - 7500 points for C";
        QTest::newRow("5001") << 5001 << "Okay - 5001 points for C";
        QTest::newRow("5000 exactly") << 5000 << "Rookie - 5000 points for C";
        QTest::newRow("2501") << 2501 << "Rookie - 2501 points for C";
        QTest::newRow("2500 exactly") << 2500 << "Bad - 2500 points for C";
        QTest::newRow("1001") << 1001 << "Bad - 1001 points for C";
        QTest::newRow("1000") << 1000 << "Lucky - 1000 points for C";
        QTest::newRow("0") << 0 << "Lucky - 0 points for C";
        QTest::newRow("1") << 1 << "Lucky - 1 points for C";
    }
    void ratePointsLine()
    {
        QFETCH(int, points);
        QFETCH(QString, line);
        QCOMPARE(Points::ratePointsLine(static_cast<qint16>(points), QStringLiteral("C")), line);
    }

    void rateSecondsLine_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("line");
        QTest::newRow("15") << 15.0 << "Extraordinary! - +15 seconds for F#M";
        QTest::newRow("15.01") << 15.01 << "Perfect!!! - +15.01 seconds for F#M";
        QTest::newRow("13.01") << 13.01 << "Extraordinary! - +13.01 seconds for F#M";
        QTest::newRow("13 exactly") << 13.0 << "Very Good! - +13 seconds for F#M";
        QTest::newRow("10.01") << 10.01 << "Very Good! - +10.01 seconds for F#M";
        QTest::newRow("10 exactly") << 10.0 << "Good - +10 seconds for F#M";
        QTest::newRow("8.25") << 8.25 << "Good - +8.25 seconds for F#M";
        QTest::newRow("7.51") << 7.51 << "Good - +7.51 seconds for F#M";
        QTest::newRow("7.5 exactly") << 7.5 << "Okay - +7.5 seconds for F#M";
        QTest::newRow("5.01") << 5.01 << "Okay - +5.01 seconds for F#M";
        QTest::newRow("5 exactly") << 5.0 << "Rookie - +5 seconds for F#M";
        QTest::newRow("2.51") << 2.51 << "Rookie - +2.51 seconds for F#M";
        QTest::newRow("2.5 exactly") << 2.5 << "Bad - +2.5 seconds for F#M";
        QTest::newRow("1.01") << 1.01 << "Bad - +1.01 seconds for F#M";
        QTest::newRow("8.5") << 8.5 << "Good - +8.5 seconds for F#M";
        QTest::newRow("3.5") << 3.5 << "Rookie - +3.5 seconds for F#M";
        QTest::newRow("1") << 1.0 << "MISSED - +1 seconds for F#M";
        QTest::newRow("0") << 0.0 << "MISSED - +0 seconds for F#M";
        QTest::newRow("0.4") << 0.4 << "MISSED - +0.4 seconds for F#M";
        QTest::newRow("negative") << -0.3 << "";
    }
    void rateSecondsLine()
    {
        QFETCH(double, seconds);
        QFETCH(QString, line);
        const auto rated = Points::rateSecondsLine(seconds, QStringLiteral("F#M"));
        QCOMPARE(rated.has_value(), !line.isEmpty());
        if (rated)
            QCOMPARE(*rated, line);
    }

    void numbersIgnoreTheLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Points::shortest(8.25), QStringLiteral("8.25"));
        QCOMPARE(Points::shortest(-2), QStringLiteral("-2"));
        QCOMPARE(Points::shortest(123456), QStringLiteral("123456"));
        QCOMPARE(Points::secondsWithOneDecimal(9900), QStringLiteral("9.9"));
        QCOMPARE(Points::secondsWithOneDecimal(12345), QStringLiteral("12.3"));
        QCOMPARE(Points::secondsWithOneDecimal(0), QStringLiteral("0.0"));
        QCOMPARE(Points::secondsWithOneDecimal(-20), QStringLiteral("0.0"));
        QLocale::setDefault(previous);
    }

    void roundingIsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.5") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5") << 1.5 << 0 << 2.0;
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("bonus -1.999") << -1.999 << 2 << -2.0;
        QTest::newRow("bonus 8.5") << 8.5 << 2 << 8.5;
        QTest::newRow("bonus 0.125") << 0.125 << 2 << 0.12;
    }
    void roundingIsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfEven(value, decimals), rounded);
    }

    void exactDivisionIsHalfToEven_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("quotient");
        QTest::newRow("8505 / 10: half, down to even") << qint64(8505) << qint64(10) << qint64(850);
        QTest::newRow("8495 / 10: half, up to even") << qint64(8495) << qint64(10) << qint64(850);
        QTest::newRow("8496 / 10") << qint64(8496) << qint64(10) << qint64(850);
        QTest::newRow("8494 / 10") << qint64(8494) << qint64(10) << qint64(849);
        QTest::newRow("-545 / 10: half, to even") << qint64(-545) << qint64(10) << qint64(-54);
        QTest::newRow("-555 / 10: half, to even") << qint64(-555) << qint64(10) << qint64(-56);
        QTest::newRow("-1999 / 10") << qint64(-1999) << qint64(10) << qint64(-200);
        QTest::newRow("exact") << qint64(-2000) << qint64(10) << qint64(-200);
        QTest::newRow("zero") << qint64(0) << qint64(10) << qint64(0);
    }
    void exactDivisionIsHalfToEven()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, divisor);
        QFETCH(qint64, quotient);
        QCOMPARE(divideHalfEven(numerator, divisor), quotient);
    }
};

QTEST_APPLESS_MAIN(TestPoints)
#include "test_points.moc"
