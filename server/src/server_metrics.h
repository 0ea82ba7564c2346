#pragma once

// What the server counts for its operators, and whether its store answers:
// the text of GET /metrics (Prometheus's text format) and of GET /healthz.
// Thread-safe: the I/O thread counts requests, the checker the records it
// refuses, the writer what it stores and whether the store answered, the
// publisher how long the tables took to build.

#include <QString>

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ServerMetrics
{
public:
    using Clock = std::chrono::steady_clock;

    // The uploads at each stage, taken when the text is made.
    struct Depths
    {
        qint64 waitingForChecker = 0;
        qint64 waitingForWriter = 0;
        qint64 waitingForPublisher = 0;
        qint64 inHand = 0;  // from submitted until answered
    };

    // A request answered with `status`; `route` is one of the server's
    // paths or "other".
    void countRequest(std::string_view route, int status);
    // An upload's answer: "completed", "malformed", "busy", "store_failed",
    // "rate_limited", "too_large", "unsupported_type".
    void countUpload(std::string_view result);
    // Records of uploads: "stored", "known", "no_score", or "rejected" with
    // the kind of check that refused them.
    void countRecords(std::string_view outcome, qint64 count, std::string_view reason = {});
    void observeRebuild(Clock::duration took);

    // The store answered, or did not (`why` for the log only).
    void storeAnswered(Clock::time_point when = Clock::now());
    void storeFailed(const QString& why, Clock::time_point when = Clock::now());

    // Whether the store answered last time and within `staleAfter`; the
    // text says so, without the store's own error.
    std::pair<bool, std::string> health(Clock::duration staleAfter, Clock::time_point now = Clock::now()) const;
    std::string text(const Depths& depths) const;

    // The upper bounds of the rebuild histogram's buckets, in seconds.
    static constexpr std::array<double, 9> RebuildBuckets{0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1, 5, 30};

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, int>, qint64> m_requests;
    std::map<std::string, qint64> m_uploads;
    std::map<std::pair<std::string, std::string>, qint64> m_records;
    std::array<qint64, RebuildBuckets.size()> m_rebuildBuckets{};
    qint64 m_rebuilds = 0;
    double m_rebuildSeconds = 0;
    std::optional<Clock::time_point> m_storeAnswered;
    bool m_storeFailing = false;
};
