#pragma once

#include "drill/seams.h"

#include <QList>

// Seams the tests drive by hand.

class ScriptedAnswerClock final : public AnswerClock
{
public:
    qint64 reading() const override { return now; }
    qint64 frequency() const override { return 1000; } // counts are milliseconds
    void advanceSeconds(double seconds) { now += static_cast<qint64>(seconds * 1000 + 0.5); }
    qint64 now = 1'000'000;
};

// Gives the scripted numbers in order, then a fixed-seed sequence, so draws
// that must differ (the answer choices) always can.
class ScriptedRandomSource final : public RandomSource
{
public:
    float next() override
    {
        if (!queue.isEmpty())
            return queue.takeFirst();
        return fallbackSource.next();
    }
    // The draw that makes `index * 119`-scaling land on button `index`.
    static float forButton(int index) { return static_cast<float>(index) / 119.0f; }
    void pushButton(int index) { queue.append(forButton(index)); }
    QList<float> queue;
    SeededRandomSource fallbackSource{12345};
};

class ScriptedWallClock final : public WallClock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2026, 3, 7), QTime(14, 5, 9)};
};
