#pragma once

#include "info/button_chart.h"
#include "window_kit/secondary_window.h"

#include <QImage>
#include <QWidget>

class QPainter;
class QPushButton;

// The picture of a ButtonChart: the keyboard on its board with the faces and
// their labels, the chord column, the step arrows with their semitone tags,
// the notes below and the table of the twelve notes, in the chart's colours.
class ButtonChartPicture
{
public:
    explicit ButtonChartPicture(const ButtonChart& chart) : m_chart(chart) {}

    void paint(QPainter& painter) const;
    QImage image(qreal devicePixelRatio = 1.0) const;

private:
    void paintBackground(QPainter& painter) const;
    void paintTitle(QPainter& painter) const;
    void paintRows(QPainter& painter) const;
    void paintChordColumn(QPainter& painter) const;
    void paintChordArrow(QPainter& painter) const;
    void paintStep(QPainter& painter, const ButtonChart::Step& step) const;
    void paintNotes(QPainter& painter) const;
    void paintNoteTable(QPainter& painter) const;

    const ButtonChart& m_chart;
};

// Shows the chart at its natural size, sharp at any display scale.
class ButtonChartView : public QWidget
{
public:
    explicit ButtonChartView(ButtonMarks marks = ButtonMarks(), QWidget* parent = nullptr);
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

    explicit ButtonChartWindow(QWidget* mainWindow, ButtonMarks marks = ButtonMarks());

    // What the menu's "Button Chart" entry does: disables the main window,
    // then shows a new chart window above it without waiting. The chart marks
    // the buttons the player's instrument marks.
    static ButtonChartWindow* open(QWidget* mainWindow, ButtonMarks marks = ButtonMarks());

    const ButtonChart& chart() const { return m_view->chart(); }
    void Command1_Click();

private:
    ButtonChartView* m_view = nullptr;
    QPushButton* m_close = nullptr;
};
