#pragma once

#include <QList>
#include <QString>

// Where button sounds go: a synthesizer with an audio device in the game, a
// recording in the tests. Notes are MIDI note numbers.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Whether notes can be heard; when not, errorString() says why.
    virtual bool available() const = 0;
    virtual QString errorString() const = 0;

    // Ends the notes still sounding and starts these.
    virtual void play(const QList<int>& notes) = 0;
    // Ends the notes still sounding.
    virtual void stop() = 0;

    // A metronome click `delayMs` milliseconds from now, accented on the
    // first beat of a bar. It has a voice of its own, which play() and stop()
    // leave alone. An output with a clock of its own queues the click there,
    // so the click lands on time however late the caller's timer ran.
    virtual void click(bool accent, double delayMs) = 0;
    // How long a note takes from the call to the loudspeaker; a metronome
    // hands its clicks over this much earlier.
    virtual double latencyMs() const { return 0; }
};
