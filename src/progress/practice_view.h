#pragma once

#include "practice/practice_figures.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The "Practice" page of the Progress window: the Patterns and Progressions
// drills, read from the practice log (not from the score records), per
// pattern or progression and per key: how often, how accurately, and how
// evenly in time.
class PracticeView : public QWidget
{
    Q_OBJECT

public:
    // Column positions of the table.
    enum ColumnId { Drill, Item, Key, Sessions, Played, Accuracy, OnTheBeat, MeanTime, Spread, ColumnCount };

    PracticeView(const QString& dataRoot, QWidget* parent = nullptr);

    const QList<PracticeFigures::Row>& rows() const { return m_rows; }
    QTableWidget* table() const { return m_table; }
    // The line above the table: what was read, or why nothing shows.
    QString summaryText() const;
    // What a row's timing cells say: Patterns the mean offset from the beat
    // ("+8 ms", "−12 ms") and its spread ("±23 ms"); Progressions the mean
    // time from one button to the next ("0.71 s") and its spread ("±0.15 s").
    static QString meanText(const PracticeFigures::Row& row);
    static QString spreadText(const PracticeFigures::Row& row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillTable();

    PracticeLog::Reading m_reading;
    QList<PracticeFigures::Row> m_rows;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
};
