#pragma once

#include "drill/focus_schedule.h"
#include "drill/seams.h"
#include "base/shown_text.h"
#include "keyboard/bass_layout.h"
#include "keyboard/faces.h"
#include "midi/sound_answer.h"
#include "records/game_mode.h"
#include "records/record_writer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

// The state of the main window's game: what every control shows, which
// timers run, and every rule that changes them. The window only shows this
// object and forwards clicks; timer timeouts call the public tick functions,
// which tests call directly.
class GameEngine : public QObject
{
    Q_OBJECT

public:
    using Face = ::Face;
    // The asked name is shown in the normal text colour, or green once answered.
    enum class ChordColour { Normal, Answered };

    static constexpr int ChoiceCount = 16;
    static constexpr int RoundMilliseconds = 10000;
    static constexpr int TrainingRounds = 25;
    static constexpr int HintSeconds = 5;

    GameEngine(AnswerClock& answerClock, RandomSource& random, WallClock& wallClock,
               QObject* parent = nullptr);
    ~GameEngine() override;

    // Where the game-mode folders of the records live.
    void setDataRoot(const QString& path) { m_dataRoot = path; }
    QString dataRoot() const { return m_dataRoot; }
    void setPlayerName(const QString& name) { m_playerName = name; }
    QString playerName() const { return m_playerName; }
    // Whether a button sounded now is heard: the player's "Sound" setting is
    // on and the output plays. Ear Training does not start without it;
    // `whyNot` ends the message that says so ("tick Sound").
    void setSoundAudible(bool audible, const QString& whyNot = QString());
    bool soundAudible() const { return m_soundAudible; }

    // Start-up: key-ids, difficulty 0 and mode 0 applied.
    void initialise();

    // What the player does, and the ticks of the timers; each line names the
    // control or timer it answers.
    void chooseGameMode(int position);    // GameMode list
    void chooseDifficulty(int position);  // CmbDifficulty list
    void setTooltipsChecked(bool checked);  // Check_Tooltips
    // Which buttons besides C are marked, as on the player's instrument;
    // only while no game runs.
    void setButtonMarks(ButtonMarks marks);
    // A notice for the player, added in brackets to the message line.
    void addNotice(const QString& notice);
    void start();                  // Command1, "Start"
    void stop();                   // Command2, "Stop"
    void StopRound();              // ends the game, whatever ended it
    void clockTick();              // Play, every 100 ms
    void releasePressedButtons();  // Timer1: pressed buttons back to rest
    void clickButton(int index);   // Button(index)
    // A button played on the instrument, known by its sound: it answers as a
    // click would, on the in-play button of the asked name nearest the home
    // button, timed from the arrival of its first note. Reverse Training
    // games take no answers from the keyboard.
    void answerBySound(const SoundAnswer& answer);
    void showHint();               // CMDHint
    void hintTick();               // HintTimer, every second
    void flashTick();              // FlashTimer, every 250 ms
    void chooseAnswer(int index);  // MChoice(index), Reverse Training
    void repeatSound();            // CMDRepeat, Ear Training: the question once more

