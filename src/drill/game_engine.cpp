/*
 * Runs one drill game at a time across several modes, holding the buttons' faces and enabled
 * flags, the round clock, the points and the texts shown. start resets the state, loads the Focus
 * boxes when the mode feeds them, opens a score record and hands over to the mode's Start_ step;
 * each 100 ms tick of m_play takes time off and calls the mode's Timer_ step; clicks and played
 * sounds go through pressButton and answerWithButton to the mode's ButtonClick_ step. StopRound
 * ends a game and closes the record. Shown texts are kept as lambdas that build their words with
 * tr() when called.
 */
#include "drill/game_engine.h"

#include "base/rounding.h"
#include "drill/focus_store.h"
#include "drill/points.h"
#include "keyboard/note_naming.h"
#include "midi/sound_answer.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"

using namespace BassLayout;

GameEngine::GameEngine(AnswerClock& answerClock, RandomSource& random, WallClock& wallClock,
                       QObject* parent)
    : QObject(parent), m_answerClock(answerClock), m_random(random), m_wallClock(wallClock)
{
    // Four timers: the round clock ticks every 100 ms, pressed faces are released after 500 ms,
    // hints count down in 1 s steps and flashes alternate every 250 ms.
    m_play.setInterval(100);
    m_play.setTimerType(Qt::PreciseTimer);
    m_release.setInterval(500);
    m_hintTimer.setInterval(1000);
    m_flashTimer.setInterval(250);
    connect(&m_play, &QTimer::timeout, this, &GameEngine::clockTick);
    connect(&m_release, &QTimer::timeout, this, &GameEngine::releasePressedButtons);
    connect(&m_hintTimer, &QTimer::timeout, this, &GameEngine::hintTick);
    connect(&m_flashTimer, &QTimer::timeout, this, &GameEngine::flashTick);

    // Every button starts in play with its resting face until a difficulty is chosen.
    for (int i = 0; i < ButtonCount; ++i) {
        m_faces[i] = restingFace(i, true, m_marks);
        m_enabled[i] = true;
    }
    m_choiceCaptions.fill(QStringLiteral("-"));
    m_choiceEnabled.fill(true);
}

GameEngine::~GameEngine() = default;

void GameEngine::initialise()
{
    InitKeyIds();
    // Both reset to the first position, and each emits changed.
    chooseDifficulty(0);
    chooseGameMode(0);
}

void GameEngine::chooseGameMode(int position)
{
    // The position is clamped first, so fromIndex has a valid index to give a value for.
    m_gameMode = GameMode::fromIndex(qBound(0, position, GameMode::Count - 1)).value();
    Q_EMIT changed();
}

void GameEngine::chooseDifficulty(int position)
{
    m_difficulty = qBound(0, position, DifficultyCount - 1);
    for (int i = 0; i < ButtonCount; ++i) {
        // A button out of play turns grey and disabled; an unmarked one in play is plain; a marked
        // one already in play keeps its face.
        if (!isInPlay(i, m_difficulty)) {
            m_faces[i] = restingFace(i, false, m_marks);
            m_enabled[i] = false;
        } else if (!m_marks.isSpecial(i)) {
            m_faces[i] = Face::UnPressed;
            m_enabled[i] = true;
        } else if (!m_enabled[i]) { // a marked button coming into play
            m_faces[i] = restingFace(i, true, m_marks);
            m_enabled[i] = true;
        }
    }
    Q_EMIT changed();
}

void GameEngine::setButtonMarks(ButtonMarks marks)
{
    // Marks change faces only between games, so a running game's pressed or flashing faces are not
    // overwritten.
    if (!m_startEnabled)
        return; // not while a game runs
    m_marks = marks;
    for (int i = 0; i < ButtonCount; ++i)
        m_faces[i] = restingFace(i, m_enabled[i], m_marks);
    Q_EMIT changed();
}

void GameEngine::setTooltipsChecked(bool checked)
{
    m_tooltipsChecked = checked;
    Q_EMIT changed();
}

void GameEngine::addNotice(const QString& notice)
{
    m_logText += ShownText::plain(QStringLiteral(" (") + notice + QLatin1Char(')'));
    Q_EMIT changed();
}

void GameEngine::setSoundAudible(bool audible, const QString& whyNot)
{
    m_soundAudible = audible;
    m_soundMissing = whyNot;
}

