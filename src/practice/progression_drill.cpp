/*
 * Runs the Progressions drill: asks the bass and then the chord of each change, one button at a
 * time. It records each button in the PracticeLog result for the current progression and key, and
 * moves to the next key toward the flats when the last button is played. m_states holds one state
 * per stepButtons() entry, and columns() reads it back in pairs, so the list has to be rebuilt
 * whenever the progression or key changes. begin() resets everything from m_chosen, answer()
 * advances m_step, and end() books a pending fumbled step.
 */
#include "practice/progression_drill.h"

#include "keyboard/note_naming.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Practice;

ProgressionDrill::ProgressionDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent)
    : PracticeDrill(clock, wallClock, parent)
{
    // States are sized here too, so columns() has one state per button before any session starts.
    m_states = QList<StepState>(stepButtons().size(), StepState::Waiting);
    showCounts();
    setLogText(tr("Start, then play each change: bass, then chord."));
}

ProgressionDrill::~ProgressionDrill()
{
    stop();
}

void ProgressionDrill::chooseProgression(Progression progression)
{
    if (running())
        return;
    // m_chosen is where the next session starts. m_progression is set as well, so the title and
    // columns show the choice at once.
    m_chosen = m_progression = progression;
    Q_EMIT changed();
}

QList<int> ProgressionDrill::stepButtons() const
{
    QList<int> buttons;
    for (const Change& change : progressionChanges(m_progression, m_keyColumn))
        buttons << change.bass << change.chord;
    return buttons;
}

void ProgressionDrill::begin()
{
    m_progression = m_chosen;
    m_keyColumn = HomeKeyColumn;
    m_keysDone = 0;
    m_step = 0;
    m_states = QList<StepState>(stepButtons().size(), StepState::Waiting);
    // Every table progression has four changes, which makes eight buttons, so index 0 always
    // exists.
    m_states[0] = StepState::Now;
    m_fumbled = false;
    // With no previous button, the session's first right answer records no time. After that, times
    // run on across key changes: the first button of a new key is timed from the last button of
    // the previous key. This is why a result can have fewer times than steps.
    m_hasPrevious = false;
    m_stepsPlayed = 0;
    m_rightFirst = 0;
    sessionToFill().drill = QString::fromLatin1(PracticeLog::ProgressionsDrill);
    setTimeText(QString());
    setLogText(tr("Bass with finger 3, chord with finger 2."));
    showCounts();
}

void ProgressionDrill::end()
{
    // A button tried but not yet found counts as not right.
    if (m_fumbled) {
        PracticeLog::Result& result =
            sessionToFill().result(progressionId(m_progression), progressionKey(m_progression, m_keyColumn));
        ++result.steps;
        ++m_stepsPlayed;
    }
    // The guard covers an end that comes while nothing is marked Now.
    if (m_step < m_states.size() && m_states[m_step] == StepState::Now)
        m_states[m_step] = StepState::Waiting;
    showCounts();
}

