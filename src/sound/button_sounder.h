#pragma once

#include "sound/sound_output.h"

#include <QObject>
#include <QTimer>

// Sounds keyboard buttons through a SoundOutput: the button's notes start at
// once and end after NoteMilliseconds, or when the next button sounds.
class ButtonSounder : public QObject
{
    Q_OBJECT

public:
    static constexpr int NoteMilliseconds = 600;

    // Without an output (nullptr) nothing sounds. The output is not owned.
    explicit ButtonSounder(SoundOutput* output = nullptr, QObject* parent = nullptr);
    ~ButtonSounder() override;

    void setOutput(SoundOutput* output);
    SoundOutput* output() const { return m_output; }

    // The player's "Sound" setting; off by default. Turning it off ends a
    // sounding note.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Sounds the notes of keyboard button `index`, if sound is on.
    void soundButton(int index);
    // Ends the sounding notes; the release timer calls it.
    void release();

    bool sounding() const { return m_sounding; }
    const QTimer& releaseTimer() const { return m_releaseTimer; }

Q_SIGNALS:
    // Sound is on but the output cannot be heard. Emitted once per sounder,
    // the first time a button should have sounded.
    void silent(const QString& notice);

private:
    SoundOutput* m_output = nullptr;
    bool m_enabled = false;
    bool m_silenceTold = false;
    bool m_sounding = false;
    QTimer m_releaseTimer;
};
