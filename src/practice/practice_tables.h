#pragma once

#include "keyboard/bass_layout.h"

#include <QList>
#include <QString>

#include <array>

// What the practice drills ask, worked out from the layout tables: the twelve
// keys, the accompaniment patterns on a root and the chord progressions in a
// key, each as the keyboard buttons that play it and the finger a method book
// gives them (3 on the bass, 2 on the chord, 4 on the counterbass or the
// alternating bass).
namespace Practice {

inline constexpr int BassFinger = 3;
inline constexpr int ChordFinger = 2;
inline constexpr int AlternateFinger = 4;

// ---------------------------------------------------------------- keys

// A key is known by the bass-row column of its tonic. The twelve keys are
// the central twelve columns, Db (4) to F# (15), so that every chord a drill
// asks in them lies on the keyboard: the relative minor's V7 of F# is A#7,
// column 19.
inline constexpr int KeyCount = 12;
inline constexpr int FirstKeyColumn = 4;
inline constexpr int LastKeyColumn = 15;
inline constexpr int HomeKeyColumn = 9; // C

// Towards the sharps is one column right (up a fifth), towards the flats one
// column left (up a fourth). The circle closes between F# and Db.
enum class Direction { TowardSharps = 1, TowardFlats = -1 };
int nextKeyColumn(int column, Direction direction);
// The name of the key's tonic as the bass row writes it: "C", "Bb", "F#".
QString keyName(int column);
// The relative minor: three columns toward the sharps, on the minor row.
int relativeMinorColumn(int column);

// Buttons of a column on a row.
constexpr int buttonAt(BassLayout::Row row, int column)
{
    return int(row) * BassLayout::ColumnCount + column;
}

// ---------------------------------------------------------------- patterns

enum class Pattern { OomPah, Waltz, AlternatingBass };
inline constexpr int PatternCount = 3;
inline constexpr std::array<Pattern, PatternCount> AllPatterns = {Pattern::OomPah, Pattern::Waltz,
                                                                  Pattern::AlternatingBass};

// One beat of a pattern: the buttons that are right on it (alternatives:
// any one of them), and the finger.
struct PatternBeat {
    QList<int> buttons;
    int finger = 0;
};

int beatsPerBar(Pattern pattern);
QList<PatternBeat> patternBeats(Pattern pattern, int rootColumn);
// As the practice log stores it, in English: "oom-pah", "waltz", "alternating bass".
QString patternId(Pattern pattern);
// As the player reads it: "2/4 oom-pah".
QString patternTitle(Pattern pattern);
Pattern patternFromIndex(int position);

// ---------------------------------------------------------------- progressions

enum class Progression { OneFourFiveOne, OneSixTwoFive, MinorOneFourFiveOne };
inline constexpr int ProgressionCount = 3;

// One change of a progression: a bass and the chord over it.
struct Change {
    QString numeral;  // "I", "IV", "V7", "vi", "i"...
    int bass = -1;    // bass-row button
    int chord = -1;   // chord button in the bass's column
};

// The changes of the progression in the major key of `keyColumn`; the minor
// progression is played in that key's relative minor.
QList<Change> progressionChanges(Progression progression, int keyColumn);
bool isMinor(Progression progression);
// The key a progression is played in, as the practice log stores it and the
// title names it: "Bb", or for the minor progression "Gm".
QString progressionKey(Progression progression, int keyColumn);
// "I-IV-V7-I" (stored, ASCII) and "I–IV–V7–I" (shown).
QString progressionId(Progression progression);
QString progressionTitle(Progression progression);
Progression progressionFromIndex(int position);

// The items of each drill as the log stores them, in table order.
QStringList patternIds();
QStringList progressionIds();
// Every key a drill can be in: the twelve major keys, then their relative
// minors, in the order of the circle from C toward the flats.
QStringList keyNamesInOrder();

} // namespace Practice
