// Every button of the keyboard played as the notes a Stradella instrument
// sends, and what the game understands from them.
#include "keyboard/bass_layout.h"
#include "midi/gesture_gatherer.h"
#include "midi/instrument_setup.h"
#include "midi/sound_answer.h"
#include "sound/voicing.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace BassLayout;

namespace {

constexpr qint64 Window = 40; // clock counts are milliseconds here
constexpr int BassChannel = 1;
constexpr int ChordChannel = 2;

InstrumentSetup setup(int bassChannel = BassChannel, int chordChannel = ChordChannel)
{
    InstrumentSetup s;
    s.bassChannel = bassChannel;
    s.chordChannel = chordChannel;
    s.gatherMs = int(Window);
    return s;
}

// The button's notes moved by whole octaves, or inverted: the lowest note
// goes an octave up `inversion` times.
QList<int> voiced(QList<int> notes, int octaves, int inversion)
{
    std::sort(notes.begin(), notes.end());
    for (int k = 0; k < inversion && notes.size() > 1; ++k) {
        notes.append(notes.takeFirst() + 12);
    }
    for (int& note : notes)
        note += 12 * octaves;
    return notes;
}

// The pitch classes each row sounds over its root, written out by hand.
PitchClassSet stradella(int root, int row)
{
    static const QList<QList<int>> Intervals = {{0}, {0}, {0, 4, 7}, {0, 3, 7}, {0, 4, 10}, {0, 3, 9}};
    PitchClassSet set;
    for (int interval : Intervals[row])
        set = set.with((root + interval) % 12);
    return set;
}

int rootOf(int index)
{
    const QString name = ButtonNames[index];
    const int length = name.size() > 1 && (name[1] == QLatin1Char('#') || name[1] == QLatin1Char('b')) ? 2 : 1;
    return Voicing::pitchClassOf(QStringView(name).first(length));
}

} // namespace

class TestGestureReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyButtonIsUnderstood_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ButtonCount; ++i)
            QTest::addRow("%d %s", i, qPrintable(ButtonNames[i])) << i;
    }

    // In several octaves, every inversion, every arrival order, with the notes
    // spread at random inside the gathering window; on separate channels and
    // on one shared channel.
    void everyButtonIsUnderstood()
    {
        QFETCH(int, index);
        const PitchClassSet expected = stradella(rootOf(index), rowOf(index));
        QCOMPARE(ButtonSounds::soundOf(index).text(), expected.text());

        const bool chord = rowOf(index) >= Major;
        const QList<int> base = Voicing::notesOf(index);
        QVERIFY(!base.isEmpty());
        QRandomGenerator jitter(quint32(index) + 7);
        GestureGatherer gatherer(Window);
        qint64 time = 1000;
        int played = 0;
        for (const InstrumentSetup& s : {setup(), setup(3, 3)}) {
            const int channel = chord ? s.chordChannel : s.bassChannel;
            for (int octaves = -2; octaves <= 2; ++octaves) {
                for (int inversion = 0; inversion < (chord ? 3 : 2); ++inversion) {
                    // A single note "inverted" once is the note doubled an octave up.
                    QList<int> notes = voiced(base, octaves, chord ? inversion : 0);
                    if (!chord && inversion == 1)
                        notes.append(notes.first() + 12);
                    if (std::any_of(notes.begin(), notes.end(), [](int n) { return n < 0 || n > 127; }))
                        continue;
                    std::sort(notes.begin(), notes.end());
                    do {
                        // Arrival offsets inside the window, the first note first.
                        QList<qint64> offsets{0};
                        for (int k = 1; k < notes.size(); ++k)
                            offsets.append(jitter.bounded(Window));
                        std::sort(offsets.begin(), offsets.end());
                        for (int k = 0; k < notes.size(); ++k)
                            gatherer.noteOn(channel, notes[k], time + offsets[k]);
                        const QList<Gesture> gestures = gatherer.takeEnded(time + Window);
                        QCOMPARE(gestures.size(), 1);
                        QCOMPARE(gestures.first().arrival, time);
                        const PitchClassSet sound = soundOfGesture(gestures.first(), s);
                        QCOMPARE(sound.text(), expected.text());
                        QVERIFY2(ButtonSounds::namesSounding(sound).contains(ButtonNames[index]),
                                 qPrintable(ButtonSounds::namesSounding(sound).join(QLatin1Char(','))));
                        time += 500;
                        ++played;
                    } while (std::next_permutation(notes.begin(), notes.end()));
                }
            }
        }
        QVERIFY(played >= (chord ? 2 * 5 * 3 * 6 - 36 : 2 * 5 * 2 - 4));
    }

    void fortyEightChordsAndTwelveNotesAreAllDifferent()
    {
        QList<quint16> sounds;
        for (int i = 0; i < ButtonCount; ++i) {
            const quint16 bits = ButtonSounds::soundOf(i).bits();
            if (!sounds.contains(bits))
                sounds.append(bits);
        }
        QCOMPARE(sounds.size(), 12 + 4 * 12);
    }

    void sameSoundSameNames_data()
    {
        QTest::addColumn<QList<int>>("notes");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("F# or Gb, one note") << QList<int>{42} << BassChannel << QStringList{"F#", "Gb"};
        QTest::newRow("C") << QList<int>{48} << BassChannel << QStringList{"C"};
        QTest::newRow("C# or Db") << QList<int>{37} << BassChannel << QStringList{"C#", "Db"};
        QTest::newRow("GbM or F#M") << QList<int>{54, 58, 61} << ChordChannel << QStringList{"GbM", "F#M"};
        QTest::newRow("seventh without its fifth") << QList<int>{55, 59, 65} << ChordChannel << QStringList{"G7"};
        QTest::newRow("diminished, inverted") << QList<int>{57, 60, 63} << ChordChannel << QStringList{"CDim"};
    }
    // The names are those of the sound, nearest the home button first.
    void sameSoundSameNames()
    {
        QFETCH(QList<int>, notes);
        QFETCH(int, channel);
        QFETCH(QStringList, names);
        const PitchClassSet sound = soundOfGesture(Gesture{channel, 0, notes}, setup());
        QCOMPARE(ButtonSounds::namesSounding(sound), names);
    }

    void notesThatFitNoButton_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("notes");
        QTest::addColumn<int>("sharedChannel"); // -1: bass and chords apart
        QTest::newRow("treble note on its own channel") << 0 << QList<int>{72} << -1;
        QTest::newRow("treble chord on its own channel") << 0 << QList<int>{60, 64, 67} << -1;
        QTest::newRow("two-note cluster") << ChordChannel << QList<int>{60, 61} << -1;
        QTest::newRow("two notes of a chord") << ChordChannel << QList<int>{60, 64} << -1;
        QTest::newRow("one note on the chord channel") << ChordChannel << QList<int>{48} << -1;
        QTest::newRow("chord on the bass channel") << BassChannel << QList<int>{48, 52, 55} << -1;
        QTest::newRow("bass and counterbass at once") << BassChannel << QList<int>{36, 40} << -1;
        QTest::newRow("seventh with its fifth") << ChordChannel << QList<int>{48, 52, 55, 58} << -1;
        QTest::newRow("augmented") << ChordChannel << QList<int>{48, 52, 56} << -1;
        QTest::newRow("bass D with C major on one channel") << 4 << QList<int>{38, 48, 52, 55} << 4;
    }
    void notesThatFitNoButton()
    {
        QFETCH(int, channel);
        QFETCH(QList<int>, notes);
        QFETCH(int, sharedChannel);
        const InstrumentSetup s = sharedChannel < 0 ? setup() : setup(sharedChannel, sharedChannel);
        QVERIFY(soundOfGesture(Gesture{channel, 0, notes}, s).isEmpty());
    }

    void gatheringWindowSplitsGestures_data()
    {
        QTest::addColumn<QList<qint64>>("arrivals");
        QTest::addColumn<QList<int>>("gestureSizes");
        QTest::newRow("last note just inside") << QList<qint64>{0, 20, 39} << QList<int>{3};
        QTest::newRow("last note at the window's end") << QList<qint64>{0, 20, 40} << QList<int>{2, 1};
        QTest::newRow("two presses") << QList<qint64>{0, 5, 9, 300, 302, 310} << QList<int>{3, 3};
    }
    void gatheringWindowSplitsGestures()
    {
        QFETCH(QList<qint64>, arrivals);
        QFETCH(QList<int>, gestureSizes);
        GestureGatherer gatherer(Window);
        for (qint64 at : arrivals)
            gatherer.noteOn(ChordChannel, 60, 5000 + at);
        QList<int> sizes;
        for (const Gesture& g : gatherer.takeEnded(5000 + arrivals.last() + Window))
            sizes.append(int(g.notes.size()));
        QCOMPARE(sizes, gestureSizes);
        QVERIFY(!gatherer.nextEnd().has_value());
    }

    // A gesture ends on time whatever else is open, and the next end is the
    // earliest open one.
    void channelsGatherApart()
    {
        GestureGatherer gatherer(Window);
        gatherer.noteOn(BassChannel, 36, 100);
        gatherer.noteOn(ChordChannel, 60, 110);
        gatherer.noteOn(ChordChannel, 64, 115);
        QCOMPARE(gatherer.nextEnd(), std::optional<qint64>(140));
        QVERIFY(gatherer.takeEnded(139).isEmpty());
        QList<Gesture> ended = gatherer.takeEnded(140);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().channel, BassChannel);
        QCOMPARE(gatherer.nextEnd(), std::optional<qint64>(150));
        ended = gatherer.takeEnded(150);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().notes, (QList<int>{60, 64}));
    }
};

QTEST_GUILESS_MAIN(TestGestureReading)
#include "test_gesture_reading.moc"
