#include "server_metrics.h"

#include <QDebug>

#include <cstdio>

void ServerMetrics::countRequest(std::string_view route, int status)
{
    std::lock_guard lock(m_mutex);
    ++m_requests[{std::string(route), status}];
}

void ServerMetrics::countUpload(std::string_view result)
{
    std::lock_guard lock(m_mutex);
    ++m_uploads[std::string(result)];
}

void ServerMetrics::countRecords(std::string_view outcome, qint64 count, std::string_view reason)
{
    if (count <= 0)
        return;
    std::lock_guard lock(m_mutex);
    m_records[{std::string(outcome), std::string(reason)}] += count;
}

void ServerMetrics::observeRebuild(Clock::duration took)
{
    const double seconds = std::chrono::duration<double>(took).count();
    std::lock_guard lock(m_mutex);
    ++m_rebuilds;
    m_rebuildSeconds += seconds;
    for (size_t i = 0; i < RebuildBuckets.size(); ++i) {
        if (seconds <= RebuildBuckets[i])
            ++m_rebuildBuckets[i];
    }
}

void ServerMetrics::storeAnswered(Clock::time_point when)
{
    std::lock_guard lock(m_mutex);
    m_storeAnswered = when;
    m_storeFailing = false;
}

void ServerMetrics::storeFailed(const QString& why, Clock::time_point)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_storeFailing)
            return;  // said once, until it answers again
        m_storeFailing = true;
    }
    qWarning().noquote() << "the store does not answer:" << why;
}

std::pair<bool, std::string> ServerMetrics::health(Clock::duration staleAfter, Clock::time_point now) const
{
    std::lock_guard lock(m_mutex);
    if (m_storeFailing)
        return {false, "store not reachable\n"};
    if (!m_storeAnswered || now - *m_storeAnswered > staleAfter)
        return {false, "store not heard from\n"};
    return {true, "ok\n"};
}

namespace {

void appendf(std::string& out, const char* format, auto... values)
{
    char line[512];
    const int n = std::snprintf(line, sizeof line, format, values...);
    if (n > 0)
        out.append(line, size_t(std::min<int>(n, int(sizeof line) - 1)));
}

void header(std::string& out, const char* name, const char* type, const char* help)
{
    appendf(out, "# HELP %s %s\n# TYPE %s %s\n", name, help, name, type);
}

} // namespace

std::string ServerMetrics::text(const Depths& depths) const
{
    std::lock_guard lock(m_mutex);
    std::string out;
    out.reserve(4096);
    // Labels are the server's own words (routes, outcomes, kinds), never a
    // client's text, so they need no escaping.
    header(out, "quintara_http_requests_total", "counter", "HTTP requests answered, by route and status.");
    for (const auto& [key, count] : m_requests)
        appendf(out, "quintara_http_requests_total{route=\"%s\",status=\"%d\"} %lld\n", key.first.c_str(), key.second,
                static_cast<long long>(count));
    header(out, "quintara_uploads_total", "counter", "Uploads answered, by result.");
    for (const auto& [result, count] : m_uploads)
        appendf(out, "quintara_uploads_total{result=\"%s\"} %lld\n", result.c_str(), static_cast<long long>(count));
    header(out, "quintara_upload_records_total", "counter",
           "Records of completed uploads by outcome; rejected ones by the kind of check that refused them.");
    for (const auto& [key, count] : m_records) {
        if (key.second.empty())
            appendf(out, "quintara_upload_records_total{outcome=\"%s\"} %lld\n", key.first.c_str(),
                    static_cast<long long>(count));
        else
            appendf(out, "quintara_upload_records_total{outcome=\"%s\",reason=\"%s\"} %lld\n", key.first.c_str(),
                    key.second.c_str(), static_cast<long long>(count));
    }
    header(out, "quintara_queue_depth", "gauge", "Uploads waiting for each stage of the upload pipeline.");
    appendf(out, "quintara_queue_depth{queue=\"checker\"} %lld\n", static_cast<long long>(depths.waitingForChecker));
    appendf(out, "quintara_queue_depth{queue=\"writer\"} %lld\n", static_cast<long long>(depths.waitingForWriter));
    appendf(out, "quintara_queue_depth{queue=\"publisher\"} %lld\n", static_cast<long long>(depths.waitingForPublisher));
    header(out, "quintara_uploads_in_hand", "gauge", "Uploads taken and not yet answered.");
    appendf(out, "quintara_uploads_in_hand %lld\n", static_cast<long long>(depths.inHand));
    header(out, "quintara_table_rebuild_seconds", "histogram", "Time to build the changed tables and publish them.");
    for (size_t i = 0; i < RebuildBuckets.size(); ++i)
        appendf(out, "quintara_table_rebuild_seconds_bucket{le=\"%g\"} %lld\n", RebuildBuckets[i],
                static_cast<long long>(m_rebuildBuckets[i]));
    appendf(out, "quintara_table_rebuild_seconds_bucket{le=\"+Inf\"} %lld\n", static_cast<long long>(m_rebuilds));
    appendf(out, "quintara_table_rebuild_seconds_sum %.6f\n", m_rebuildSeconds);
    appendf(out, "quintara_table_rebuild_seconds_count %lld\n", static_cast<long long>(m_rebuilds));
    header(out, "quintara_store_up", "gauge", "1 when the store answered its last use, else 0.");
    appendf(out, "quintara_store_up %d\n", m_storeAnswered && !m_storeFailing ? 1 : 0);
    return out;
}
