#pragma once

#include "drill/seams.h"
#include "midi/midi_input.h"

#include <memory>
#include <string>
#include <vector>

class RtMidiIn;

// MIDI input through RtMidi (the ALSA sequencer on Linux). RtMidi calls back
// on its own thread: each message is read on the answer clock there and
// handed to this object's thread through its event queue. Where the system
// has no MIDI at all (no sequencer device) the port list stays empty and
// nothing is said. Ports are named without the ALSA client:port numbers, so a
// device plugged out and in again keeps its name.
class RtMidiInput final : public MidiInput
{
    Q_OBJECT

public:
    explicit RtMidiInput(AnswerClock& clock, QObject* parent = nullptr);
    ~RtMidiInput() override;

    QStringList ports() override;
    bool open(const QString& port) override;
    void close() override;
    QString openPort() const override { return m_openPort; }

    // A port name as the player sees it: "Midi Through:Midi Through Port-0 14:0"
    // becomes "Midi Through:Midi Through Port-0".
    static QString stableName(const std::string& rtMidiName);

private:
    static void received(double deltaSeconds, std::vector<unsigned char>* bytes, void* self);
    static void quieten(RtMidiIn& client);
    static RtMidiIn* makeClient(const char* name);
    bool haveClients();

    AnswerClock& m_clock;
    std::unique_ptr<RtMidiIn> m_lister; // lists ports; never opens one
    std::unique_ptr<RtMidiIn> m_input;  // the open port's own client
    QString m_openPort;
    bool m_noMidi = false;              // the system's MIDI could not be opened
};
