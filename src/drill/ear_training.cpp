#include "drill/game_engine.h"

#include "keyboard/note_naming.h"
#include "midi/sound_answer.h"

using namespace BassLayout;

// Ear Training: Training's rounds, asked by sound. The drawn button sounds
// and its name stays hidden; any button that makes the same sound is right
// (a bass note and the counterbass of its pitch class, the same name in two
// columns, F# and Gb). One answer per round: a wrong one ends the round as a
// miss, and the right buttons flash.

namespace {
// Shown in LblChord while a round asks by sound alone.
const QString ListenSign = QStringLiteral("\u266A");
}

void GameEngine::Start_EarTraining()
{
    Start_Training();
}

void GameEngine::Timer_EarTraining()
{
    if (askNextRound([this] { return drawButtonInPlay(); }))
        Q_EMIT buttonSounded(m_askedButton); // the question
}

void GameEngine::ButtonClick_EarTraining(int index, std::optional<qint64> answeredAt)
{
    if (m_startEnabled || m_askedName == QLatin1String("-") || m_askedName == QLatin1String("OK")
        || m_roundClosed)
        return;
    if (ButtonSounds::soundOf(index) == ButtonSounds::soundOfName(m_askedName)) {
        scoreRound(index, answeredAt);
        return;
    }
    // The next tick tells the miss and flashes the answer, as a time-out does.
    m_roundClosed = true;
    m_timeLeft = 0;
}

bool GameEngine::repeatEnabled() const
{
    return m_gameMode == GameMode::EarTraining && !m_startEnabled && m_askedButton >= 0
           && m_askedName != QLatin1String("OK") && !m_roundClosed;
}

void GameEngine::repeatSound()
{
    // Costs nothing: the clock runs on.
    if (repeatEnabled())
        Q_EMIT buttonSounded(m_askedButton);
}

QString GameEngine::chordText() const
{
    if (m_gameMode == GameMode::EarTraining && !m_startEnabled && m_askedButton >= 0
        && m_askedName != QLatin1String("OK"))
        return ListenSign;
    return NoteNaming::shown(m_askedName);
}
