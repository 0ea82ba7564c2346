#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What each keyboard button sounds, as MIDI note numbers (60 = middle C),
// worked out from the button's name in the layout tables, as the instrument's
// reeds sound it. Counterbass and bass buttons sound their note in the low
// band C2..B2 together with the octave below. All chord buttons share one set
// of twelve reeds, F#3..F4: each chord note sounds at its pitch class inside
// that band, in whatever inversion the band gives (CM = G3 C4 E4).
namespace Voicing {

inline constexpr int LowOctaveC = 36;    // C2: single notes lie in C2..B2
inline constexpr int ChordBandLowest = 54;  // F#3
inline constexpr int ChordBandHighest = 65; // F4

// The pitch class (C = 0 .. B = 11) of a note name such as "C", "Db" or "F#";
// -1 when the text is not a note name.
int pitchClassOf(QStringView noteName);

// The pitch class of the root of a button name ("Bbm" -> 10); -1 when the
// name does not start with a note name.
int rootPitchClassOf(QStringView buttonName);

// The notes of a button name ("C", "F#", "BbM", "Am", "D7", "EDim"), lowest
// first; empty when the name is not one the keyboard uses.
QList<int> notesOfName(const QString& buttonName);

// The notes of keyboard button `buttonIndex` (0..119), read from ButtonNames;
// empty for an index off the keyboard.
QList<int> notesOf(int buttonIndex);

// What a player hears as the button's sound, whatever its spelling: the
// pitch classes it sounds, ascending and each once ("Gb" and "F#" -> {6},
// "CM" -> {0, 4, 7}). Empty when the name is not one the keyboard uses.
QList<int> pitchClassesOfName(const QString& buttonName);

} // namespace Voicing
