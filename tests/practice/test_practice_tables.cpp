// The drills' tables against the keyboard's own: every pattern on every root
// and every progression in every key must ask the buttons that sound the
// chords music theory names, found on the layout tables and heard through
// the voicing table, not a list copied here.
#include "keyboard/bass_layout.h"
#include "practice/practice_tables.h"
#include "sound/voicing.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace BassLayout;
using namespace Practice;

namespace {

int mod12(int n)
{
    return ((n % 12) + 12) % 12;
}

// The pitch classes of a chord from its root and the semitones above it.
QList<int> chordOf(int root, QList<int> intervals)
{
    QList<int> set;
    for (int i : intervals)
        set.append(mod12(root + i));
    std::sort(set.begin(), set.end());
    return set;
}

const QList<int> MajorTriad{0, 4, 7};
const QList<int> MinorTriad{0, 3, 7};
const QList<int> SeventhChord{0, 4, 10}; // the Stradella seventh: no fifth

int tonicOf(int keyColumn)
{
    return Voicing::pitchClassOf(ButtonNames[buttonAt(Bass, keyColumn)]);
}

QString helpText(const char* file)
{
    QFile help(QStringLiteral(QUINTARA_SOURCE_ROOT "/help/") + QLatin1String(file));
    return help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString();
}

// The rows of the help table under `heading` whose head line starts with
// `head`, cells split where two spaces or more stand, up to a blank line.
QList<QStringList> tableUnder(const QString& text, const QString& heading, const QString& head)
{
    QList<QStringList> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype at = lines.indexOf(heading);
    if (at < 0)
        return rows;
    while (at < lines.size() && !lines[at].startsWith(head + QLatin1Char(' ')))
        ++at;
    while (at < lines.size() && !lines[at].trimmed().isEmpty())
        rows.append(lines[at++].split(QRegularExpression(QStringLiteral("\\s{2,}"))));
    return rows;
}

} // namespace

class TestPracticeTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Twelve keys, one a column, each tonic once; a step toward the flats
    // goes up a fourth (5 semitones), toward the sharps up a fifth, and twelve
    // steps come home.
    void keysGoRoundTheCircle_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("semitones");
        QTest::newRow("toward the flats") << int(Direction::TowardFlats) << 5;
        QTest::newRow("toward the sharps") << int(Direction::TowardSharps) << 7;
    }
    void keysGoRoundTheCircle()
    {
        QFETCH(int, direction);
        QFETCH(int, semitones);
        QSet<int> tonics;
        int column = HomeKeyColumn;
        QCOMPARE(keyName(column), QStringLiteral("C"));
        for (int k = 0; k < KeyCount; ++k) {
            QVERIFY(column >= FirstKeyColumn && column <= LastKeyColumn);
            tonics.insert(tonicOf(column));
            const int next = nextKeyColumn(column, Direction(direction));
            QCOMPARE(tonicOf(next), mod12(tonicOf(column) + semitones));
            column = next;
        }
        QCOMPARE(column, HomeKeyColumn);
        QCOMPARE(tonics.size(), 12);
    }

    void keyNamesAreMajorsThenRelativeMinors()
    {
        const QStringList names = keyNamesInOrder();
        QCOMPARE(names.size(), 2 * KeyCount);
        QCOMPARE(names.first(), QStringLiteral("C"));
        QCOMPARE(names[1], QStringLiteral("F"));
        QCOMPARE(names[KeyCount], QStringLiteral("Am"));
        for (int k = 0; k < KeyCount; ++k) {
            const int major = Voicing::pitchClassOf(names[k]);
            QCOMPARE(Voicing::rootPitchClassOf(names[KeyCount + k]), mod12(major + 9));
            QVERIFY(names[KeyCount + k].endsWith(QLatin1Char('m')));
        }
    }

    void patternsOnEveryRoot_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("root");
        for (Pattern pattern : AllPatterns) {
            for (int column = FirstKeyColumn; column <= LastKeyColumn; ++column)
                QTest::addRow("%s on %s", qPrintable(patternId(pattern)), qPrintable(keyName(column)))
                    << int(pattern) << column;
        }
    }
    // Bass on the root with finger 3; its major chord with finger 2; the
    // alternating bass's third beat the root's major third on the
    // counterbass row or its fifth on the bass row, finger 4.
    void patternsOnEveryRoot()
    {
        QFETCH(int, pattern);
        QFETCH(int, root);
        const int tonic = tonicOf(root);
        const QList<PatternBeat> beats = patternBeats(Pattern(pattern), root);
        QCOMPARE(beats.size(), beatsPerBar(Pattern(pattern)));
        QCOMPARE(beats.size(), QList<int>({2, 3, 4})[pattern]);
        for (int k = 0; k < beats.size(); ++k) {
            const PatternBeat& beat = beats[k];
            QVERIFY(!beat.buttons.isEmpty());
            for (int b : beat.buttons)
                QVERIFY(b >= 0 && b < ButtonCount);
            const QString first = ButtonNames[beat.buttons.first()];
            if (k == 0) {
                QCOMPARE(rowOf(beat.buttons.first()), int(Bass));
                QCOMPARE(Voicing::pitchClassesOfName(first), QList<int>{tonic});
                QCOMPARE(beat.finger, 3);
            } else if (k == 2 && Pattern(pattern) == Pattern::AlternatingBass) {
                QCOMPARE(beat.buttons.size(), 2);
                QCOMPARE(rowOf(beat.buttons[0]), int(Counterbass));
                QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[beat.buttons[0]]), QList<int>{mod12(tonic + 4)});
                QCOMPARE(rowOf(beat.buttons[1]), int(Bass));
                QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[beat.buttons[1]]), QList<int>{mod12(tonic + 7)});
                QCOMPARE(beat.finger, 4);
            } else {
                QCOMPARE(beat.buttons.size(), 1);
                QCOMPARE(rowOf(beat.buttons.first()), int(Major));
                QCOMPARE(columnOf(beat.buttons.first()), root);
                QCOMPARE(Voicing::pitchClassesOfName(first), chordOf(tonic, MajorTriad));
                QCOMPARE(beat.finger, 2);
            }
        }
    }

    void progressionsInEveryKey_data()
    {
        QTest::addColumn<int>("progression");
        QTest::addColumn<int>("key");
        // Each change: semitones of its root above the major key's tonic,
        // and its chord.
        for (int p = 0; p < ProgressionCount; ++p) {
            for (int column = FirstKeyColumn; column <= LastKeyColumn; ++column)
                QTest::addRow("%s in %s", qPrintable(progressionId(Progression(p))), qPrintable(keyName(column)))
                    << p << column;
        }
    }
    // The degrees the progression names, in the key: each change a bass on
    // the chord's root and the chord button of the same column, the chord
    // sounding the triad or seventh the numeral asks.
    void progressionsInEveryKey()
    {
        QFETCH(int, progression);
        QFETCH(int, key);
        struct Degree {
            int semitones;
            QList<int> chord;
            char row;
        };
        // Relative to the major tonic; the minor progression is in its relative minor (9 above).
        const QList<QList<Degree>> degrees = {
            {{0, MajorTriad, 'M'}, {5, MajorTriad, 'M'}, {7, SeventhChord, '7'}, {0, MajorTriad, 'M'}},
            {{0, MajorTriad, 'M'}, {9, MinorTriad, 'm'}, {2, MinorTriad, 'm'}, {7, SeventhChord, '7'}},
            {{9, MinorTriad, 'm'}, {2, MinorTriad, 'm'}, {4, SeventhChord, '7'}, {9, MinorTriad, 'm'}},
        };
        const int tonic = tonicOf(key);
        const QList<Change> changes = progressionChanges(Progression(progression), key);
        QCOMPARE(changes.size(), 4);
        for (int k = 0; k < changes.size(); ++k) {
            const Change& change = changes[k];
            const Degree& degree = degrees[progression][k];
            const int root = mod12(tonic + degree.semitones);
            QVERIFY(change.bass >= 0 && change.bass < ButtonCount);
            QVERIFY(change.chord >= 0 && change.chord < ButtonCount);
            QCOMPARE(rowOf(change.bass), int(Bass));
            QCOMPARE(columnOf(change.chord), columnOf(change.bass));
            QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[change.bass]), QList<int>{root});
            QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[change.chord]), chordOf(root, degree.chord));
            QVERIFY(ButtonNames[change.chord].endsWith(QLatin1Char(degree.row)));
        }
        // The key the log files it under.
        const QString stored = progressionKey(Progression(progression), key);
        QCOMPARE(stored, isMinor(Progression(progression)) ? ButtonNames[changes.first().chord] : keyName(key));
        QVERIFY(keyNamesInOrder().contains(stored));
    }

    // The help's pattern table, written out on F, is what the drill asks on F.
    void helpPatternTableIsTheDrills()
    {
        const QList<QStringList> rows = tableUnder(helpText("patterns.txt"), QStringLiteral("THE PATTERNS"), QStringLiteral("Pattern"));
        QCOMPARE(rows.size(), 1 + PatternCount); // a heading line, then a pattern a line
        const int f = 8;
        QCOMPARE(keyName(f), QStringLiteral("F"));
        for (Pattern pattern : AllPatterns) {
            QStringList expected{patternTitle(pattern)};
            for (const PatternBeat& beat : patternBeats(pattern, f)) {
                QStringList names;
                for (int b : beat.buttons)
                    names.append(ButtonNames[b]);
                expected.append(names.join(QStringLiteral(" or ")) + QLatin1Char(' ') + QString::number(beat.finger));
            }
            QCOMPARE(rows[1 + int(pattern)], expected);
        }
    }

    // The help's tables of the progressions in every key are what the drill
    // asks there, key by key in the drill's order.
    void helpProgressionTablesAreTheDrills_data()
    {
        QTest::addColumn<int>("progression");
        QTest::addColumn<QString>("heading");
        QTest::newRow("I-IV-V7-I") << int(Progression::OneFourFiveOne) << "I-IV-V7-I IN EVERY KEY";
        QTest::newRow("I-vi-ii-V7") << int(Progression::OneSixTwoFive) << "I-vi-ii-V7 IN EVERY KEY";
        QTest::newRow("i-iv-V7-i") << int(Progression::MinorOneFourFiveOne) << "i-iv-V7-i IN EVERY MINOR KEY";
    }
    void helpProgressionTablesAreTheDrills()
    {
        QFETCH(int, progression);
        QFETCH(QString, heading);
        const Progression p = Progression(progression);
        const QList<QStringList> rows = tableUnder(helpText("progressions.txt"), heading,
                                                    isMinor(p) ? QStringLiteral("Minor") : QStringLiteral("Key"));
        QCOMPARE(rows.size(), 1 + KeyCount);
        int column = HomeKeyColumn;
        for (int k = 0; k < KeyCount; ++k) {
            QStringList expected{progressionKey(p, column)};
            if (isMinor(p))
                expected.append(keyName(column));
            for (const Change& change : progressionChanges(p, column))
                expected.append(ButtonNames[change.chord]);
            QCOMPARE(rows[1 + k].join(QLatin1Char(' ')).split(QLatin1Char(' ')), expected);
            column = nextKeyColumn(column, Direction::TowardFlats);
        }
    }

    // The relative minor three columns right: its tonic 9 semitones above (a
    // minor third below) the major's.
    void relativeMinorIsThreeColumnsRight()
    {
        for (int column = FirstKeyColumn; column <= LastKeyColumn; ++column) {
            const int minor = buttonAt(Minor, relativeMinorColumn(column));
            QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[minor]), chordOf(tonicOf(column) + 9, MinorTriad));
        }
    }
};

QTEST_GUILESS_MAIN(TestPracticeTables)
#include "test_practice_tables.moc"
