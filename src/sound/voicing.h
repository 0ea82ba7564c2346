#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What each keyboard button sounds, as MIDI note numbers (60 = middle C),
// worked out from the button's name in the layout tables and the voicing of
// its kind. Counterbass and bass buttons sound one low note; chord buttons
// their three notes, root position, in the octave above.
namespace Voicing {

inline constexpr int LowOctaveC = 36;   // C2: single notes lie in C2..B2
inline constexpr int ChordOctaveC = 48; // C3: chord roots lie in C3..B3

// The pitch class (C = 0 .. B = 11) of a note name such as "C", "Db" or "F#";
// -1 when the text is not a note name.
int pitchClassOf(QStringView noteName);

// The notes of a button name ("C", "F#", "BbM", "Am", "D7", "EDim"), lowest
// first; empty when the name is not one the keyboard uses.
QList<int> notesOfName(const QString& buttonName);

// The notes of keyboard button `buttonIndex` (0..119), read from ButtonNames;
// empty for an index off the keyboard.
QList<int> notesOf(int buttonIndex);

} // namespace Voicing
