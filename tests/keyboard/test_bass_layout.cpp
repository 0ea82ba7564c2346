#include "keyboard/bass_layout.h"
#include "window_kit/twips.h"

#include <QSet>
#include <QTest>

using namespace BassLayout;

class TestBassLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesOfEveryRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("counterbass first") << 0 << "Db";
        QTest::newRow("counterbass sharp side") << 11 << "F#";
        QTest::newRow("counterbass last") << 19 << "D";
        QTest::newRow("bass first") << 20 << "A";
        QTest::newRow("bass flat") << 23 << "Gb";
        QTest::newRow("home") << 29 << "C";
        QTest::newRow("bass last") << 39 << "A#";
        QTest::newRow("major first") << 40 << "AM";
        QTest::newRow("major sharp") << 55 << "F#M";
        QTest::newRow("minor") << 67 << "Bbm";
        QTest::newRow("seventh") << 89 << "C7";
        QTest::newRow("diminished flat") << 103 << "GbDim";
        QTest::newRow("diminished last") << 119 << "A#Dim";
    }
    void namesOfEveryRow()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(ButtonNames[index], name);
    }

    void levelCountsAndColumnRule()
    {
        QMap<int, int> perLevel;
        for (int i = 0; i < ButtonCount; ++i) {
            ++perLevel[ButtonLevels[i]];
            QCOMPARE(ButtonLevels[i], ButtonLevels[columnOf(i)]); // same level in every row
        }
        QCOMPARE(perLevel.value(1), 48);
        QCOMPARE(perLevel.value(2), 24);
        QCOMPARE(perLevel.value(3), 24);
        QCOMPARE(perLevel.value(4), 24);
        QCOMPARE(perLevel.size(), 4);
    }

    void inPlayPerDifficulty_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("Hardest (120)") << 0 << 120 << 0 << 19;
        QTest::newRow("Hard (96)") << 1 << 96 << 2 << 17;
        QTest::newRow("Starter (72)") << 2 << 72 << 4 << 15;
        QTest::newRow("Easy (48)") << 3 << 48 << 6 << 13;
    }
    void inPlayPerDifficulty()
    {
        QFETCH(int, difficulty);
        QFETCH(int, count);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QCOMPARE(inPlayCount(difficulty), count);
        for (int i = 0; i < ButtonCount; ++i) {
            const bool inside = columnOf(i) >= firstColumn && columnOf(i) <= lastColumn;
            QCOMPARE(isInPlay(i, difficulty), inside);
        }
        for (int special : {26, 29, 33}) {
            QVERIFY(isSpecial(special));
            QVERIFY(isInPlay(special, difficulty));
        }
    }

    void nameMatchingIsExactAndCaseSensitive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("buttons");
        QTest::newRow("C on three buttons") << "C" << QList<int>{5, 17, 29};
        QTest::newRow("E on three buttons") << "E" << QList<int>{9, 21, 33};
        QTest::newRow("major A") << "AM" << QList<int>{40, 52};
        QTest::newRow("minor A") << "Am" << QList<int>{60, 72};
        QTest::newRow("lower-case major unknown") << "am" << QList<int>{};
        QTest::newRow("prefix is not a match") << "Ab7 " << QList<int>{};
        QTest::newRow("single F#") << "F#" << QList<int>{11, 35};
    }
    void nameMatchingIsExactAndCaseSensitive()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, buttons);
        QCOMPARE(buttonsNamed(name), buttons);
    }

    void eightyFiveDistinctNames()
    {
        const QSet<QString> names(ButtonNames.begin(), ButtonNames.end());
        QCOMPARE(names.size(), 85);
        int caseOnlyPairs = 0;
        for (const QString& n : names) {
            if (n.endsWith(QLatin1Char('M')) && names.contains(n.chopped(1) + QLatin1Char('m')))
                ++caseOnlyPairs;
        }
        QCOMPARE(caseOnlyPairs, 17);
    }

    void geometryRule_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("button 0") << 0 << QRect(630, 6840, 450, 480);
        QTest::newRow("home") << 29 << QRect(6615, 7425, 450, 480);
        QTest::newRow("row 2 starts at 1305") << 40 << QRect(1305, 8010, 450, 480);
        QTest::newRow("last") << 119 << QRect(2250 + 630 * 19, 6840 + 585 * 5, 450, 480);
    }
    void geometryRule()
    {
        QFETCH(int, index);
        QFETCH(QRect, twips);
        QCOMPARE(buttonRectTwips(index), twips);
        QCOMPARE(Twips::toPixels(buttonRectTwips(index)).size(), QSize(30, 32));
        QCOMPARE(Twips::toPixels(buttonRectTwips(index)).topLeft(), twips.topLeft() / 15);
    }
};

QTEST_APPLESS_MAIN(TestBassLayout)
#include "test_bass_layout.moc"
