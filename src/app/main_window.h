#pragma once

#include "app/app_options.h"
#include "app/menu_strip.h"
#include "info/help_index.h"
#include "keyboard/face_pictures.h"

#include <QWidget>

#include <array>
#include <memory>

class ButtonSounder;
class Backdrop;
class GameEngine;
class InstrumentInput;
class SoundOutput;
class KeyboardButton;
class MenuStrip;
class PatternDrill;
class PracticeDrill;
class PracticePanel;
class ProgressionDrill;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The main window: a picture of the bass side of the instrument. It shows
// the game engine's state and forwards the player's clicks to it.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(GameEngine& engine, const AppOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    GameEngine& engine() { return m_engine; }
    MenuStrip& menuStrip() { return *m_menu; }

    // The pointer back on the home button, near its centre.
    bool movePointerHome();

    // Buttons are heard through `output` (not owned; it must outlive the
    // window) while the "Sound" box is ticked; the box starts as the player
    // left it. Until an output is given the game is silent and the box off.
    void setSoundOutput(SoundOutput* output);
    ButtonSounder& sounder() { return *m_sounder; }

    // The player's instrument (not owned; it must outlive the window): what
    // it plays answers the game, its setup is remembered, and the message
    // line says when it is unplugged. Without one the game takes clicks only.
    void setInstrument(InstrumentInput* instrument);
    InstrumentInput* instrument() const { return m_instrument; }

    // The practice drills (not owned; they must outlive the window). The
    // game-mode list offers them after the game modes, as "Patterns" and
    // "Progressions"; while one is chosen the window shows and drives it
    // instead of the game engine, and a click does not send the pointer home.
    void setPracticeDrills(PatternDrill* patterns, ProgressionDrill* progressions);
    // The drill chosen in the list; none while a game mode is.
    PracticeDrill* practiceDrill() const { return m_practice; }

Q_SIGNALS:
    void menuEntryClicked(MenuEntry entry);

protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildKeyboard();
    void buildControls();
    void buildGuessPanel();
    void buildHelp();
    // Every caption again, in the language and note naming of the moment.
    void retranslate();
    void fillChoiceLists();
    void fitHintCaptions();
    void buildLanguageChoice();
    void showLanguageChoice();
    void connectEngine();
    void InitHelp();
    void CMBHelp_Click(int position);
    void refresh();
    void Button_MouseMove(int index, QPoint twips);
    void IMGBG_MouseMove();
    void setLogText(const QString& text);
    void Check_Sound_Click(bool checked);
    // Tells the engine whether a button sounded now is heard.
    void tellSoundAudible();
    void CmbMarkedButtons_Click(int position);
    void GameMode_Click(int position);
    void Button_Click(int index);
    void buildPracticeControls();
    void choosePractice(PracticeDrill* drill);
    void refreshPractice();
    void followInstrumentSetup();

    GameEngine& m_engine;
    AppOptions m_options;
    FacePictures m_faces;

    Backdrop* m_background = nullptr;
    std::array<KeyboardButton*, 120> m_buttons{};
    std::array<QLabel*, 120> m_hints{};
    std::array<QPushButton*, 16> m_choices{};
    QComboBox* m_gameMode = nullptr;
    QComboBox* m_difficulty = nullptr;
    QComboBox* m_marks = nullptr;
    QCheckBox* m_tooltips = nullptr;
    QCheckBox* m_sound = nullptr;
    QLineEdit* m_player = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_hint = nullptr;
    QPushButton* m_repeat = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_chord = nullptr;
    QLabel* m_rounds = nullptr;
    QLabel* m_points = nullptr;
    QLabel* m_log = nullptr;
    QWidget* m_guessPanel = nullptr;
    QWidget* m_tooltipBox = nullptr;
    QLabel* m_tooltip = nullptr;
    QComboBox* m_helpList = nullptr;
    QPlainTextEdit* m_helpText = nullptr;
    MenuStrip* m_menu = nullptr;
    HelpIndex m_help;
    std::unique_ptr<ButtonSounder> m_sounder;
    InstrumentInput* m_instrument = nullptr;

    QLabel* m_modeCaption = nullptr;
    QLabel* m_difficultyCaption = nullptr;
    QLabel* m_playerCaption = nullptr;
    QLabel* m_marksCaption = nullptr;
    QLabel* m_languageCaption = nullptr;
    QLabel* m_namingCaption = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_naming = nullptr;
    PatternDrill* m_patterns = nullptr;
    ProgressionDrill* m_progressions = nullptr;
    PracticeDrill* m_practice = nullptr;
    PracticePanel* m_practicePanel = nullptr;
    QComboBox* m_practiceItem = nullptr;
    QSpinBox* m_tempo = nullptr;
};
