#pragma once

#include "midi/midi_input.h"

#include <QStringList>

#include <thread>

// A MIDI input the tests play by hand: its ports are a list they change, and
// what they play arrives as from the open port.
class ScriptedMidiInput final : public MidiInput
{
public:
    QStringList portList;
    QString opened;
    int openCount = 0;

    QStringList ports() override { return portList; }
    bool open(const QString& port) override
    {
        close();
        if (!portList.contains(port))
            return false;
        opened = port;
        ++openCount;
        return true;
    }
    void close() override { opened.clear(); }
    QString openPort() const override { return opened; }

    // A message of the open port, arriving at `arrival`; nothing arrives
    // while no port is open or once its device is unplugged.
    void play(qint64 arrival, QByteArray bytes)
    {
        if (!opened.isEmpty() && portList.contains(opened))
            Q_EMIT messageArrived(MidiMessage{arrival, std::move(bytes)});
    }
    static QByteArray message(int status, int data1, int data2)
    {
        const char bytes[] = {char(status), char(data1), char(data2)};
        return QByteArray(bytes, 3);
    }
    void noteOn(int channel, int note, qint64 arrival, int velocity = 100)
    {
        play(arrival, message(0x90 | channel, note, velocity));
    }
    void noteOff(int channel, int note, qint64 arrival)
    {
        play(arrival, message(0x80 | channel, note, 64));
    }
    // A device thread's message: handed over as the real input hands it.
    void playFromAnotherThread(int channel, int note, qint64 arrival)
    {
        std::thread device([&] {
            deliver(MidiMessage{arrival, message(0x90 | channel, note, 100)});
        });
        device.join();
    }
    // The device goes away: its port leaves the list and nothing more arrives,
    // though the port still counts as open until someone notices.
    void unplug(const QString& port) { portList.removeAll(port); }
};
