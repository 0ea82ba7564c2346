#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

#include <random>

// Seams of the game engine: each has a real implementation here and a
// scripted one in the tests.

// The answer clock: a monotonic counter and its counts per second.
class AnswerClock
{
public:
    virtual ~AnswerClock() = default;
    virtual qint64 reading() const = 0;
    virtual qint64 frequency() const = 0;
};

class MonotonicAnswerClock final : public AnswerClock
{
public:
    MonotonicAnswerClock() { m_timer.start(); }
    qint64 reading() const override { return m_timer.nsecsElapsed(); }
    qint64 frequency() const override { return 1'000'000'000; }

private:
    QElapsedTimer m_timer;
};

// Single-precision numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

class SeededRandomSource final : public RandomSource
{
public:
    // Seeded once from the clock when the window starts.
    SeededRandomSource()
        : m_engine(static_cast<std::mt19937::result_type>(
              QDateTime::currentMSecsSinceEpoch() ^ QElapsedTimer().msecsSinceReference()))
    {
    }
    explicit SeededRandomSource(quint32 seed) : m_engine(seed) {}
    // 24 random bits give every float in [0, 1) at 2^-24 spacing, never 1.
    float next() override { return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 m_engine;
};

// Local date and time for record names and time stamps.
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};

class SystemWallClock final : public WallClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