void GameEngine::start()
{
    if (!m_startEnabled)
        return;
    // The check comes before any state is reset, so a refused start leaves the previous game's
    // display as it was.
    if (m_gameMode == GameMode::EarTraining && !m_soundAudible) {
        // Every question is a sound: without one there is no game.
        m_logText = [missing = m_soundMissing] {
            return tr("Ear Training needs sound: %1").arg(missing.isEmpty() ? tr("sound is off") : missing);
        };
        Q_EMIT changed();
        return;
    }
    m_askedButton = -1;
    m_roundClosed = false;
    m_startEnabled = false;
    m_tooltipsChecked = false;
    m_askedName = QStringLiteral("-");
    m_totalPoints = 0;
    m_pointsText = [] { return tr("Points: %1").arg(0); };
    m_timeLeft = RoundMilliseconds;
    m_play.start();
    m_logText = [] { return tr("PREPARE TO START!"); };
    // Modes that do not feed Focus drop any boxes loaded by an earlier game.
    if (feedsFocus())
        loadFocus(); // before the new record, which holds no answer yet
    else
        m_focus.reset();
    openRecord();
    switch (m_gameMode.id()) {
    case GameMode::Training: Start_Training(); break;
    case GameMode::Knockout: Start_Knockout(); break;
    case GameMode::ReverseTraining: Start_ReverseTraining(); break;
    case GameMode::EarTraining: Start_EarTraining(); break;
    case GameMode::Focus: Start_Focus(); break;
    }
    Q_EMIT changed();
}

void GameEngine::clockTick()
{
    // A tick still queued after StopRound ran would take time off a game that has ended.
    if (!m_play.isActive() && m_startEnabled)
        return; // a queued tick after the game ended
    // The round time falls by the timer's interval each tick, 100 ms from RoundMilliseconds.
    m_timeLeft -= m_play.interval();
    m_timeText = Points::secondsWithOneDecimal(m_timeLeft);
    switch (m_gameMode.id()) {
    case GameMode::Training: Timer_Training(); break;
    case GameMode::Knockout: Timer_Knockout(); break;
    case GameMode::ReverseTraining: Timer_ReverseTraining(); break;
    case GameMode::EarTraining: Timer_EarTraining(); break;
    case GameMode::Focus: Timer_Focus(); break;
    }
    Q_EMIT changed();
}

void GameEngine::stop()
{
    // Stopping does nothing between games, when start is enabled.
    if (m_startEnabled)
        return;
    StopRound();
    m_logText = [] { return tr("Round Stopped..."); };
    Q_EMIT changed();
}

void GameEngine::StopRound()
{
    m_askedName = QStringLiteral("-");
    m_play.stop();
    m_startEnabled = true;
    m_chordColour = ChordColour::Normal;
    // The clock text returns to 10 and the round counter to 0 until the next start.
    m_timeText = QStringLiteral("10");
    m_tooltipsChecked = true;
    m_roundCounter = 0;
    m_roundsText = [] { return tr("Remaining rounds: %1").arg(0); };
    m_flashTimeLeft = 0;
    m_askedButton = -1;
    m_record.close();
    Q_EMIT changed();
}

void GameEngine::releasePressedButtons()
{
    // Enabled buttons return to their resting faces; the timer stops itself, so each burst of
    // presses gets one release.
    for (int i = 0; i < ButtonCount; ++i) {
        if (m_enabled[i])
            m_faces[i] = restingFace(i, true, m_marks);
    }
    m_release.stop();
    Q_EMIT changed();
}

void GameEngine::clickButton(int index)
{
    // Clicks are ignored while a hint shows, outside the button range or on a disabled button.
    if (index < 0 || index >= ButtonCount || !m_enabled[index] || m_hintTimer.isActive())
        return;
    pressButton(index);
    answerWithButton(index, std::nullopt);
    Q_EMIT buttonSounded(index);
    Q_EMIT changed();
}

void GameEngine::answerBySound(const SoundAnswer& answer)
{
    // In Reverse Training a running game is answered with the choices, so sounds are ignored then;
    // between games they still press buttons.
    if ((m_gameMode == GameMode::ReverseTraining && !m_startEnabled) || m_hintTimer.isActive())
        return;
    const auto inPlay = [this](int i) { return m_enabled[i]; };
    if (m_gameMode == GameMode::EarTraining) {
        // Asked by sound, answered by sound: what is played after the
        // question answers it on the nearest button of that sound, right or wrong.
        const int index = ButtonSounds::nearestSounding(answer.sound, inPlay);
        if (index < 0)
            return;
        pressButton(index);
        // Sounds that arrive before the question started press the button but give no answer.
        if (!m_startEnabled && answer.arrival >= m_clickStart)
            answerWithButton(index, answer.arrival);
        Q_EMIT changed();
        return;
    }
    // Only what was played after the name was asked can answer it.
    const bool asked = !m_startEnabled && answer.arrival >= m_clickStart
                       && answer.sound == ButtonSounds::soundOfName(m_askedName);
    const int index = asked ? ButtonSounds::nearestNamed(m_askedName, inPlay)
                            : ButtonSounds::nearestSounding(answer.sound, inPlay);
    if (index < 0)
        return; // no button in play sounds so: as if nothing was clicked
    pressButton(index);
    if (asked)
        answerWithButton(index, answer.arrival);
    // Not sounded: the instrument has sounded it already.
    Q_EMIT changed();
}

