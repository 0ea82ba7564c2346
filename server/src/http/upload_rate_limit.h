#pragma once

// How often one client may upload: a token bucket per client, which holds
// at most `burst` uploads and fills at `perMinute`. Each upload takes one;
// one that finds none is told how long to wait. Clients whose bucket is
// full again are forgotten, so the memory follows the clients of the last
// minutes. I/O thread only.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class UploadRateLimit
{
public:
    using Clock = std::chrono::steady_clock;

    // `perMinute` 0: no limit.
    UploadRateLimit(int perMinute, int burst);

    bool limits() const { return m_perSecond > 0; }
    // 0 when `client` may upload now (the upload is counted), else the
    // whole seconds until it may.
    int take(const std::string& client, Clock::time_point now);
    // Clients with a bucket that is not full.
    size_t clientsKept() const { return m_buckets.size(); }

private:
    struct Bucket
    {
        double tokens = 0;
        Clock::time_point filled;  // when `tokens` was worked out
    };

    double tokensAt(const Bucket& bucket, Clock::time_point now) const;
    // Forgets the clients whose bucket is full again.
    void forgetFull(Clock::time_point now);

    const double m_perSecond;
    const double m_burst;
    std::unordered_map<std::string, Bucket> m_buckets;
    Clock::time_point m_nextSweep;
};

// The text of an IP address as the server compares them (an IPv4 address
// inside IPv6 as IPv4), or nothing when `text` is not one. "[v6]", and a
// port after either, are taken off.
std::optional<std::string> CanonicalAddress(std::string_view text);

// Who an upload counts for. The connection's address, or, when the
// connection comes from `trustedProxy` (empty: none), the last address of
// its X-Forwarded-For field, which that proxy added. An IPv6 client counts
// by its /64 network, the block one subscriber is given.
std::string UploadClient(std::string_view remote, std::string_view forwardedFor, std::string_view trustedProxy);
