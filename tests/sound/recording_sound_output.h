#pragma once

#include "sound/sound_output.h"

#include <QList>
#include <QString>

// Records what is sent to it instead of sounding it.
class RecordingSoundOutput final : public SoundOutput
{
public:
    struct Call {
        enum Kind { Play, Stop } kind;
        QList<int> notes;
        bool operator==(const Call&) const = default;
    };
    struct Click {
        bool accent = false;
        double delayMs = 0;
    };

    bool available() const override { return isAvailable; }
    QString errorString() const override { return error; }
    void play(const QList<int>& notes) override { calls.append(Call{Call::Play, notes}); }
    void stop() override { calls.append(Call{Call::Stop, {}}); }
    void click(bool accent, double delayMs) override { clicks.append(Click{accent, delayMs}); }
    double latencyMs() const override { return latency; }

    static Call played(const QList<int>& notes) { return {Call::Play, notes}; }
    static Call stopped() { return {Call::Stop, {}}; }

    bool isAvailable = true;
    QString error;
    QList<Call> calls;
    QList<Click> clicks;
    double latency = 0;
};

inline char* toString(const RecordingSoundOutput::Call& call)
{
    QByteArray text = call.kind == RecordingSoundOutput::Call::Play ? "play(" : "stop(";
    for (int k = 0; k < call.notes.size(); ++k)
        text += (k ? "," : "") + QByteArray::number(call.notes[k]);
    return qstrdup(text + ")");
}
