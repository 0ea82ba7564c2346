#include "drill/game_engine.h"

#include "drill/points.h"

using namespace BassLayout;

namespace {
const QString RemainingRounds = QStringLiteral("Remaining rounds: ");
}

void GameEngine::Start_Training()
{
    setRoundCounter(TrainingRounds, RemainingRounds);
}

void GameEngine::Timer_Training()
{
    if (m_timeLeft > 0)
        return;
    m_timeText = QStringLiteral("10");
    if (m_askedName == QLatin1String("-")) {
        m_logText = QStringLiteral("START!");
        setRoundCounter(TrainingRounds + 1, RemainingRounds);
    } else if (m_askedName != QLatin1String("OK")) {
        m_logText = QStringLiteral("MISSED - No points for ") + m_askedName + QLatin1Char('!');
        writeAddScore(m_askedName, 0, 0);
        startFlash(m_askedName, 2000);
    }
    Q_EMIT pointerHomeRequested();

    const int i = drawButtonInPlay();
    m_chordColour = ChordColour::Normal;
    m_askedName = ButtonNames[i];
    m_timeLeft = RoundMilliseconds;
    m_clickStart = m_answerClock.reading();
    setRoundCounter(m_roundCounter - 1, RemainingRounds);

    if (m_roundCounter <= 0) {
        m_logText = QStringLiteral("TOTAL SCORE: ") + Points::shortest(m_totalPoints);
        writeTotalScore(static_cast<qint64>(m_totalPoints));
        StopRound();
    }
}

void GameEngine::ButtonClick_Training(int index, std::optional<qint64> answeredAt)
{
    if (m_startEnabled || m_askedName == QLatin1String("-") || ButtonNames[index] != m_askedName)
        return;
    const double seconds = answerSeconds(answeredAt);
    const auto points = static_cast<qint16>(Points::CalculatePoints(index, seconds));
    RatePoints(points);
    writeAddScore(m_askedName, index, points);
    m_timeLeft = 0;
    m_chordColour = ChordColour::Answered;
    m_askedName = QStringLiteral("OK");
}
