#pragma once

#include "drill/focus_schedule.h"

#include <QStringList>
#include <QWidget>

#include <array>

// The player's Focus boxes: a column per box with how many names sit in it
// and how many of them are due today, and the names due today below, in the
// order a Focus game asks them.
class FocusBoxesView : public QWidget
{
    Q_OBJECT

public:
    explicit FocusBoxesView(QWidget* parent = nullptr);

    void setSchedule(const FocusSchedule& schedule);

    const std::array<int, FocusSchedule::BoxCount>& counts() const { return m_counts; }
    const std::array<int, FocusSchedule::BoxCount>& dueCounts() const { return m_due; }
    const QStringList& dueToday() const { return m_dueNames; }
    // "Due today: C, Bbm, F#7" or the line saying that nothing is due.
    QString dueText() const;
    // How often a box comes back: "every day", "every 2 days"...
    static QString intervalText(int box);
    // Shown instead of the boxes when the player has met no name yet.
    static QString emptyText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, FocusSchedule::BoxCount> m_counts{};
    std::array<int, FocusSchedule::BoxCount> m_due{};
    QStringList m_dueNames;
};
