#pragma once

#include "drill/focus_schedule.h"
#include "window_kit/secondary_window.h"
#include "progress/progress_model.h"

#include <QList>
#include <QString>
#include <QWidget>

class FocusBoxesView;
class KeyboardHeatMap;
class PracticeView;
class HeatLegend;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;

// The ten weakest names as a small table: rank, name, share missed (with a
// bar), median answer time and how often the name was asked.
class WeakestNamesView : public QWidget
{
public:
    explicit WeakestNamesView(QWidget* parent = nullptr);
    void setNames(const QList<Progress::NameFigures>& names);
    const QList<Progress::NameFigures>& names() const { return m_names; }
    // The line shown instead of the table when no name is asked often enough.
    static QString emptyText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Progress::NameFigures> m_names;
};

// "Progress": the player's figures from the records of the data root, read
// once when the window opens. A heat map of the keyboard (accuracy or speed,
// a tooltip per button), the ten weakest names or the player's Focus boxes,
// and the score of every game
// of a chosen mode and difficulty over time with its trend. Created when the
// menu opens it and destroyed when it closes; while it is open the main
// window takes no input, and closing it in any way (Close, the close box,
// Escape) gives the main window back.
class ProgressWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 1180;
    static constexpr int Height = 744;

    // The Focus boxes shown are those of `player`, as kept in the data root
    // or rebuilt from the records (read only); "today" is `clock`'s date,
    // the system's when none is given.
    ProgressWindow(QWidget* mainWindow, const QString& dataRoot, const QString& player = QString(),
                   const WallClock* clock = nullptr);

    // What the menu's "Progress" entry does: disables the main window, then
    // shows a new Progress window above it without waiting.
    static ProgressWindow* open(QWidget* mainWindow, const QString& dataRoot,
                                const QString& player = QString());

    const Progress::ProgressReport& report() const { return m_report; }
    KeyboardHeatMap* heatMap() const { return m_heatMap; }
    WeakestNamesView* weakestNames() const { return m_weakest; }
    FocusBoxesView* focusBoxes() const { return m_boxes; }
    const FocusSchedule& focusSchedule() const { return m_schedule; }

    // The games the heat map and the weakest names are taken over.
    void chooseGames(Progress::Games games);
    Progress::Games games() const { return m_games; }
    void showAccuracy();
    void showSpeed();
    // The lower left panel: the ten weakest names, or the Focus boxes.
    void showWeakest();
    void showBoxes();
    bool boxesShown() const;
    // The games plotted: a GameMode index and a difficulty text.
    void chooseChart(int mode, const QString& difficulty);
    int chartMode() const;
    QString chartDifficulty() const;
    const Progress::ScoreSeries& chartSeries() const { return m_series; }
    QScatterSeries* scoreSeries() const { return m_scores; }
    QLineSeries* trendSeries() const { return m_trend; }
    QString chartCaption() const;
    QString summaryText() const;
    // The practice drills' page, from the practice log: shown over the
    // game figures while the "Practice" button is down.
    PracticeView* practiceView() const { return m_practiceView; }
    void showPractice(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildChart();
    void showFigures();
    void showChart();

    SystemWallClock m_systemClock;
    Progress::ProgressReport m_report;
    FocusSchedule m_schedule;
    QString m_player;
    Progress::Games m_games = Progress::Games::All;
    Progress::ScoreSeries m_series;

    QLabel* m_summary = nullptr;
    QComboBox* m_gamesChoice = nullptr;
    QPushButton* m_accuracy = nullptr;
    QPushButton* m_speed = nullptr;
    KeyboardHeatMap* m_heatMap = nullptr;
    HeatLegend* m_legend = nullptr;
    WeakestNamesView* m_weakest = nullptr;
    FocusBoxesView* m_boxes = nullptr;
    QPushButton* m_showWeakest = nullptr;
    QPushButton* m_showBoxes = nullptr;
    QComboBox* m_chartMode = nullptr;
    QComboBox* m_chartDifficulty = nullptr;
    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QScatterSeries* m_scores = nullptr;
    QLineSeries* m_trend = nullptr;
    QLabel* m_chartEmpty = nullptr;
    QLabel* m_chartCaption = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_practice = nullptr;
    PracticeView* m_practiceView = nullptr;
};
