#include "drill/game_engine.h"

#include "drill/focus_store.h"

using namespace BassLayout;

// Focus: Training's rounds, with the names drawn from the player's boxes
// (FocusSchedule) instead of at random. Training and Focus answers both move
// the boxes; the boxes are kept in the data root after every answer.

void GameEngine::Start_Focus()
{
    Start_Training();
    m_focusNames = m_focus->drawGame(namesInPlay(), m_random, TrainingRounds, m_lastFocusName);
    m_focusNext = 0;
}

void GameEngine::Timer_Focus()
{
    askNextRound([this] {
        // The tick that ends the game draws once more, as Training does; it is never asked.
        const QString name = m_focusNames.value(m_focusNext++);
        const int i = ButtonSounds::nearestNamed(name, [this](int b) { return m_enabled[b]; });
        if (i < 0)
            return int(HomeButton);
        m_lastFocusName = name;
        return i;
    });
}

void GameEngine::ButtonClick_Focus(int index, std::optional<qint64> answeredAt)
{
    answerByName(index, answeredAt);
}

void GameEngine::loadFocus()
{
    QString error;
    m_focus = FocusStore::load(m_dataRoot, m_playerName, m_wallClock, &error);
    m_focusSaveFailed = false;
    m_focusNames.clear();
    m_focusNext = 0;
    if (!error.isEmpty())
        focusNotKept(error);
}

void GameEngine::noteFocusAnswer(const QString& name, std::optional<double> seconds, const QDateTime& when)
{
    if (!m_focus || !feedsFocus())
        return;
    m_focus->recordAnswer(name, seconds, when.date());
    QString error;
    if (!FocusStore::save(m_dataRoot, m_playerName, *m_focus, &error))
        focusNotKept(error);
}

void GameEngine::focusNotKept(const QString& error)
{
    // Said once, and only in Focus games: elsewhere the boxes are a by-product,
    // and the records they are rebuilt from are what counts.
    if (m_focusSaveFailed || m_gameMode != GameMode::Focus)
        return;
    m_focusSaveFailed = true;
    m_logText += [error] { return QStringLiteral(" (") + tr("Focus boxes not kept: %1").arg(error) + QLatin1Char(')'); };
}
