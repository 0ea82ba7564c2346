#include "drill/game_engine.h"

#include "drill/points.h"

using namespace BassLayout;

void GameEngine::Start_Knockout()
{
    setRoundCounter(0, RoundsLabel::Played);
}

void GameEngine::Timer_Knockout()
{
    if (m_timeLeft > 0)
        return;
    if (m_askedName != QLatin1String("-")) {
        m_logText = [rounds = m_roundCounter] { return tr("Game Over, you played %1 rounds.").arg(rounds); };
        writeTotalScore(m_roundCounter);
        StopRound();
        return;
    }
    m_logText = [] { return tr("START!"); };
    setRoundCounter(0, RoundsLabel::Played);
    const int i = drawButtonInPlay();
    m_timeLeft = RoundMilliseconds;
    m_chordColour = ChordColour::Normal;
    m_askedName = ButtonNames[i];
    m_clickStart = m_answerClock.reading();
}

void GameEngine::ButtonClick_Knockout(int index, std::optional<qint64> answeredAt)
{
    if (ButtonNames[index] != m_askedName || m_askedName == QLatin1String("-") || m_startEnabled)
        return;
    const int next = drawButtonInPlay();
    m_chordColour = ChordColour::Normal;
    writeAddScore(m_askedName, index, 0);
    m_askedName = ButtonNames[next];
    const double seconds = answerSeconds(answeredAt);
    const double bonus = Points::knockoutBonus(index, seconds, m_roundCounter);
    RateSeconds(bonus);
    m_timeLeft += bonus * 1000.0;
    m_clickStart = m_answerClock.reading();
    setRoundCounter(m_roundCounter + 1, RoundsLabel::Played);
}
