#pragma once

#include "keyboard/faces.h"
#include "look/secondary_window.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QPainter;
class QPushButton;

// The reference picture of the whole bass keyboard. Everything on it is worked
// out from ButtonNames and the button geometry of the main window, so the chart
// always shows the keyboard the game is played on: the six rows with their
// names, the home and marked buttons, coloured arrows for the steps between
// buttons (their half-tone counts are reckoned from the names) and the table of
// the twelve notes.
class ButtonChart
{
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 600;
    static constexpr int NoteCount = 12;

    // One of the 120 buttons as drawn.
    struct Key {
        int index = 0;
        QRectF rect;   // where its face is drawn, in chart pixels
        QString label; // the note name (top two rows) or the chord kind
        Face face = Face::UnPressed;
    };

    // A coloured arrow from one button to another, explained by a note.
    struct Step {
        int from = 0;
        int to = 0;
        QColor colour;
        int halfTones = 0; // signed, -5..+6, from the names of the two buttons
        QString badge;     // the short mark beside the arrow ("+5")
        QString note;      // the sentence below the keyboard
    };

    // The chord column: the bass button and the chord buttons beneath it.
    struct ChordColumn {
        QList<int> buttons;
        QColor colour;
        QString note;
    };

    ButtonChart();

    const QList<Key>& keys() const { return m_keys; }
    const QList<Step>& steps() const { return m_steps; }
    const ChordColumn& chordColumn() const { return m_chords; }
    // Row captions, top to bottom; chord rows carry their suffix ("Major (M)").
    const QStringList& rowNames() const { return m_rowNames; }

    // The twelve notes numbered 1..12 from A; sharps and flats share a number.
    static const std::array<QStringList, NoteCount>& twelveNotes();
    // The root note of a button name ("Bbm" -> "Bb"); empty when it has none.
    static QString rootOf(const QString& buttonName);
    // 1..12 for the root of a button name, 0 when the root is not a note.
    static int noteNumber(const QString& buttonName);
    // Half tones from one button's root up to another's, 0..11.
    static int halfTonesUp(int fromIndex, int toIndex);

    void paint(QPainter& painter) const;
    QImage image(qreal devicePixelRatio = 1.0) const;

private:
    void buildKeys();
    void buildSteps();
    QPointF centreOf(int index) const;
    void paintBackground(QPainter& painter) const;
    void paintTitle(QPainter& painter) const;
    void paintRows(QPainter& painter) const;
    void paintChordColumn(QPainter& painter) const;
    void paintChordArrow(QPainter& painter) const;
    void paintStep(QPainter& painter, const Step& step, int bend) const;
    void paintNotes(QPainter& painter) const;
    void paintNoteTable(QPainter& painter) const;

    QList<Key> m_keys;
    QList<Step> m_steps;
    QList<int> m_stepBends;
    ChordColumn m_chords;
    QStringList m_rowNames;
};

// Shows the chart at its natural size, sharp at any display scale.
class ButtonChartView : public QWidget
{
public:
    explicit ButtonChartView(QWidget* parent = nullptr);
    const ButtonChart& chart() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonChart m_chart;
    QImage m_cache;
};

// "Button Chart": the chart with a Close button below it. Created when the menu
// opens it and destroyed when it closes; while it is open the main window takes
// no input, and closing it in any way (Close, the window's close box, Escape)
// gives the main window back.
class ButtonChartWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int ButtonStripHeight = 48;

    explicit ButtonChartWindow(QWidget* mainWindow);

    // What the menu's "Button Chart" entry does: disables the main window,
    // then shows a new chart window above it without waiting.
    static ButtonChartWindow* open(QWidget* mainWindow);

    const ButtonChart& chart() const { return m_view->chart(); }
    void Command1_Click();

private:
    ButtonChartView* m_view = nullptr;
    QPushButton* m_close = nullptr;
};
