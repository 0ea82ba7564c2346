#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// A set of pitch classes (C = 0 .. B = 11), one bit each: what a button
// sounds, whatever octave or inversion it is played in.
class PitchClassSet
{
public:
    constexpr PitchClassSet() = default;
    constexpr explicit PitchClassSet(quint16 bits) : m_bits(bits & 0x0fff) {}
    // The pitch classes of MIDI note numbers (60 = middle C).
    static PitchClassSet ofNotes(const QList<int>& notes);

    constexpr quint16 bits() const { return m_bits; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool contains(int pitchClass) const { return (m_bits >> pitchClass) & 1; }
    int count() const;
    // The lowest pitch class in the set; -1 when empty.
    int lowest() const;
    PitchClassSet with(int pitchClass) const;
    // "{0,4,7}", for messages.
    QString text() const;

    friend constexpr bool operator==(PitchClassSet a, PitchClassSet b) { return a.m_bits == b.m_bits; }

private:
    quint16 m_bits = 0;
};

// An answer given by sound rather than by a click: what was heard and when
// its first note arrived. The same whichever game mode asks, and whether it
// came from an instrument or from anything else that names sounds.
struct SoundAnswer {
    PitchClassSet sound;
    qint64 arrival = 0; // answer-clock reading of the first note
};

// What the keyboard's buttons sound, from the voicing of each button's name.
// Bass and counterbass buttons sound one pitch class; the chord rows the
// Stradella chords over their root: major {0,4,7}, minor {0,3,7}, seventh
// {0,4,10}, diminished {0,3,9}.
namespace ButtonSounds {

// The sound of a button name; empty for a text that names no button ("-", "OK").
PitchClassSet soundOfName(const QString& buttonName);
// The sound of keyboard button `index` (0..119).
PitchClassSet soundOf(int index);
// Whether some button of the keyboard sounds so.
bool isButtonSound(PitchClassSet sound);

// Of the buttons `allowed` says yes to, the one nearest the home button (by
// the same distance the points use) that carries `name`, or that sounds
// `sound`; the lower index on a tie; -1 when there is none.
int nearestNamed(const QString& name, const std::function<bool(int)>& allowed);
int nearestSounding(PitchClassSet sound, const std::function<bool(int)>& allowed);
// Every name on the keyboard that sounds so, nearest the home button first,
// each once: {"F#", "Gb"}.
QStringList namesSounding(PitchClassSet sound);

} // namespace ButtonSounds
