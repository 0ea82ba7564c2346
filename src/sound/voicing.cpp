#include "sound/voicing.h"

#include "keyboard/bass_layout.h"

#include <algorithm>
#include <array>

namespace {

// One line per kind of button, named by the suffix the chord rows write after
// the root. The Stradella seventh and diminished chords leave their fifth out.
struct Kind {
    QLatin1String suffix;
    bool chord;
    std::array<int, 3> intervals; // semitones above the root
};

constexpr std::array<Kind, 5> Kinds = {{
    {QLatin1String(""), false, {0, 0, 0}},    // counterbass, bass: one note
    {QLatin1String("M"), true, {0, 4, 7}},    // root, major third, fifth
    {QLatin1String("m"), true, {0, 3, 7}},    // root, minor third, fifth
    {QLatin1String("7"), true, {0, 4, 10}},   // root, major third, minor seventh
    {QLatin1String("Dim"), true, {0, 3, 9}},  // root, minor third, diminished seventh
}};

// The chord reed of a pitch class: the one note of that class in F#3..F4.
int chordReed(int pitchClass)
{
    const int bandClass = Voicing::ChordBandLowest % 12;
    return Voicing::ChordBandLowest + (pitchClass - bandClass + 12) % 12;
}

// Semitones of the natural notes above C.
int naturalPitchClass(QChar letter)
{
    switch (letter.unicode()) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Length of the note name at the start of `text`: a letter and an optional accidental.
int rootLength(QStringView text)
{
    if (text.isEmpty() || naturalPitchClass(text.front()) < 0)
        return 0;
    if (text.size() > 1 && (text[1] == QLatin1Char('#') || text[1] == QLatin1Char('b')))
        return 2;
    return 1;
}

} // namespace

namespace Voicing {

int pitchClassOf(QStringView noteName)
{
    const int length = rootLength(noteName);
    if (length == 0 || length != noteName.size())
        return -1;
    int pitch = naturalPitchClass(noteName.front());
    if (length == 2)
        pitch += noteName[1] == QLatin1Char('#') ? 1 : -1;
    return (pitch + 12) % 12;
}

int rootPitchClassOf(QStringView buttonName)
{
    const int length = rootLength(buttonName);
    return length == 0 ? -1 : pitchClassOf(buttonName.first(length));
}

QList<int> notesOfName(const QString& buttonName)
{
    const QStringView name(buttonName);
    const int length = rootLength(name);
    if (length == 0)
        return {};
    const int root = pitchClassOf(name.first(length));
    const QStringView suffix = name.sliced(length);
    for (const Kind& kind : Kinds) {
        if (suffix != kind.suffix)
            continue;
        if (!kind.chord) {
            const int note = LowOctaveC + root;
            return {note - 12, note}; // the bass reeds sound the octave below as well
        }
        QList<int> notes;
        for (int interval : kind.intervals)
            notes.append(chordReed((root + interval) % 12));
        std::sort(notes.begin(), notes.end());
        return notes;
    }
    return {};
}

QList<int> pitchClassesOfName(const QString& buttonName)
{
    QList<int> classes;
    for (int note : notesOfName(buttonName)) {
        if (!classes.contains(note % 12))
            classes.append(note % 12);
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

QList<int> notesOf(int buttonIndex)
{
    if (buttonIndex < 0 || buttonIndex >= BassLayout::ButtonCount)
        return {};
    return notesOfName(ButtonNames[buttonIndex]);
}

} // namespace Voicing
