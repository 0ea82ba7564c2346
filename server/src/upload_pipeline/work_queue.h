#pragma once

// A queue of work between two threads. Producers push; the consumer takes
// items one at a time or all at once, waiting while there are none. Closing
// lets the consumer take what was pushed before and then tells it the work
// has ended, so a stage can hand on everything it was given before it ends.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

template <typename T>
class WorkQueue
{
public:
    // Adds `item` at the end and wakes the consumer. A closed queue takes
    // nothing: false, and `item` is left as it was.
    bool push(T&& item)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_closed)
                return false;
            m_items.push_back(std::move(item));
        }
        m_ready.notify_one();
        return true;
    }

    // No more pushes; what the queue holds can still be taken.
    void close()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_ready.notify_all();
    }

    // The first item, waiting for one; nothing once the queue is closed and empty.
    std::optional<T> pop()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_closed || !m_items.empty(); });
        if (m_items.empty())
            return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

    // Every item, in order, waiting for at least one; nothing once the queue
    // is closed and empty.
    std::optional<std::deque<T>> takeAll()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_closed || !m_items.empty(); });
        return takeAllLocked();
    }

    // As takeAll(), but an empty list when `deadline` passes with no item.
    template <typename Clock, typename Duration>
    std::optional<std::deque<T>> takeAllUntil(const std::chrono::time_point<Clock, Duration>& deadline)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait_until(lock, deadline, [this] { return m_closed || !m_items.empty(); });
        return takeAllLocked();
    }

    qsizetype size() const
    {
        std::lock_guard lock(m_mutex);
        return qsizetype(m_items.size());
    }

private:
    std::optional<std::deque<T>> takeAllLocked()
    {
        if (m_closed && m_items.empty())
            return std::nullopt;
        std::deque<T> items;
        items.swap(m_items);
        return items;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<T> m_items;
    bool m_closed = false;
};
