#include "keyboard/bass_layout.h"
#include "sound/voicing.h"

#include <QTest>

#include <algorithm>

using namespace BassLayout;

class TestVoicing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pitchClassOfNoteNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pitchClass");
        QTest::newRow("C") << "C" << 0;
        QTest::newRow("Db") << "Db" << 1;
        QTest::newRow("C#") << "C#" << 1;
        QTest::newRow("Gb") << "Gb" << 6;
        QTest::newRow("F#") << "F#" << 6;
        QTest::newRow("A#") << "A#" << 10;
        QTest::newRow("Bb") << "Bb" << 10;
        QTest::newRow("B") << "B" << 11;
        QTest::newRow("Cb wraps") << "Cb" << 11;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("H") << "H" << -1;
        QTest::newRow("lower case") << "c" << -1;
        QTest::newRow("chord name") << "CM" << -1;
        QTest::newRow("double sharp") << "C##" << -1;
    }
    void pitchClassOfNoteNames()
    {
        QFETCH(QString, name);
        QFETCH(int, pitchClass);
        QCOMPARE(Voicing::pitchClassOf(name), pitchClass);
    }

    // The instrument's examples: C, F and G7 sit in one band instead of
    // leaping upward; single notes sound with the octave below.
    void buttonsSoundTheirNotes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("notes");
        auto row = [](int index, const char* name, QList<int> notes) {
            QTest::addRow("%d %s", index, name) << index << QString::fromLatin1(name) << notes;
        };
        row(0, "Db", {25, 37});
        row(5, "C", {24, 36});
        row(15, "A#", {34, 46});
        row(20, "A", {33, 45});
        row(23, "Gb", {30, 42});
        row(29, "C", {24, 36});
        row(35, "F#", {30, 42});
        row(39, "A#", {34, 46});
        row(49, "CM", {55, 60, 64});   // G3 C4 E4
        row(48, "FM", {57, 60, 65});   // A3 C4 F4
        row(90, "G7", {55, 59, 65});   // G3 B3 F4
        row(40, "AM", {57, 61, 64});   // A3 C#4 E4
        row(43, "GbM", {54, 58, 61});  // F#3 A#3 C#4: root position at the band's foot
        row(54, "BM", {54, 59, 63});   // F#3 B3 D#4
        row(67, "Bbm", {58, 61, 65});
        row(69, "Cm", {55, 60, 63});
        row(89, "C7", {58, 60, 64});   // Bb3 C4 E4
        row(96, "C#7", {59, 61, 65});
        row(104, "DbDim", {58, 61, 64});
        row(109, "CDim", {57, 60, 63});
        row(119, "A#Dim", {55, 58, 61}); // G3 A#3 C#4
    }
    void buttonsSoundTheirNotes()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QList<int>, notes);
        QCOMPARE(ButtonNames[index], name);
        QCOMPARE(Voicing::notesOf(index), notes);
        QCOMPARE(Voicing::notesOfName(name), notes);
    }

    // Every chord button of a row: its three notes inside F#3..F4, lowest
    // first, each once, and their pitch classes those of the chord's intervals
    // above the bass note of its column.
    void chordRowsSoundInOneBand_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("intervals");
        QTest::newRow("major: root, major third, fifth") << int(Major) << QList<int>{0, 4, 7};
        QTest::newRow("minor: root, minor third, fifth") << int(Minor) << QList<int>{0, 3, 7};
        QTest::newRow("seventh: root, major third, minor seventh")
            << int(Seventh) << QList<int>{0, 4, 10};
        QTest::newRow("diminished: root, minor third, diminished seventh")
            << int(Diminished) << QList<int>{0, 3, 9};
    }
    void chordRowsSoundInOneBand()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, intervals);
        QCOMPARE(Voicing::ChordBandHighest - Voicing::ChordBandLowest, 11); // twelve reeds
        for (int column = 0; column < ColumnCount; ++column) {
            const int index = row * ColumnCount + column;
            const QString& name = ButtonNames[index];
            const QList<int> notes = Voicing::notesOf(index);
            QCOMPARE(notes.size(), 3);
            QVERIFY2(std::is_sorted(notes.begin(), notes.end()), qPrintable(name));
            for (int note : notes) {
                QVERIFY2(note >= Voicing::ChordBandLowest && note <= Voicing::ChordBandHighest,
                         qPrintable(QStringLiteral("%1 sounds %2").arg(name).arg(note)));
            }
            const int bass = Voicing::notesOf(Bass * ColumnCount + column).last() % 12;
            QList<int> expected;
            for (int interval : intervals)
                expected.append((bass + interval) % 12);
            std::sort(expected.begin(), expected.end());
            QList<int> classes;
            for (int note : notes)
                classes.append(note % 12);
            std::sort(classes.begin(), classes.end());
            QCOMPARE(classes, expected);
            QCOMPARE(Voicing::pitchClassesOfName(name), expected);
            QCOMPARE(Voicing::rootPitchClassOf(name), bass);
        }
    }

    // Counterbass and bass buttons: their note in C2..B2 and the octave below.
    // The counterbass is a major third from the bass of its column, however
    // either is spelled: above it, or a minor sixth below where the bass is
    // Ab, A, Bb or B and the third would leave the band.
    void singleNoteRowsSoundTheirNoteWithTheOctaveBelow()
    {
        for (int column = 0; column < ColumnCount; ++column) {
            const int counterbass = Counterbass * ColumnCount + column;
            const int bass = Bass * ColumnCount + column;
            for (int index : {counterbass, bass}) {
                const QList<int> notes = Voicing::notesOf(index);
                QCOMPARE(notes.size(), 2);
                const int note = notes.last();
                QVERIFY(note >= Voicing::LowOctaveC && note < Voicing::LowOctaveC + 12);
                QCOMPARE(note % 12, Voicing::pitchClassOf(ButtonNames[index]));
                QCOMPARE(notes.first(), note - 12);
                QCOMPARE(Voicing::pitchClassesOfName(ButtonNames[index]), QList<int>{note % 12});
            }
            const int third = Voicing::notesOf(counterbass).last() - Voicing::notesOf(bass).last();
            const int bassClass = Voicing::notesOf(bass).last() % 12;
            QCOMPARE(third, bassClass >= 8 ? -8 : 4);
        }
    }

    void spellingsOfOneSoundSoundAlike_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::newRow("Gb, F#") << "Gb" << "F#";
        QTest::newRow("GbM, F#M") << "GbM" << "F#M";
        QTest::newRow("Dbm, C#m") << "Dbm" << "C#m";
        QTest::newRow("Ab7, G#7") << "Ab7" << "G#7";
        QTest::newRow("EbDim, D#Dim") << "EbDim" << "D#Dim";
        QTest::newRow("Bb, A#") << "Bb" << "A#";
    }
    void spellingsOfOneSoundSoundAlike()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        QCOMPARE(Voicing::notesOfName(one), Voicing::notesOfName(other));
        QCOMPARE(Voicing::pitchClassesOfName(one), Voicing::pitchClassesOfName(other));
        QVERIFY(Voicing::pitchClassesOfName(one) != Voicing::pitchClassesOfName(QStringLiteral("C")));
    }

    void buttonsOfOneNameSoundAlike()
    {
        for (int i = 0; i < ButtonCount; ++i) {
            for (int j = i + 1; j < ButtonCount; ++j) {
                if (ButtonNames[i] == ButtonNames[j])
                    QCOMPARE(Voicing::notesOf(i), Voicing::notesOf(j));
            }
        }
    }

    void unknownButtonsSoundNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("not a note") << "X";
        QTest::newRow("unknown suffix") << "Cmaj7";
        QTest::newRow("lower-case suffix") << "Cdim";
    }
    void unknownButtonsSoundNothing()
    {
        QFETCH(QString, name);
        QVERIFY(Voicing::notesOfName(name).isEmpty());
        QVERIFY(Voicing::pitchClassesOfName(name).isEmpty());
        QCOMPARE(Voicing::rootPitchClassOf(name), name.isEmpty() || name == QLatin1String("X") ? -1 : 0);
    }

    void indexesOffTheKeyboardSoundNothing()
    {
        QVERIFY(Voicing::notesOf(-1).isEmpty());
        QVERIFY(Voicing::notesOf(ButtonCount).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVoicing)
#include "test_voicing.moc"
