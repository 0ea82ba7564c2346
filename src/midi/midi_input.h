#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// One MIDI message as it arrived: its bytes, and the answer clock's reading
// when it arrived.
struct MidiMessage {
    qint64 arrival = 0;
    QByteArray bytes;
};

// A note-on with a velocity; running status is resolved by the device layer.
struct NoteOn {
    int channel = 0; // 0..15
    int note = 0;
};
// The note-on a message carries; nothing for any other message, a note-on
// with velocity 0 (a note-off) among them.
std::optional<NoteOn> noteOnOf(const QByteArray& bytes);

// The seam between the game and MIDI input: the ports that can be opened and
// the messages of the open one. A real implementation talks to the system's
// MIDI; the tests script one.
class MidiInput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The input ports there are now. A port keeps its name when its device is
    // plugged out and in again.
    virtual QStringList ports() = 0;
    // Opens the port of that name, closing the one open before; false when
    // there is no such port or it cannot be opened.
    virtual bool open(const QString& port) = 0;
    virtual void close() = 0;
    // The open port's name; empty when none is open.
    virtual QString openPort() const = 0;

Q_SIGNALS:
    // A message of the open port, on the thread this object lives in.
    void messageArrived(const MidiMessage& message);

protected:
    // Hands a message from any thread (a device's own) to this object's
    // thread through its event queue, where messageArrived is emitted.
    void deliver(const MidiMessage& message);
};
