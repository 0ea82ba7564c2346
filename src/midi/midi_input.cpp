#include "midi/midi_input.h"

#include <QMetaObject>

std::optional<NoteOn> noteOnOf(const QByteArray& bytes)
{
    if (bytes.size() < 3)
        return std::nullopt;
    const auto status = quint8(bytes[0]);
    const auto note = quint8(bytes[1]);
    const auto velocity = quint8(bytes[2]);
    if ((status & 0xf0) != 0x90 || velocity == 0 || note > 127 || velocity > 127)
        return std::nullopt;
    return NoteOn{status & 0x0f, note};
}

void MidiInput::deliver(const MidiMessage& message)
{
    // Queued even on this thread; an event for a deleted input is dropped.
    QMetaObject::invokeMethod(
        this, [this, message] { Q_EMIT messageArrived(message); }, Qt::QueuedConnection);
}
