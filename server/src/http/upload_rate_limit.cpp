#include "http/upload_rate_limit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>

UploadRateLimit::UploadRateLimit(int perMinute, int burst)
    : m_perSecond(std::max(0, perMinute) / 60.0)
    , m_burst(std::max(1, burst))
{
}

double UploadRateLimit::tokensAt(const Bucket& bucket, Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    return std::min(m_burst, bucket.tokens + std::max(0.0, seconds) * m_perSecond);
}

int UploadRateLimit::take(const std::string& client, Clock::time_point now)
{
    if (!limits())
        return 0;
    if (now >= m_nextSweep) {
        forgetFull(now);
        m_nextSweep = now + std::chrono::seconds(60);
    }
    auto [it, fresh] = m_buckets.try_emplace(client, Bucket{m_burst, now});
    Bucket& bucket = it->second;
    bucket.tokens = fresh ? m_burst : tokensAt(bucket, now);
    bucket.filled = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    return std::max(1, int(std::ceil((1 - bucket.tokens) / m_perSecond)));
}

void UploadRateLimit::forgetFull(Clock::time_point now)
{
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        if (tokensAt(it->second, now) >= m_burst)
            it = m_buckets.erase(it);
        else
            ++it;
    }
}

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> CanonicalAddress(std::string_view text)
{
    text = trimmed(text);
    if (text.size() > 2 && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        text = text.substr(1, close - 1);  // what follows is a port
    } else if (std::count(text.begin(), text.end(), ':') == 1) {
        text = text.substr(0, text.find(':'));  // IPv4 with a port
    }
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    const std::string plain(text);
    char out[INET6_ADDRSTRLEN] = {};
    in_addr v4{};
    if (::inet_pton(AF_INET, plain.c_str(), &v4) == 1)
        return std::string(::inet_ntop(AF_INET, &v4, out, sizeof out));
    in6_addr v6{};
    if (::inet_pton(AF_INET6, plain.c_str(), &v6) != 1)
        return std::nullopt;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        std::memcpy(&v4, v6.s6_addr + 12, 4);
        return std::string(::inet_ntop(AF_INET, &v4, out, sizeof out));
    }
    return std::string(::inet_ntop(AF_INET6, &v6, out, sizeof out));
}

std::string UploadClient(std::string_view remote, std::string_view forwardedFor, std::string_view trustedProxy)
{
    std::string client = CanonicalAddress(remote).value_or(std::string(remote));
    if (!trustedProxy.empty() && CanonicalAddress(trustedProxy) == client && !forwardedFor.empty()) {
        const size_t comma = forwardedFor.rfind(',');
        const std::string_view last = comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
        if (std::optional<std::string> forwarded = CanonicalAddress(last))
            client = *forwarded;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, client.c_str(), &v6) == 1) {
        std::memset(v6.s6_addr + 8, 0, 8);
        char out[INET6_ADDRSTRLEN] = {};
        client = std::string(::inet_ntop(AF_INET6, &v6, out, sizeof out)) + "/64";
    }
    return client;
}
