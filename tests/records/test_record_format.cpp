#include "records/record_format.h"

#include <QLocale>
#include <QTest>

class TestRecordFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void names_data();
    void names();
    void plainLines();
    void entries_data();
    void entries();
};

void TestRecordFormat::names_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("timestamp");

    QTest::newRow("afternoon") << QDateTime(QDate(2009, 3, 7), QTime(14, 5, 9))
                               << "07032009140509.ats" << "07-03-2009 14:05:09";
    QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))
                              << "01012024000000.ats" << "01-01-2024 00:00:00";
    QTest::newRow("last second of the year") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))
                                             << "31122023235959.ats" << "31-12-2023 23:59:59";
    QTest::newRow("after 2038") << QDateTime(QDate(2040, 2, 29), QTime(9, 8, 7))
                                << "29022040090807.ats" << "29-02-2040 09:08:07";
}

void TestRecordFormat::names()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, fileName);
    QFETCH(QString, timestamp);

    // The user's locale (here one with its own digits and a 12-hour clock)
    // must not leak into the record.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        QCOMPARE(RecordFormat::fileName(when), fileName);
        QCOMPARE(RecordFormat::timestamp(when), timestamp);
        QCOMPARE(RecordFormat::timestamp(when).size(), 19);
        QCOMPARE(RecordFormat::timestampLine(when), "TIMESTAMP --- " + timestamp);
    }
}

void TestRecordFormat::plainLines()
{
    QCOMPARE(RecordFormat::userNameLine("Zoë"), QString::fromUtf8("USERNAME --- Zoë"));
    QCOMPARE(RecordFormat::userNameLine(QString()), QStringLiteral("USERNAME --- "));
    QCOMPARE(RecordFormat::userNameLine("Ann --- Lee"), QStringLiteral("USERNAME --- Ann --- Lee"));
    QCOMPARE(RecordFormat::gameModeLine("Reverse Training"), QStringLiteral("GAMEMODE --- Reverse Training"));
    QCOMPARE(RecordFormat::difficultyLine("Hardest (120)"), QStringLiteral("DIFFICULTY --- Hardest (120)"));
}

void TestRecordFormat::entries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // Built under a locale with thousands separators and its own digits.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QDateTime t(QDate(2009, 3, 7), QTime(14, 5, 9));
    QTest::newRow("training answer")
        << RecordFormat::addScoreLine(t, "Cm7", 119, 2500)
        << "ADDSCORE --- 07-03-2009 14:05:09 --- Cm7 --- 119 --- 2500";
    QTest::newRow("missed round")
        << RecordFormat::addScoreLine(t, "F#", 0, 0) << "ADDSCORE --- 07-03-2009 14:05:09 --- F# --- 0 --- 0";
    QTest::newRow("large points, no separators")
        << RecordFormat::addScoreLine(t, "Bb", 15, 1234567) << "ADDSCORE --- 07-03-2009 14:05:09 --- Bb --- 15 --- 1234567";
    QTest::newRow("total") << RecordFormat::totalScoreLine(987654) << "TOTALSCORE --- 987654";
    QTest::newRow("total zero") << RecordFormat::totalScoreLine(0) << "TOTALSCORE --- 0";
    QTest::newRow("total beyond 32 bits")
        << RecordFormat::totalScoreLine(Q_INT64_C(5000000000)) << "TOTALSCORE --- 5000000000";
}

void TestRecordFormat::entries()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
    if (line.startsWith("ADDSCORE"))
        QCOMPARE(line.split(QLatin1String(RecordFormat::Separator)).size(), 5);
}

QTEST_APPLESS_MAIN(TestRecordFormat)
#include "test_record_format.moc"
