#pragma once

#include "drill/seams.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Spaced repetition of the names one player has met, in five Leitner boxes.
//
// Every answer to a name moves it: a miss or a slow answer puts it in box 1,
// due again the next day; a quick answer to a name that is due (or new) moves
// it up one box, due again after that box's interval, 2^(box-1) days. A quick
// answer before the name is due leaves box and due day alone: spacing counts
// only when the name had time to be forgotten.
//
// "Quick" is a fixed bar, QuickAnswerSeconds, not one taken from the
// player's own times: a name in box 5 then means the same at every stage of
// learning, a bar that rose with the player would keep sending known names
// back to box 1, and the boxes rebuilt from the records come out the same as
// the ones kept along the way, whatever else was played in between.
//
// A Focus game draws its names from here (drawGame); the engine feeds every
// Training and Focus answer back (recordAnswer). Days come from the wall
// clock, so a benchmark or a test can run a month in a moment.
class FocusSchedule
{
public:
    static constexpr int BoxCount = 5;
    // An answer within this many seconds is quick: under a third of a round,
    // time to find the button without searching for it.
    static constexpr double QuickAnswerSeconds = 3.0;
    // A name's typical time is the median of this many of its latest answers.
    static constexpr int RecentAnswerCount = 5;
    // A missed round counts as an answer this slow: the whole round.
    static constexpr double MissedAnswerSeconds = 10.0;
    // Names asked by one Focus game.
    static constexpr int GameNames = 25;

    // Days until a name in `box` (1..BoxCount) is due again: 1, 2, 4, 8, 16.
    static constexpr int intervalDays(int box) { return 1 << (box - 1); }

    struct NameState
    {
        int box = 1;
        QDate due;             // asked again from this day on
        QList<double> recent;  // latest answer times in seconds, oldest first
        // Median of the recent answers; 0 when there is none.
        double typicalSeconds() const;
        bool operator==(const NameState&) const = default;
    };

    explicit FocusSchedule(const WallClock& clock) : m_clock(&clock) {}

    // The wall clock's date.
    QDate today() const;

    // An answer to `name` on `day`: its time in seconds, or nothing for a miss.
    void recordAnswer(const QString& name, std::optional<double> seconds, QDate day);
    void recordAnswer(const QString& name, std::optional<double> seconds)
    {
        recordAnswer(name, seconds, today());
    }
    static bool isQuick(std::optional<double> seconds)
    {
        return seconds && *seconds <= QuickAnswerSeconds;
    }

    bool isEmpty() const { return m_names.isEmpty(); }
    // The names met so far, in text order, and the state of one (null when unmet).
    QStringList metNames() const { return m_names.keys(); }
    const NameState* state(const QString& name) const;
    int box(const QString& name) const;  // 0 for a name not met
    bool isDue(const QString& name, QDate day) const;
    // The names due on `day`: the lowest box first, then the longest overdue,
    // then in text order.
    QStringList dueNames(QDate day) const;
    QStringList dueToday() const { return dueNames(today()); }
    // How many names sit in boxes 1..BoxCount (index 0 is box 1).
    std::array<int, BoxCount> boxCounts() const;

    // The `count` names of a Focus game, drawn from `namesInPlay` (the names
    // of the buttons in play): the due names, lowest box first; then the met
    // names that are slow, slowest first; then names not met yet, in random
    // order; then the other met names, slowest first. Each name once while
    // names last, then again from the top; never the same name twice in a
    // row, nor `previous` (the last name asked before) first. Ties are broken
    // by draws from `random`, one per name in play.
    QStringList drawGame(const QStringList& namesInPlay, RandomSource& random, int count = GameNames,
                         const QString& previous = QString()) const;

    // {"<name>": {"box": 2, "due": "2026-03-09", "recent": [1.5, 10]}, ...}
    QJsonObject toJson() const;
    // Entries that are not names of the keyboard or not well formed are left out.
    static FocusSchedule fromJson(const QJsonObject& json, const WallClock& clock);

    bool operator==(const FocusSchedule& other) const { return m_names == other.m_names; }

private:
    const WallClock* m_clock;
    QMap<QString, NameState> m_names;
};
