#pragma once

#include "sound/sound_output.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The game's voice: a FluidSynth synthesizer playing a General MIDI soundfont
// on the accordion program. Made once and kept for the whole run, since
// loading the soundfont takes a while.
class FluidSynthOutput final : public SoundOutput
{
public:
    // Device: plays through the first of `drivers` that opens an audio device.
    // Buffer: opens no device; render() hands out the samples.
    enum class Sink { Device, Buffer };

    static constexpr int AccordionProgram = 21; // General MIDI "Accordion", counted from 0
    static constexpr int Velocity = 100;
    // The metronome: General MIDI percussion, high wood block on the first
    // beat of a bar, low wood block on the others.
    static constexpr int PercussionChannel = 9;
    static constexpr int AccentClickNote = 76;
    static constexpr int ClickNote = 77;
    static constexpr int ClickMilliseconds = 60;
    static constexpr int SampleRate = 44100;
    // Device buffer: PeriodFrames * Periods frames, about 11.6 ms at 44.1 kHz.
    static constexpr int PeriodFrames = 64;
    static constexpr int Periods = 8;

    explicit FluidSynthOutput(Sink sink, const QString& soundFontPath = findSoundFont(),
                              const QStringList& drivers = deviceDrivers());
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    bool available() const override;
    QString errorString() const override;
    void play(const QList<int>& notes) override;
    void stop() override;
    // Queued on FluidSynth's sequencer, which runs on the synthesizer's own
    // sample clock: the click starts with the block rendered `delayMs` after
    // the call, to within one block (64 frames, 1.5 ms) and the sequencer's
    // millisecond.
    void click(bool accent, double delayMs) override;
    // The device buffer; none for a buffer sink.
    double latencyMs() const override;

    // Buffer sink only: the next `frames` samples of each channel. False, and
    // nothing written, for a device sink or a synthesizer that did not start.
    bool render(float* left, float* right, int frames);

    Sink sink() const;
    QString soundFontPath() const;
    QString driverName() const;   // the audio driver in use; empty when none
    QString presetName() const;   // the soundfont's name of the instrument played
    QList<int> soundingNotes() const;
    double deviceBufferMilliseconds() const;

    // Where Debian's General MIDI soundfonts are installed, smallest first.
    static QStringList soundFontCandidates();
    // The first candidate present; empty when none is installed.
    static QString findSoundFont();
    // The audio drivers tried, in order: PulseAudio (also what PipeWire
    // desktops offer), then ALSA where the machine has sound devices.
    static QStringList deviceDrivers();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