void GameEngine::pressButton(int index)
{
    const QString& name = ButtonNames[index];
    // Every enabled button carrying the same name is pressed together.
    for (int i = 0; i < ButtonCount; ++i) {
        if (m_enabled[i] && ButtonNames[i] == name)
            m_faces[i] = pressedFace(i, m_marks);
    }
    // The release timer is not restarted while running, so faces come back 500 ms after the first
    // press of a burst.
    if (!m_release.isActive())
        m_release.start();
    Q_EMIT pointerHomeRequested();
    if (m_startEnabled)
        m_askedName = name; // free play: a click tells the button's name
}

void GameEngine::answerWithButton(int index, std::optional<qint64> answeredAt)
{
    switch (m_gameMode.id()) {
    case GameMode::Training: ButtonClick_Training(index, answeredAt); break;
    case GameMode::Knockout: ButtonClick_Knockout(index, answeredAt); break;
    case GameMode::ReverseTraining: break; // answered with the choices
    case GameMode::EarTraining: ButtonClick_EarTraining(index, answeredAt); break;
    case GameMode::Focus: ButtonClick_Focus(index, answeredAt); break;
    }
}

QStringList GameEngine::namesInPlay() const
{
    QStringList names;
    for (int i = 0; i < ButtonCount; ++i) {
        if (m_enabled[i] && !names.contains(ButtonNames[i]))
            names.append(ButtonNames[i]);
    }
    return names;
}

int GameEngine::drawIndex()
{
    // The draw is scaled and rounded half to even to give a button index.
    const float product = m_random.next() * 119.0f;
    return static_cast<int>(roundHalfEven(product));
}

int GameEngine::drawButtonInPlay()
{
    // Draws again until an enabled button comes up, so it returns only when at least one button is
    // enabled.
    for (;;) {
        const int i = drawIndex();
        if (m_enabled[i])
            return i;
    }
}

double GameEngine::answerSeconds(std::optional<qint64> answeredAt)
{
    // A click has no arrival time and reads the clock now; a played sound passes its arrival.
    // Example: start 1000, stop 4000, frequency 1000 gives 3.0 seconds.
    m_clickStop = answeredAt.value_or(m_answerClock.reading());
    m_freq = m_answerClock.frequency();
    return static_cast<double>(m_clickStop - m_clickStart) / static_cast<double>(m_freq);
}

void GameEngine::RatePoints(qint16 points)
{
    // The total is kept across rounds; the lambdas capture the values, not the members, so later
    // changes do not alter a line already shown.
    m_totalPoints += points;
    m_pointsText = [total = Points::shortest(m_totalPoints)] { return tr("Points: %1").arg(total); };
    m_logText = [points, name = m_askedName] { return Points::ratePointsLine(points, NoteNaming::shown(name)); };
}

void GameEngine::RateSeconds(double seconds)
{
    m_pointsText = [] { return tr("Points: %1").arg(QStringLiteral("-")); };
    // The log line changes only when rateSecondsLine gives a line for these seconds; otherwise the
    // previous line stays.
    if (Points::rateSecondsLine(seconds, m_askedName)) {
        m_logText = [seconds, name = m_askedName] {
            return *Points::rateSecondsLine(seconds, NoteNaming::shown(name));
        };
    }
}

QString GameEngine::choiceCaption(int k) const
{
    return NoteNaming::shown(m_choiceCaptions[k]);
}

void GameEngine::setRoundCounter(int value, RoundsLabel label)
{
    m_roundCounter = value;
    // Played counts up and Remaining counts down; the label only chooses the wording.
    if (label == RoundsLabel::Played)
        m_roundsText = [value] { return tr("Rounds Played: %1").arg(value); };
    else
        m_roundsText = [value] { return tr("Remaining rounds: %1").arg(value); };
}

