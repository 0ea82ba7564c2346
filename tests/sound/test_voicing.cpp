#include "keyboard/bass_layout.h"
#include "sound/voicing.h"

#include <QTest>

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

    void buttonsSoundTheirNotes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("notes");
        auto row = [](int index, const char* name, QList<int> notes) {
            QTest::addRow("%d %s", index, name) << index << QString::fromLatin1(name) << notes;
        };
        row(0, "Db", {37});
        row(5, "C", {36});
        row(15, "A#", {46});
        row(20, "A", {45});
        row(23, "Gb", {42});
        row(29, "C", {36});
        row(35, "F#", {42});
        row(39, "A#", {46});
        row(40, "AM", {57, 61, 64});
        row(43, "GbM", {54, 58, 61});
        row(49, "CM", {48, 52, 55});
        row(54, "BM", {59, 63, 66});
        row(67, "Bbm", {58, 61, 65});
        row(69, "Cm", {48, 51, 55});
        row(89, "C7", {48, 52, 58});
        row(96, "C#7", {49, 53, 59});
        row(104, "DbDim", {49, 52, 58});
        row(109, "CDim", {48, 51, 57});
        row(119, "A#Dim", {58, 61, 67});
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

    // Every chord button of a row: its voicing above a root in C3..B3, the
    // root being the bass note of its column.
    void chordRowsHaveTheirVoicing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("intervals");
        QTest::newRow("major: root, major third, fifth") << int(Major) << QList<int>{0, 4, 7};
        QTest::newRow("minor: root, minor third, fifth") << int(Minor) << QList<int>{0, 3, 7};
        QTest::newRow("seventh: root, major third, minor seventh")
            << int(Seventh) << QList<int>{0, 4, 10};
        QTest::newRow("diminished: root, minor third, major sixth")
            << int(Diminished) << QList<int>{0, 3, 9};
    }
    void chordRowsHaveTheirVoicing()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, intervals);
        for (int column = 0; column < ColumnCount; ++column) {
            const int index = row * ColumnCount + column;
            const QList<int> notes = Voicing::notesOf(index);
            QCOMPARE(notes.size(), 3);
            const int root = notes.first();
            QVERIFY2(root >= Voicing::ChordOctaveC && root < Voicing::ChordOctaveC + 12,
                     qPrintable(ButtonNames[index]));
            const int bass = Voicing::notesOf(Bass * ColumnCount + column).first();
            QCOMPARE(root % 12, bass % 12);
            QList<int> above;
            for (int note : notes)
                above.append(note - root);
            QCOMPARE(above, intervals);
        }
    }

    // Counterbass and bass buttons: one note in C2..B2. The counterbass lies a
    // major third above the bass of its column, however either is spelled.
    void singleNoteRowsSoundOneLowNote()
    {
        for (int column = 0; column < ColumnCount; ++column) {
            const int counterbass = Counterbass * ColumnCount + column;
            const int bass = Bass * ColumnCount + column;
            for (int index : {counterbass, bass}) {
                const QList<int> notes = Voicing::notesOf(index);
                QCOMPARE(notes.size(), 1);
                QVERIFY(notes.first() >= Voicing::LowOctaveC && notes.first() < Voicing::LowOctaveC + 12);
                QCOMPARE(notes.first() % 12, Voicing::pitchClassOf(ButtonNames[index]));
            }
            const int third = Voicing::notesOf(counterbass).first() - Voicing::notesOf(bass).first();
            QCOMPARE((third + 12) % 12, 4);
        }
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
    }

    void indexesOffTheKeyboardSoundNothing()
    {
        QVERIFY(Voicing::notesOf(-1).isEmpty());
        QVERIFY(Voicing::notesOf(ButtonCount).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVoicing)
#include "test_voicing.moc"
