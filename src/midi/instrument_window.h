#pragma once

#include "midi/gesture_gatherer.h"
#include "midi/sound_answer.h"
#include "window_kit/secondary_window.h"

class BassMonitor;
class InstrumentInput;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Instrument": where the player connects an accordion's MIDI. The input
// port (the list follows devices plugged in and out), the channels of the
// bass and chord buttons and the gathering window, or Learn to find the
// channels; and a monitor on which each button played lights with the name
// the game understood. Every change is kept by the instrument input at once.
// Created when the menu opens it and destroyed when it closes; while it is
// open the main window takes no input.
class InstrumentWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 720;
    static constexpr int Height = 640;

    InstrumentWindow(QWidget* mainWindow, InstrumentInput& instrument);
    ~InstrumentWindow() override;

    // What the menu's "Instrument" entry does.
    static InstrumentWindow* open(QWidget* mainWindow, InstrumentInput& instrument);

    BassMonitor* monitor() const { return m_monitor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildInput();
    void buildChannels();
    void buildMonitor();
    void showPorts();
    void showConnection();
    void showSetup();
    void showLearn();
    void showGesture(const Gesture& gesture, PitchClassSet sound);
    void Learn_Click();

    InstrumentInput& m_instrument;
    QComboBox* m_port = nullptr;
    QLabel* m_portStatus = nullptr;
    QSpinBox* m_bassChannel = nullptr;
    QSpinBox* m_chordChannel = nullptr;
    QSpinBox* m_gather = nullptr;
    QPushButton* m_learn = nullptr;
    QLabel* m_learnText = nullptr;
    BassMonitor* m_monitor = nullptr;
    QLabel* m_heard = nullptr;
    QLabel* m_heardNotes = nullptr;
    QPushButton* m_close = nullptr;
};
