#include "midi/gesture_gatherer.h"

#include <algorithm>

bool GestureGatherer::endsBy(const Gesture& gesture, qint64 time) const
{
    return time - gesture.arrival >= m_window;
}

void GestureGatherer::noteOn(int channel, int note, qint64 arrival)
{
    if (channel < 0 || channel >= ChannelCount)
        return;
    std::optional<Gesture>& open = m_open[channel];
    if (open && endsBy(*open, arrival)) {
        m_ended.append(std::move(*open));
        open.reset();
    }
    if (!open)
        open = Gesture{channel, arrival, {}};
    open->notes.append(note);
}

QList<Gesture> GestureGatherer::takeEnded(qint64 now)
{
    for (std::optional<Gesture>& open : m_open) {
        if (open && endsBy(*open, now)) {
            m_ended.append(std::move(*open));
            open.reset();
        }
    }
    QList<Gesture> ended;
    ended.swap(m_ended);
    std::stable_sort(ended.begin(), ended.end(),
                     [](const Gesture& a, const Gesture& b) { return a.arrival < b.arrival; });
    return ended;
}

std::optional<qint64> GestureGatherer::nextEnd() const
{
    // Gestures already ended (a later note on their channel closed them) are due at once.
    std::optional<qint64> next;
    const auto consider = [&](const Gesture& gesture) {
        const qint64 end = gesture.arrival + m_window;
        if (!next || end < *next)
            next = end;
    };
    for (const Gesture& gesture : m_ended)
        consider(gesture);
    for (const std::optional<Gesture>& open : m_open) {
        if (open)
            consider(*open);
    }
    return next;
}

void GestureGatherer::clear()
{
    for (std::optional<Gesture>& open : m_open)
        open.reset();
    m_ended.clear();
}
