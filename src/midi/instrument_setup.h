#pragma once

#include "midi/gesture_gatherer.h"
#include "midi/sound_answer.h"

#include <QString>

// How the player's instrument sends its bass side, and which input it is on.
// Channels are 0..15 here and shown as 1..16.
struct InstrumentSetup {
    static constexpr int DefaultGatherMs = 40;
    static constexpr int MinGatherMs = 5;
    static constexpr int MaxGatherMs = 250;

    QString port;          // the input the player chose; empty for none
    int bassChannel = 1;   // bass and counterbass buttons
    int chordChannel = 2;  // chord buttons
    int gatherMs = DefaultGatherMs;

    friend bool operator==(const InstrumentSetup&, const InstrumentSetup&) = default;
};

// The setup remembered between runs; the defaults where nothing (or nothing
// usable) was remembered.
InstrumentSetup loadInstrumentSetup();
void rememberInstrumentSetup(const InstrumentSetup& setup);

// What a gesture sounds on an instrument set up so: one pitch class from the
// bass channel (a bass or counterbass button, in any octave or doubled), a
// Stradella chord from the chord channel (in any octave or inversion). When
// both share one channel, either. Empty when it fits no button: a note on
// another channel, a cluster, a bass and a chord at once on a shared channel.
PitchClassSet soundOfGesture(const Gesture& gesture, const InstrumentSetup& setup);
