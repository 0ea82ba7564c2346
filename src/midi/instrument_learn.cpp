#include "midi/instrument_learn.h"

#include "sound/voicing.h"

#include <algorithm>

namespace {

constexpr int C = 0;
const PitchClassSet CMajor = ButtonSounds::soundOfName(QStringLiteral("CM"));

} // namespace

InstrumentLearn::Verdict InstrumentLearn::take(const Gesture& gesture)
{
    const PitchClassSet sound = PitchClassSet::ofNotes(gesture.notes);
    switch (m_step) {
    case Step::BassC:
        if (sound.count() != 1 || sound.lowest() != C) {
            m_refused = sound;
            return Verdict::NotC;
        }
        m_bassChannel = gesture.channel;
        m_bassNote = *std::max_element(gesture.notes.begin(), gesture.notes.end());
        m_step = Step::ChordCMajor;
        return Verdict::Taken;
    case Step::ChordCMajor:
        if (sound != CMajor) {
            m_refused = sound;
            return Verdict::NotCMajor;
        }
        m_chordChannel = gesture.channel;
        m_chordNotes = gesture.notes;
        std::sort(m_chordNotes.begin(), m_chordNotes.end());
        m_step = Step::Done;
        return Verdict::Taken;
    case Step::Done:
        break; // all learned: nothing more is taken
    }
    return Verdict::Taken;
}

int InstrumentLearn::octaveOffset() const
{
    if (m_bassNote < 0)
        return 0;
    // The game's C bass sounds lowest first: its own reed is the last note.
    const QList<int> gameBass = Voicing::notesOfName(QStringLiteral("C"));
    const int gameBassC = gameBass.isEmpty() ? 36 : gameBass.last();
    // Both are Cs, so the difference is whole octaves.
    return (m_bassNote - gameBassC) / 12;
}
