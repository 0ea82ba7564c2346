#pragma once

// Stops a test that runs away, before it fills the machine's memory or waits
// for the CTest timeout: past a resident size or a time, it says what it was
// doing and aborts the test program.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Built with the address sanitizer: freed memory waits in its quarantine, so
// what a process has let go is still resident.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitized = true;
#else
inline constexpr bool AddressSanitized = false;
#endif
#else
inline constexpr bool AddressSanitized = false;
#endif

class ResourceGuard
{
public:
    ResourceGuard(const char* what, long maxResidentMiB, int maxSeconds)
        : m_what(what), m_maxKiB(maxResidentMiB * 1024), m_maxSeconds(maxSeconds),
          m_thread([this] { watch(); })
    {
    }

    ~ResourceGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    ResourceGuard(const ResourceGuard&) = delete;
    ResourceGuard& operator=(const ResourceGuard&) = delete;

    static long residentKiB() { return statusKiB("VmRSS:"); }
    static long peakResidentKiB() { return statusKiB("VmHWM:"); }

private:
    static long statusKiB(const char* field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }

    void watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_maxSeconds);
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::milliseconds(20));
            if (m_done)
                return;
            const long resident = residentKiB();
            if (resident > m_maxKiB)
                qFatal("%s: resident memory reached %ld MiB", m_what.c_str(), resident / 1024);
            if (std::chrono::steady_clock::now() > deadline)
                qFatal("%s: not done within %d s", m_what.c_str(), m_maxSeconds);
        }
    }

    std::string m_what;
    long m_maxKiB;
    int m_maxSeconds;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};
