#pragma once

#include "drill/seams.h"
#include "midi/sound_answer.h"
#include "practice/practice_log.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace Practice {

// How a button to play stands: still to come, being asked now, or how it
// was played (Patterns: full or half marks, or missed; Progressions: right
// the first time, or only after a wrong button).
enum class StepState { Waiting, Now, Full, Half, Missed, Right, Fumbled };

// A button to play, as the centre panel shows it: its name ("F", "FM", or
// alternatives "A / C"), the finger, and how it stands.
struct Step {
    QString name;
    int finger = 0;
    StepState state = StepState::Waiting;
};

// A column of the panel: a beat of the bar, or a change of the progression.
struct Column {
    QString heading;  // "1", "2"... or "I", "IV", "V7"...
    QList<Step> steps;
};

} // namespace Practice

// What the two practice drills share: a session started and stopped by the
// player, answers by click or by sound, the texts the main window shows, the
// button that shows pressed, and the practice log written when a session
// ends. They are not games: nothing of theirs is a score record.
class PracticeDrill : public QObject
{
    Q_OBJECT

public:
    static constexpr int PressMilliseconds = 150;

    PracticeDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent = nullptr);
    ~PracticeDrill() override;

    void setDataRoot(const QString& path) { m_dataRoot = path; }
    QString dataRoot() const { return m_dataRoot; }
    void setPlayerName(const QString& name) { m_playerName = name; }

    bool running() const { return m_running; }
    // "Start": a new session.
    void start();
    // "Stop": ends the session and adds it to the practice log, unless
    // nothing was played in it.
    void stop();
    // A click on keyboard button `index` (0..119): an answer played now. The
    // button is heard (buttonSounded) and shows pressed.
    void clickButton(int index);
    // A button played on the instrument: known by its sound, timed by the
    // arrival of its first note.
    void answerBySound(const SoundAnswer& answer);

    // What the window shows.
    virtual QString title() const = 0;
    virtual QString hintText() const = 0;
    virtual QList<Practice::Column> columns() const = 0;
    QString statusText() const { return m_statusText; }
    QString pointsText() const { return m_pointsText; }
    QString timeText() const { return m_timeText; }
    QString logText() const { return m_logText; }
    // The button that shows pressed; -1 when none.
    int pressedButton() const { return m_pressed; }
    void releasePressedButton(); // the release timer
    const QTimer& releaseTimer() const { return m_release; }

    // The running session, or the last one.
    const PracticeLog::Session& session() const { return m_session; }
    // Why the last session could not be added to the log; empty when it was.
    QString logError() const { return m_logError; }

Q_SIGNALS:
    void changed();
    // A clicked button is heard.
    void buttonSounded(int index);

protected:
    // The drill's own start and stop; the session is written after end().
    virtual void begin() = 0;
    virtual void end() = 0;
    // An answer while running: what sounded and when (answer-clock counts).
    virtual void answer(PitchClassSet sound, qint64 at) = 0;

    AnswerClock& clock() { return m_clock; }
    const AnswerClock& clock() const { return m_clock; }
    double millisecondsBetween(qint64 from, qint64 to) const;
    PracticeLog::Session& sessionToFill() { return m_session; }
    void setStatusText(const QString& text) { m_statusText = text; }
    void setPointsText(const QString& text) { m_pointsText = text; }
    void setTimeText(const QString& text) { m_timeText = text; }
    void setLogText(const QString& text) { m_logText = text; }
    // Ends the session from inside the drill, with a message.
    void stopWith(const QString& message);

private:
    void press(int index);

    AnswerClock& m_clock;
    WallClock& m_wallClock;
    QString m_dataRoot;
    QString m_playerName;
    bool m_running = false;
    bool m_answered = false; // anything played in this session
    PracticeLog::Session m_session;
    QString m_logError;
    QString m_statusText;
    QString m_pointsText;
    QString m_timeText;
    QString m_logText;
    int m_pressed = -1;
    QTimer m_release;
};