void ProgressionDrill::answer(PitchClassSet sound, qint64 at)
{
    const QList<int> buttons = stepButtons();
    const int asked = buttons[m_step];
    // A wrong sound does not advance the step. It only marks the step as fumbled, so the eventual
    // right answer counts as a step but not as right.
    if (sound != ButtonSounds::soundOf(asked)) {
        m_fumbled = true;
        const QStringList heard = ButtonSounds::namesSounding(sound);
        setLogText(tr("That was %1: play %2").arg(heard.isEmpty() ? QStringLiteral("?") : NoteNaming::shown(heard.first()),
                                                    NoteNaming::shown(ButtonNames[asked])));
        return;
    }
    PracticeLog::Result& result =
        sessionToFill().result(progressionId(m_progression), progressionKey(m_progression, m_keyColumn));
    ++result.steps;
    ++m_stepsPlayed;
    if (!m_fumbled) {
        ++result.right;
        ++m_rightFirst;
    }
    if (m_hasPrevious) {
        const double ms = millisecondsBetween(m_previousAt, at);
        // The time is clamped to 0..MaxTimeMs, the range the log reader accepts, then rounded.
        // Example: 1500.4 ms is stored as 1500 and shown as "1.50" in the locale's format.
        const int shown = int(std::lround(std::clamp(ms, 0.0, double(PracticeLog::MaxTimeMs))));
        result.timesMs.append(shown);
        setTimeText(QLocale().toString(shown / 1000.0, 'f', 2));
    }
    m_previousAt = at;
    m_hasPrevious = true;
    // The fumbled flag is read before it is cleared, so the column shows whether this button
    // needed more than one try.
    m_states[m_step] = m_fumbled ? StepState::Fumbled : StepState::Right;
    m_fumbled = false;
    setLogText(QString());
    if (++m_step == buttons.size())
        finishKey();
    else
        m_states[m_step] = StepState::Now;
    showCounts();
}

void ProgressionDrill::finishKey()
{
    const QString key = progressionKey(m_progression, m_keyColumn);
    // The count is taken before m_states is rebuilt for the next key.
    const int right = int(std::count(m_states.cbegin(), m_states.cend(), StepState::Right));
    QString message = tr("Key of %1 done: %2 of %3 right first time").arg(NoteNaming::shown(key)).arg(right).arg(m_states.size());
    ++m_keysDone;
    m_keyColumn = nextKeyColumn(m_keyColumn, KeyDirection);
    // Twelve keys bring the column back to C. The next progression in table order then starts
    // there, wrapping from the minor progression back to I-IV-V7-I.
    if (m_keysDone == KeyCount) {
        m_keysDone = 0;
        m_progression = progressionFromIndex((int(m_progression) + 1) % ProgressionCount);
        message = tr("All twelve keys! Now %1").arg(progressionTitle(m_progression));
    }
    setLogText(message);
    m_step = 0;
    m_states = QList<StepState>(stepButtons().size(), StepState::Waiting);
    m_states[0] = StepState::Now;
}

void ProgressionDrill::showCounts()
{
    // m_keysDone counts from 0, so the first key shows as "Key 1 of 12".
    setStatusText(tr("Key %1 of %2").arg(m_keysDone + 1).arg(KeyCount));
    setPointsText(tr("Right first time: %1 of %2").arg(m_rightFirst).arg(m_stepsPlayed));
}

QString ProgressionDrill::title() const
{
    return tr("Key of %1: %2").arg(NoteNaming::shown(progressionKey(m_progression, m_keyColumn)),
                                  progressionTitle(m_progression));
}

QString ProgressionDrill::hintText() const
{
    switch (m_progression) {
    case Progression::OneFourFiveOne:
        return tr("I in its column, IV one column left, V7 one right");
    case Progression::OneSixTwoFive:
        return tr("vi three columns right and ii two, on the minor row; V7 one right");
    case Progression::MinorOneFourFiveOne:
        return tr("%1, relative minor of %2: 3 columns right, minor row")
            .arg(NoteNaming::shown(progressionKey(m_progression, m_keyColumn)), NoteNaming::shown(keyName(m_keyColumn)));
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QList<Column> ProgressionDrill::columns() const
{
    const QList<Change> changes = progressionChanges(m_progression, m_keyColumn);
    QList<Column> columns;
    for (int k = 0; k < changes.size(); ++k) {
        Column column{changes[k].numeral, {}};
        // States 2k and 2k+1 match stepButtons() order: bass, then chord. value() gives a default
        // state if the list is shorter.
        column.steps.append(Step{ButtonNames[changes[k].bass], BassFinger, m_states.value(2 * k)});
        column.steps.append(Step{ButtonNames[changes[k].chord], ChordFinger, m_states.value(2 * k + 1)});
        columns.append(column);
    }
    return columns;
}
