#pragma once

// Lets a program that runs the server on one of its own threads learn the
// port it listens on and stop it. Thread-safe.

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>

class ServerControl
{
public:
    // Blocks until the server listens (its port) or has ended without
    // listening (0).
    quint16 waitUntilListening();
    // Stops the server as SIGTERM does: open requests are dropped, RunServer
    // returns 0. Harmless before the server listens and after it ended.
    void stop();
    // Blocks until the server has no upload queued or in hand and has handled
    // what it had to do about the answers so far, so that a request's work is
    // done before the next request (fuzzing wants that). Returns at once
    // when the server does not listen. Not from the server's own threads.
    void settle();

private:
    // The running server's side of it.
    friend class ControlLink;
    void listening(quint16 port, std::function<void()> stopper, std::function<void()> settler);
    void ended();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    enum class State { Starting, Listening, Ended } m_state = State::Starting;
    quint16 m_port = 0;
    bool m_stopWanted = false;
    std::function<void()> m_stopper;  // set while the server listens
    std::function<void()> m_settler;  // likewise
};
