#include "drill/game_engine.h"

#include "base/rounding.h"
#include "drill/points.h"
#include "keyboard/note_naming.h"
#include "sound/voicing.h"

using namespace BassLayout;

void GameEngine::Start_ReverseTraining()
{
    m_choiceCaptions.fill(QStringLiteral("-"));
    m_choiceEnabled.fill(false);
    setRoundCounter(TrainingRounds + 1, RoundsLabel::Remaining);
}

void GameEngine::Timer_ReverseTraining()
{
    if (m_timeLeft > 0)
        return;
    m_timeText = QStringLiteral("10");
    const bool noName = m_askedName == QLatin1String("-");
    if (noName && m_roundCounter >= TrainingRounds + 1) {
        m_logText = [] { return tr("START!"); };
        setRoundCounter(TrainingRounds + 1, RoundsLabel::Remaining);
        m_choiceEnabled.fill(true);
    } else if (!noName) {
        m_logText = [name = m_askedName] { return tr("MISSED - No points for %1!").arg(NoteNaming::shown(name)); };
        writeAddScore(m_askedName, 0, 0);
    }

    const int asked = drawButtonInPlay();
    m_chordColour = ChordColour::Normal;
    m_askedName = ButtonNames[asked];

    // The previous question's buttons go plain or grey; special buttons get
    // their own faces back at the new flash's first dark tick.
    showRestingFacesOfFlash(true);
    startFlash(m_askedName, RoundMilliseconds);

    // No wrong choice may sound like the answer: asked for GbM, F#M is not
    // offered, for a player answering by ear could not tell them apart.
    m_choiceUsed.fill(false);
    const QList<int> askedSound = Voicing::pitchClassesOfName(m_askedName);
    for (int k = 0; k < ChoiceCount; ++k) {
        int a = 0;
        do {
            a = drawIndex();
        } while (ButtonNames[a] == m_askedName || m_choiceUsed[a] || !m_enabled[a]
                 || Voicing::pitchClassesOfName(ButtonNames[a]) == askedSound);
        m_choiceCaptions[k] = ButtonNames[a];
        m_choiceUsed[a] = true;
    }
    const int right = static_cast<int>(roundHalfEven(m_random.next() * 15.0f));
    m_choiceCaptions[right] = m_askedName;

    m_timeLeft = RoundMilliseconds;
    m_clickStart = m_answerClock.reading();
    setRoundCounter(m_roundCounter - 1, RoundsLabel::Remaining);

    if (m_roundCounter > 0) {
        m_choiceEnabled.fill(true);
        Q_EMIT buttonSounded(asked); // the question, to be answered by ear
    } else {
        m_logText = [total = Points::shortest(m_totalPoints)] { return tr("TOTAL SCORE: %1").arg(total); };
        writeTotalScore(static_cast<qint64>(m_totalPoints));
        StopRound();
    }
}

void GameEngine::chooseAnswer(int index)
{
    if (index < 0 || index >= ChoiceCount || !m_choiceEnabled[index])
        return;
    if (!m_hintEnabled || m_startEnabled)
        return;
    if (m_choiceCaptions[index] == m_askedName) {
        const double seconds = answerSeconds();
        const auto p = static_cast<qint16>(Points::CalculatePoints(HomeButton, seconds));
        RatePoints(p);
        writeAddScore(m_askedName, index, p);
        Q_EMIT buttonSounded(buttonsNamed(m_askedName).value(0, HomeButton)); // the answer heard
        m_askedName = QStringLiteral("-");
    }
    m_choiceEnabled.fill(false);
    m_timeLeft = 0;
    Q_EMIT changed();
}
