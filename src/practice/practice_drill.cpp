/*
 * Holds what both practice drills share. start and stop bracket a session around the subclass's
 * begin and end, and stop appends the session to the practice log when something was answered. A
 * click or a sounded answer shows a button pressed for PressMilliseconds through a single-shot
 * release timer. While running, it passes the sound and its clock reading to answer; outside a
 * session it only puts the button's name in the log text.
 */
#include "practice/practice_drill.h"

#include "keyboard/bass_layout.h"
#include "keyboard/note_naming.h"

PracticeDrill::PracticeDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent)
    : QObject(parent), m_clock(clock), m_wallClock(wallClock)
{
    m_release.setSingleShot(true);
    m_release.setInterval(PressMilliseconds);
    connect(&m_release, &QTimer::timeout, this, &PracticeDrill::releasePressedButton);
}

PracticeDrill::~PracticeDrill() = default;

void PracticeDrill::start()
{
    if (m_running)
        return;
    // A fresh session replaces the last one, so session() keeps showing the old one until Start.
    m_session = PracticeLog::Session{};
    m_session.started = m_wallClock.now();
    m_session.player = m_playerName;
    m_logError.clear();
    m_logText.clear();
    m_answered = false;
    // Set before begin() because the subclass checks running(); PatternDrill's first tick returns
    // otherwise.
    m_running = true;
    begin();
    Q_EMIT changed();
}

void PracticeDrill::stop()
{
    if (!m_running)
        return;
    // Cleared before end() so nothing run during end sees a live session.
    m_running = false;
    end();
    // Written only when something was answered and the session is not empty; a failed write puts
    // the error in the log text.
    if (m_answered && !m_session.isEmpty()) {
        m_logError = PracticeLog::append(m_dataRoot, m_session);
        if (!m_logError.isEmpty())
            m_logText = tr("Practice log not written: %1").arg(m_logError);
    }
    Q_EMIT changed();
}

void PracticeDrill::stopWith(const QString& message)
{
    stop();
    // The message replaces stop's text only when no log error was recorded.
    if (m_logError.isEmpty())
        m_logText = message;
    Q_EMIT changed();
}

void PracticeDrill::clickButton(int index)
{
    if (index < 0 || index >= BassLayout::ButtonCount)
        return;
    // The reading is taken before press and the signal, so the answer is timed at the click.
    const qint64 at = m_clock.reading();
    press(index);
    Q_EMIT buttonSounded(index);
    if (m_running) {
        m_answered = true;
        answer(ButtonSounds::soundOf(index), at);
    }
    else
        m_logText = NoteNaming::shown(ButtonNames[index]); // out of a session a click tells the button's name
    Q_EMIT changed();
}

void PracticeDrill::answerBySound(const SoundAnswer& answer)
{
    // The predicate accepts every button; the nearest sounding one is shown pressed, and the
    // answer is timed by arrival, not by now.
    const int shown = ButtonSounds::nearestSounding(answer.sound, [](int) { return true; });
    if (shown < 0)
        return; // no button sounds so
    press(shown);
    if (m_running) {
        m_answered = true;
        this->answer(answer.sound, answer.arrival);
    }
    else
        m_logText = NoteNaming::shown(ButtonNames[shown]);
    Q_EMIT changed();
}

void PracticeDrill::press(int index)
{
    m_pressed = index;
    // Restarting the timer lengthens the press when a button is played again.
    m_release.start();
}

void PracticeDrill::releasePressedButton()
{
    m_release.stop();
    // Releasing when nothing is pressed emits nothing.
    if (m_pressed < 0)
        return;
    m_pressed = -1;
    Q_EMIT changed();
}

double PracticeDrill::millisecondsBetween(qint64 from, qint64 to) const
{
    return 1000.0 * double(to - from) / double(m_clock.frequency());
}
