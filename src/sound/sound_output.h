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
};
