#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <optional>

// Notes played together, as one button press sends them: every note-on of
// one MIDI channel that arrives within the gathering window after the first.
struct Gesture {
    int channel = 0;     // 0..15
    qint64 arrival = 0;  // answer-clock reading of the first note
    QList<int> notes;    // note numbers in the order they arrived
};

// Gathers note-ons into gestures, one open gesture per channel. The first
// note-on of a channel opens a gesture that ends `window` clock counts
// later; note-offs play no part, so a note held down or never released
// never keeps a gesture open nor holds back the next one.
class GestureGatherer
{
public:
    static constexpr int ChannelCount = 16;

    explicit GestureGatherer(qint64 window = 0) : m_window(window) {}

    void setWindow(qint64 window) { m_window = window; }
    qint64 window() const { return m_window; }

    void noteOn(int channel, int note, qint64 arrival);
    // The gestures whose window has ended by `now`, oldest first.
    QList<Gesture> takeEnded(qint64 now);
    // When the next open gesture ends; nothing while none is open.
    std::optional<qint64> nextEnd() const;
    // Forgets every gesture, ended or open.
    void clear();

private:
    bool endsBy(const Gesture& gesture, qint64 time) const;

    qint64 m_window;
    std::array<std::optional<Gesture>, ChannelCount> m_open;
    QList<Gesture> m_ended;
};
