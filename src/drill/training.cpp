#include "drill/game_engine.h"

#include "drill/points.h"
#include "keyboard/note_naming.h"
#include "progress/answer_times.h"

using namespace BassLayout;

void GameEngine::Start_Training()
{
    setRoundCounter(TrainingRounds, RoundsLabel::Remaining);
}

void GameEngine::Timer_Training()
{
    askNextRound([this] { return drawButtonInPlay(); });
}

void GameEngine::ButtonClick_Training(int index, std::optional<qint64> answeredAt)
{
    answerByName(index, answeredAt);
}

// --- The rounds Training shares with Ear Training and Focus -----------------

bool GameEngine::askNextRound(const std::function<int()>& draw)
{
    if (m_timeLeft > 0)
        return false;
    m_timeText = QStringLiteral("10");
    if (m_askedName == QLatin1String("-")) {
        m_logText = [] { return tr("START!"); };
        setRoundCounter(TrainingRounds + 1, RoundsLabel::Remaining);
    } else if (m_askedName != QLatin1String("OK")) {
        missRound();
    }
    Q_EMIT pointerHomeRequested();

    const int i = draw();
    m_askedButton = i;
    m_roundClosed = false;
    m_chordColour = ChordColour::Normal;
    m_askedName = ButtonNames[i];
    m_timeLeft = RoundMilliseconds;
    m_clickStart = m_answerClock.reading();
    setRoundCounter(m_roundCounter - 1, RoundsLabel::Remaining);

    if (m_roundCounter <= 0) {
        m_logText = [total = Points::shortest(m_totalPoints)] { return tr("TOTAL SCORE: %1").arg(total); };
        writeTotalScore(static_cast<qint64>(m_totalPoints));
        StopRound();
        return false;
    }
    return true;
}

void GameEngine::missRound()
{
    m_logText = [name = m_askedName] { return tr("MISSED - No points for %1!").arg(NoteNaming::shown(name)); };
    const QDateTime when = writeAddScore(m_askedName, 0, 0);
    if (m_gameMode == GameMode::EarTraining) {
        // Every button that makes the sound was right: all of them flash.
        QList<int> alike;
        const PitchClassSet sound = ButtonSounds::soundOfName(m_askedName);
        for (int i = 0; i < ButtonCount; ++i) {
            if (ButtonSounds::soundOf(i) == sound)
                alike.append(i);
        }
        startFlash(m_askedName, 2000, alike);
    } else {
        startFlash(m_askedName, 2000);
    }
    noteFocusAnswer(m_askedName, std::nullopt, when);
}

void GameEngine::scoreRound(int index, std::optional<qint64> answeredAt)
{
    const double seconds = answerSeconds(answeredAt);
    const auto points = static_cast<qint16>(Points::CalculatePoints(index, seconds));
    RatePoints(points);
    const QDateTime when = writeAddScore(m_askedName, index, points);
    // The time the record keeps, read back from its points, so that boxes
    // rebuilt from the records come out the same.
    if (const std::optional<Progress::AnswerTime> kept = Progress::TrainingAnswerTime(index, points))
        noteFocusAnswer(m_askedName, kept->seconds, when);
    m_timeLeft = 0;
    m_chordColour = ChordColour::Answered;
    m_askedName = QStringLiteral("OK");
}

void GameEngine::answerByName(int index, std::optional<qint64> answeredAt)
{
    if (m_startEnabled || m_askedName == QLatin1String("-") || ButtonNames[index] != m_askedName)
        return;
    scoreRound(index, answeredAt);
}