    // What the window shows.
    Face face(int index) const { return m_faces[index]; }
    bool buttonEnabled(int index) const { return m_enabled[index]; }
    ButtonMarks buttonMarks() const { return m_marks; }
    bool hintCaptionVisible(int index) const { return m_hintVisible[index]; }
    GameMode gameMode() const { return m_gameMode; }
    int difficulty() const { return m_difficulty; }
    bool gameRunning() const { return !m_startEnabled; }
    bool startEnabled() const { return m_startEnabled; }
    bool stopEnabled() const { return !m_startEnabled; }
    bool choiceListsEnabled() const { return m_startEnabled; }
    bool tooltipsChecked() const { return m_tooltipsChecked; }
    bool tooltipsEnabled() const { return m_startEnabled; }
    bool guessPanelVisible() const { return m_gameMode == GameMode::ReverseTraining; }
    QString AskedName() const { return m_askedName; }
    // What LblChord shows: the asked name (in the chosen note naming), except
    // while an Ear Training round asks by sound alone.
    QString chordText() const;
    bool repeatVisible() const { return m_gameMode == GameMode::EarTraining; }
    bool repeatEnabled() const;
    ChordColour chordColour() const { return m_chordColour; }
    // The texts are made when read, in the language and note naming of the moment.
    QString timeText() const { return m_timeText; }
    QString logText() const { return m_logText.text(); }
    QString pointsText() const { return m_pointsText.text(); }
    QString roundsText() const { return m_roundsText.text(); }
    QString hintCaption() const { return m_hintCaption.text(); }
    bool hintEnabled() const { return m_hintEnabled; }
    // A Reverse Training choice as shown; the English name is choiceName().
    QString choiceCaption(int k) const;
    QString choiceName(int k) const { return m_choiceCaptions[k]; }
    bool choiceEnabled(int k) const { return m_choiceEnabled[k]; }

    // Game values, as the rules name them.
    double TimeLeft() const { return m_timeLeft; }
    int RoundCounter() const { return m_roundCounter; }
    double TotalPoints() const { return m_totalPoints; }
    int HintTimeLeft() const { return m_hintTimeLeft; }
    double FlashTimeLeft() const { return m_flashTimeLeft; }
    QString FlashingButton() const { return m_flashingButton; }
    // The buttons that flash: those named FlashingButton, or in Ear Training
    // every button that sounds like it.
    QList<int> flashingButtons() const { return m_flashButtons; }
    // The button drawn for the round (its sound is Ear Training's question); -1 between rounds.
    int askedButton() const { return m_askedButton; }
    // The player's Focus boxes, loaded when a Training or Focus game starts
    // (rebuilt from the records when none are kept) and kept up to date with
    // every answer; null before.
    const FocusSchedule* focusSchedule() const { return m_focus ? &*m_focus : nullptr; }
    // The names the running Focus game asks, in order.
    QStringList focusNames() const { return m_focusNames; }
    bool recording() const { return m_record.isOpen(); }
    QString recordPath() const { return m_lastRecordPath; }

    const QTimer& playTimer() const { return m_play; }
    const QTimer& releaseTimer() const { return m_release; }
    const QTimer& hintTimer() const { return m_hintTimer; }
    const QTimer& flashTimer() const { return m_flashTimer; }


Q_SIGNALS:
    // Anything shown changed; the window refreshes what differs.
    void changed();
    // The pointer goes back to the home button after every click and round.
    void pointerHomeRequested();
    // Button `index` is heard: pressed, answered, or asked by ear.
    void buttonSounded(int index);

private:
    // Mode routines, called by Start and by every clock tick.
    void Start_Training();
    void Timer_Training();
    // `answeredAt`: when a played answer began; a click is timed by the clock.
    void ButtonClick_Training(int index, std::optional<qint64> answeredAt);
    void Start_Knockout();
    void Timer_Knockout();
    void ButtonClick_Knockout(int index, std::optional<qint64> answeredAt);
    void Start_ReverseTraining();
    void Timer_ReverseTraining();
    void Start_EarTraining();
    void Timer_EarTraining();
    void ButtonClick_EarTraining(int index, std::optional<qint64> answeredAt);
    void Start_Focus();
    void Timer_Focus();
    void ButtonClick_Focus(int index, std::optional<qint64> answeredAt);

