#pragma once

#include "practice/practice_drill.h"

#include <QWidget>

// The centre panel of the main window in the practice drills: what to play,
// where the asked name shows in a game. A title ("F: 2/4 oom-pah", "Key of
// Bb: I–IV–V7–I"), a line of help, and a column per beat or change: its
// heading (beat number or numeral), then each button's name with the finger
// to play it, coloured by how it stands (now, full or half marks, missed,
// right, right after a wrong button).
class PracticePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PracticePanel(QWidget* parent = nullptr);

    void setContent(const QString& title, const QString& hint, const QList<Practice::Column>& columns);
    QString title() const { return m_title; }
    QString hint() const { return m_hint; }
    const QList<Practice::Column>& columns() const { return m_columns; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_hint;
    QList<Practice::Column> m_columns;
};
