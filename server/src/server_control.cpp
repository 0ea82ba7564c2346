#include "server_control.h"

quint16 ServerControl::waitUntilListening()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state != State::Starting; });
    return m_state == State::Listening ? m_port : 0;
}

void ServerControl::stop()
{
    std::lock_guard lock(m_mutex);
    m_stopWanted = true;
    if (m_stopper)
        m_stopper();
}

void ServerControl::settle()
{
    // Holding the lock keeps the server from ending meanwhile.
    std::lock_guard lock(m_mutex);
    if (m_settler)
        m_settler();
}

void ServerControl::listening(quint16 port, std::function<void()> stopper, std::function<void()> settler)
{
    std::lock_guard lock(m_mutex);
    m_state = State::Listening;
    m_port = port;
    m_stopper = std::move(stopper);
    m_settler = std::move(settler);
    if (m_stopWanted)
        m_stopper();
    m_changed.notify_all();
}

void ServerControl::ended()
{
    std::lock_guard lock(m_mutex);
    m_state = State::Ended;
    m_stopper = nullptr;
    m_settler = nullptr;
    m_changed.notify_all();
}
