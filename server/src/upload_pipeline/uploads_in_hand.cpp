#include "upload_pipeline/uploads_in_hand.h"

UploadsInHand::UploadsInHand(int maxUploads, qsizetype maxWaitingBytes)
    : m_maxUploads(maxUploads)
    , m_maxWaitingBytes(maxWaitingBytes)
{
}

bool UploadsInHand::take(qsizetype bodyBytes)
{
    std::lock_guard lock(m_mutex);
    if (m_closed || m_unanswered >= m_maxUploads
        || (m_waiting > 0 && m_waitingBytes + bodyBytes > m_maxWaitingBytes))
        return false;
    ++m_unanswered;
    ++m_waiting;
    m_waitingBytes += bodyBytes;
    return true;
}

void UploadsInHand::giveBack(qsizetype bodyBytes)
{
    checkingStarted(bodyBytes);
    answered(1);
}

void UploadsInHand::checkingStarted(qsizetype bodyBytes)
{
    std::lock_guard lock(m_mutex);
    --m_waiting;
    m_waitingBytes -= bodyBytes;
}

void UploadsInHand::answered(int count)
{
    std::lock_guard lock(m_mutex);
    m_unanswered -= count;
    if (m_unanswered == 0)
        m_idle.notify_all();
}

void UploadsInHand::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_idle.notify_all();
}

void UploadsInHand::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_closed || m_unanswered == 0; });
}

bool UploadsInHand::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, limit, [this] { return m_closed || m_unanswered == 0; });
}

int UploadsInHand::inHand()
{
    std::lock_guard lock(m_mutex);
    return m_unanswered;
}
