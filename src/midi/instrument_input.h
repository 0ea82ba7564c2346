#pragma once

#include "drill/seams.h"
#include "midi/gesture_gatherer.h"
#include "midi/instrument_learn.h"
#include "midi/instrument_setup.h"
#include "midi/midi_input.h"
#include "midi/sound_answer.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// The player's instrument as the game hears it: the chosen MIDI input, its
// notes gathered into gestures and read as button sounds, the port list kept
// fresh, and the learn steps. Everything runs on the thread this object lives
// in (the GUI thread); the MIDI input hands its messages over to it.
class InstrumentInput : public QObject
{
    Q_OBJECT

public:
    static constexpr int PortLookMs = 1000;

    enum class Connection {
        None,     // no input chosen
        Open,     // the chosen input is open
        Waiting,  // chosen, but not plugged in: it opens when it appears
    };

    // `clock` is the game's answer clock: arrivals are read on it.
    InstrumentInput(MidiInput& input, AnswerClock& clock, QObject* parent = nullptr);

    const InstrumentSetup& setup() const { return m_setup; }
    // All of a setup at once; its input opens now when it is there, or later
    // when it appears.
    void setSetup(const InstrumentSetup& setup);
    void choosePort(const QString& port);
    void setChannels(int bassChannel, int chordChannel);
    void setGatherMs(int milliseconds);

    // The input ports as last looked at.
    QStringList ports() const { return m_ports; }
    Connection connection() const;

    // Learn: until both steps are taken (or it is stopped), gestures teach
    // the channels instead of answering.
    void startLearn();
    void stopLearn();
    bool learning() const { return m_learning; }
    const InstrumentLearn& learn() const { return m_learn; }
    InstrumentLearn::Verdict lastVerdict() const { return m_lastVerdict; }

    // The timers' work, which tests call directly: a look at the ports (every
    // second), and the end of a gathering window.
    void lookAtPorts();
    void gatherTick();
    const QTimer& gatherTimer() const { return m_gatherTimer; }
    const QTimer& portTimer() const { return m_portTimer; }

Q_SIGNALS:
    // A gesture that sounds as a button of the keyboard.
    void soundPlayed(const SoundAnswer& answer);
    // Every gesture heard (not while learning), with its sound; an empty
    // sound fits no button.
    void gestureHeard(const Gesture& gesture, PitchClassSet sound);
    void portsChanged();
    void connectionChanged();
    // The open input's device went away; said once each time.
    void instrumentLost(const QString& port);
    // The setup changed: port, channels or window, by the player or by Learn.
    void setupChanged();
    // A learn step taken or refused, learning started or ended.
    void learnChanged();

private:
    void take(const MidiMessage& message);
    void handle(const Gesture& gesture);
    void teach(const Gesture& gesture);
    void refreshPorts();
    void openChosen();
    void armGatherTimer();
    qint64 clockCounts(int milliseconds) const;

    MidiInput& m_input;
    AnswerClock& m_clock;
    InstrumentSetup m_setup;
    QStringList m_ports;
    GestureGatherer m_gatherer;
    QTimer m_gatherTimer;
    qint64 m_armedFor = 0; // the gesture end the gathering timer waits for
    QTimer m_portTimer;
    bool m_learning = false;
    InstrumentLearn m_learn;
    InstrumentLearn::Verdict m_lastVerdict = InstrumentLearn::Verdict::Taken;
};
