#pragma once

#include "midi/gesture_gatherer.h"
#include "midi/sound_answer.h"

#include <QList>

// "Learn": the player presses the C bass button, then the C major button, and
// what arrives tells the channels the instrument sends them on and how many
// octaves its bass C lies from the game's own. Any channel is heard while
// learning; a gesture that is not the button asked for is refused and the
// step asked again.
class InstrumentLearn
{
public:
    enum class Step { BassC, ChordCMajor, Done };
    enum class Verdict { Taken, NotC, NotCMajor };

    Step step() const { return m_step; }
    // Takes the gesture for the step, or refuses it.
    Verdict take(const Gesture& gesture);
    // What the last refused gesture sounded like.
    PitchClassSet refused() const { return m_refused; }

    // Found once done (the bass ones once the first step is taken).
    int bassChannel() const { return m_bassChannel; }
    // The highest note of the C bass button: its own reed, any lower note
    // being the octave below that bass reeds add.
    int bassNote() const { return m_bassNote; }
    int chordChannel() const { return m_chordChannel; }
    const QList<int>& chordNotes() const { return m_chordNotes; }
    // Whole octaves from the game's own bass C up to the instrument's (negative: down).
    int octaveOffset() const;

private:
    Step m_step = Step::BassC;
    PitchClassSet m_refused;
    int m_bassChannel = -1;
    int m_bassNote = -1;
    int m_chordChannel = -1;
    QList<int> m_chordNotes;
};
