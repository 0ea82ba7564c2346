#include "sound/button_sounder.h"

#include "sound/voicing.h"

ButtonSounder::ButtonSounder(SoundOutput* output, QObject* parent)
    : QObject(parent), m_output(output)
{
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(NoteMilliseconds);
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_releaseTimer, &QTimer::timeout, this, &ButtonSounder::release);
}

ButtonSounder::~ButtonSounder() = default;

void ButtonSounder::setOutput(SoundOutput* output)
{
    if (m_output == output)
        return;
    release();
    m_output = output;
    m_silenceTold = false;
}

void ButtonSounder::setEnabled(bool enabled)
{
    if (!enabled)
        release();
    m_enabled = enabled;
}

void ButtonSounder::soundButton(int index)
{
    if (!m_enabled || !m_output)
        return;
    if (!m_output->available()) {
        if (!m_silenceTold) {
            m_silenceTold = true;
            Q_EMIT silent(tr("no sound: %1").arg(m_output->errorString()));
        }
        return;
    }
    const QList<int> notes = Voicing::notesOf(index);
    if (notes.isEmpty())
        return;
    m_output->play(notes);
    m_sounding = true;
    m_releaseTimer.start();
}

void ButtonSounder::release()
{
    m_releaseTimer.stop();
    if (!m_sounding)
        return;
    m_sounding = false;
    if (m_output)
        m_output->stop();
}
