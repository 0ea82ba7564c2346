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
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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

Q_SIGNALS:
    void menuEntryClicked(MenuEntry entry);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildKeyboard();
    void buildControls();
    void buildGuessPanel();
    void buildHelp();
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
};