// --- Hints and flashing ---------------------------------------------------

void GameEngine::showHint()
{
    // One hint at a time: the button is disabled until the countdown reaches zero.
    if (!m_hintEnabled)
        return;
    m_hintTimeLeft = HintSeconds;
    m_hintEnabled = false;
    m_hintCaption = [left = m_hintTimeLeft] { return tr("Hint (%1)").arg(left); };
    for (int i = 0; i < ButtonCount; ++i)
        m_hintVisible[i] = isInPlay(i, m_difficulty);
    m_hintTimer.start();
    Q_EMIT changed();
}

void GameEngine::hintTick()
{
    m_hintTimeLeft -= 1;
    m_hintCaption = [left = m_hintTimeLeft] { return tr("Hint (%1)").arg(left); };
    // At zero the hint ends, the caption loses its count and clicks are accepted again.
    if (m_hintTimeLeft <= 0) {
        m_hintTimer.stop();
        m_hintEnabled = true;
        m_hintCaption = [] { return tr("Hint"); };
        m_hintVisible.fill(false);
    }
    Q_EMIT changed();
}

void GameEngine::startFlash(const QString& name, int milliseconds, const QList<int>& buttons)
{
    // The time is kept in milliseconds and counted down in flashTick's 250 ms steps.
    m_flashingButton = name;
    m_flashButtons = buttons;
    m_flashTimeLeft = milliseconds;
    m_flashTimer.start();
}

void GameEngine::showRestingFacesOfFlash(bool plainForSpecial)
{
    for (int i : std::as_const(m_flashButtons)) {
        if (plainForSpecial)
            m_faces[i] = m_enabled[i] ? Face::UnPressed : Face::GrayButton;
        else
            m_faces[i] = restingFace(i, m_enabled[i], m_marks);
    }
}

void GameEngine::flashTick()
{
    // Example: 1000 ms gives 750 (plain), 500 (flashing), 250 (plain), then 0 stops and restores
    // the resting faces; remaining time that is a whole multiple of 500 shows the flash.
    m_flashTimeLeft -= 250;
    if (m_flashTimeLeft <= 0) {
        m_flashTimer.stop();
        showRestingFacesOfFlash(false);
    } else if (roundHalfEven(m_flashTimeLeft / 250.0 / 2.0) == m_flashTimeLeft / 250.0 / 2.0) {
        for (int i : std::as_const(m_flashButtons))
            m_faces[i] = Face::PicFlashingButton;
    } else {
        // Between flashes the home button turns red and marked buttons keep their marks.
        showRestingFacesOfFlash(true);
        m_faces[HomeButton] = Face::RedButtonUnPressed;
        for (int marked : m_marks.buttons())
            m_faces[marked] = restingFace(marked, m_enabled[marked], m_marks);
    }
    Q_EMIT changed();
}

// --- Score record -----------------------------------------------------------

void GameEngine::openRecord()
{
    const QDateTime started = m_wallClock.now();
    // The pass phrase number comes from the same random source that draws the buttons.
    const int n = PassPhraseNumber(m_random.next());
    const RecordWriter::Header header{m_playerName, m_gameMode,
                                      DifficultyTexts[m_difficulty]};
    // The path is kept only when the record opened; on failure a note is added to the log rather
    // than replacing it.
    if (m_record.open(m_dataRoot, header, n, started, m_wallClock.now()))
        m_lastRecordPath = m_record.filePath();
    else
        m_logText += [error = m_record.errorString()] { return tr(" (not recorded: %1)").arg(error); };
}

void GameEngine::writeRecordLine(const QString& plainLine)
{
    // Once a write fails the record is closed, so every later line is skipped here and the player
    // is told only once.
    if (!m_record.isOpen())
        return; // not recorded: the player was told when it failed
    if (!m_record.writeLine(plainLine)) {
        const QString reason = m_record.errorString();
        m_record.close();
        recordFailed(reason);
    }
}

QDateTime GameEngine::writeAddScore(const QString& name, int index, qint64 points)
{
    // The stamp written into the line is returned, so the caller can use the same moment the
    // record holds.
    const QDateTime now = m_wallClock.now();
    writeRecordLine(RecordFormat::addScoreLine(now, name, index, points));
    return now;
}

void GameEngine::writeTotalScore(qint64 total)
{
    writeRecordLine(RecordFormat::totalScoreLine(total));
}

void GameEngine::recordFailed(const QString& reason)
{
    m_logText = [reason] { return tr("This game is not being recorded: %1").arg(reason); };
}
