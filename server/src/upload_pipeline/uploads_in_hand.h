#pragma once

// How many uploads the pipeline has in hand (from submitted until answered)
// and how many body bytes wait to be checked, kept within limits; and a wait
// for the moment it has none. Thread-safe.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>

class UploadsInHand
{
public:
    UploadsInHand(int maxUploads, qsizetype maxWaitingBytes);

    // Takes an upload of `bodyBytes` into hand when it fits: below the count
    // limit, and its body within the byte limit unless no body waits. False
    // once closed.
    bool take(qsizetype bodyBytes);
    // An upload taken and then not queued after all; it is not answered.
    void giveBack(qsizetype bodyBytes);
    // The checker has taken a body off the queue.
    void checkingStarted(qsizetype bodyBytes);
    // `count` uploads were handed to their answer.
    void answered(int count);

    // Uploads taken and not yet answered.
    int inHand();

    // Takes no more uploads and lets every waitUntilIdle() return.
    void close();
    // Blocks until no upload is in hand, or until closed.
    void waitUntilIdle();
    // As waitUntilIdle(), for at most `limit`; whether it is idle (or closed).
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    const int m_maxUploads;
    const qsizetype m_maxWaitingBytes;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_unanswered = 0;
    int m_waiting = 0;  // bodies not yet taken by the checker
    qsizetype m_waitingBytes = 0;
    bool m_closed = false;
};