    // What Training, Ear Training and Focus share: 25 rounds of 10 seconds.
    // The tick that ends a round or the countdown; `draw` gives the next
    // round's button. True when a new round is asked and the game goes on.
    bool askNextRound(const std::function<int()>& draw);
    void missRound();
    // A right answer on button `index`: points, rating line, record entry.
    void scoreRound(int index, std::optional<qint64> answeredAt);
    // Training and Focus: an answer is right when the button carries the name.
    void answerByName(int index, std::optional<qint64> answeredAt);
    bool feedsFocus() const { return m_gameMode == GameMode::Training || m_gameMode == GameMode::Focus; }
    void loadFocus();
    void noteFocusAnswer(const QString& name, std::optional<double> seconds, const QDateTime& when);
    void focusNotKept(const QString& error);
    // The names of the buttons in play, each once, in button order.
    QStringList namesInPlay() const;

    void pressButton(int index);
    void answerWithButton(int index, std::optional<qint64> answeredAt);
    int drawButtonInPlay();
    int drawIndex();
    // Seconds since the name was asked, up to `answeredAt` or to now.
    double answerSeconds(std::optional<qint64> answeredAt = std::nullopt);
    void RatePoints(qint16 points);
    void RateSeconds(double seconds);
    enum class RoundsLabel { Remaining, Played };
    void setRoundCounter(int value, RoundsLabel label);
    void startFlash(const QString& name, int milliseconds, const QList<int>& buttons);
    void startFlash(const QString& name, int milliseconds)
    {
        startFlash(name, milliseconds, BassLayout::buttonsNamed(name));
    }
    void showRestingFacesOfFlash(bool plainForSpecial);

    void openRecord();
    void writeRecordLine(const QString& plainLine);
    // Returns the time written into the entry.
    QDateTime writeAddScore(const QString& name, int index, qint64 points);
    void writeTotalScore(qint64 total);
    void recordFailed(const QString& reason);

    AnswerClock& m_answerClock;
    RandomSource& m_random;
    WallClock& m_wallClock;

    QString m_dataRoot;
    QString m_playerName;
    RecordWriter m_record;
    QString m_lastRecordPath;

    std::array<Face, BassLayout::ButtonCount> m_faces{};
    std::array<bool, BassLayout::ButtonCount> m_enabled{};
    std::array<bool, BassLayout::ButtonCount> m_hintVisible{};
    std::array<bool, BassLayout::ButtonCount> m_choiceUsed{};
    std::array<QString, ChoiceCount> m_choiceCaptions;
    std::array<bool, ChoiceCount> m_choiceEnabled{};

    ButtonMarks m_marks;
    GameMode m_gameMode = GameMode::Training;
    int m_difficulty = 0;
    bool m_startEnabled = true;
    bool m_tooltipsChecked = false;

    QString m_askedName = QStringLiteral("-");
    ChordColour m_chordColour = ChordColour::Normal;
    QString m_timeText = QStringLiteral("10");
    ShownText m_logText = ShownText([] { return tr("Welcome to Quintara!"); });
    ShownText m_pointsText = ShownText([] { return tr("Points: %1").arg(0); });
    ShownText m_roundsText = ShownText([] { return tr("Remaining rounds: %1").arg(TrainingRounds); });
    ShownText m_hintCaption = ShownText([] { return tr("Hint"); });
    bool m_hintEnabled = true;

    double m_timeLeft = 0;
    int m_roundCounter = 0;
    double m_totalPoints = 0;
    int m_hintTimeLeft = HintSeconds;
    double m_flashTimeLeft = 2000;
    QString m_flashingButton;
    QList<int> m_flashButtons;

    bool m_soundAudible = false;
    QString m_soundMissing;
    int m_askedButton = -1;
    bool m_roundClosed = false;  // Ear Training: a wrong answer ended the round

    std::optional<FocusSchedule> m_focus;
    QStringList m_focusNames;
    qsizetype m_focusNext = 0;
    QString m_lastFocusName;
    bool m_focusSaveFailed = false;

    qint64 m_clickStart = 0;
    qint64 m_clickStop = 0;
    qint64 m_freq = 1;

    QTimer m_play;
    QTimer m_release;
    QTimer m_hintTimer;
    QTimer m_flashTimer;
};
