// An HTTP request to the score server's routes. The real server (parser,
// routes, upload reading and the SQLite store) runs on a thread of this
// process on a loopback port with a throw-away store. Each input is written
// to a fresh connection, which is then half-closed; the reply is read until
// the server closes the connection, and the server is let finish what the
// input gave it to do. A server that stops answering, answers with something
// that is not HTTP, or fails with 500 is a finding.
#include "database_url.h"
#include "http_server.h"
#include "server_options.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

namespace {

// A reply that takes longer than this after the request is complete means
// the server hangs.
constexpr int ReplyDeadlineMs = 5000;

struct Harness
{
    QTemporaryDir folder;
    ServerControl control;
    std::thread thread;
    quint16 port = 0;
};

QCoreApplication* application = nullptr;
Harness* harness = nullptr;
std::atomic<bool> stopping{false};  // the end of the run stops the server

void dropInfo(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // One log line per upload would drown the fuzzer's own output.
    if (type != QtInfoMsg && type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void stopServer()
{
    if (!harness)
        return;
    stopping = true;
    harness->control.stop();
    harness->thread.join();
    delete harness;
    harness = nullptr;
}

// Milliseconds left until `deadline`, at least 0.
int remaining(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

int connectToServer()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(harness->port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        // Ephemeral ports run short now and then at thousands of connections a second.
        if (errno != EADDRNOTAVAIL && errno != EAGAIN && errno != EINTR)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return -1;
}

// Whatever comes back is HTTP, one whole reply after another, and never a
// failure of the server itself. The last reply may be cut short only by the
// server closing the connection for a request it did not take.
void checkReplies(const std::string& replies)
{
    size_t at = 0;
    while (at < replies.size()) {
        const std::string_view rest = std::string_view(replies).substr(at);
        if (rest.substr(0, 9) != "HTTP/1.1 " || rest.size() < 12) {
            std::fprintf(stderr, "fuzz_http: not an HTTP reply at %zu: %.80s\n", at, replies.c_str() + at);
            __builtin_trap();
        }
        const int status = std::atoi(std::string(rest.substr(9, 3)).c_str());
        if (status < 200 || status >= 600 || status == 500) {
            std::fprintf(stderr, "fuzz_http: status %d: %.200s\n", status, replies.c_str() + at);
            __builtin_trap();
        }
        const size_t headerEnd = rest.find("\r\n\r\n");
        if (headerEnd == std::string_view::npos)
            __builtin_trap();  // the server writes each reply head whole
        std::string head(rest.substr(0, headerEnd));
        for (char& c : head)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const size_t field = head.find("\r\ncontent-length:");
        if (field == std::string::npos)
            __builtin_trap();  // every reply of the server says its length
        const size_t length = size_t(std::strtoull(head.c_str() + field + 17, nullptr, 10));
        at += headerEnd + 4 + length;
    }
    if (at > replies.size())
        __builtin_trap();  // a reply shorter than it said
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    application = new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(dropInfo);
    harness = new Harness;
    if (!harness->folder.isValid()) {
        std::fprintf(stderr, "fuzz_http: no temporary folder\n");
        std::abort();
    }
    ServerOptions options;
    options.host = QStringLiteral("127.0.0.1");
    options.port = 0;
    QString error;
    const std::optional<DatabaseUrl> url = DatabaseUrl::parse(
        QStringLiteral("sqlite:") + harness->folder.filePath(QStringLiteral("scores.db")), QString(), QString(), &error);
    if (!url) {
        std::fprintf(stderr, "fuzz_http: %s\n", qPrintable(error));
        std::abort();
    }
    options.database = *url;
    // Small enough that a fuzzed Content-Length meets the limit, large enough
    // for uploads of a few records.
    options.maxUploadBytes = 256 * 1024;
    options.readSeconds = 2;
    // No other process shares the store; a refresh would only add noise.
    options.refreshSeconds = 86400;
    options.maxConnections = 64;
    // Every input comes from this one address: a rate per client would
    // answer most uploads 429 and leave the upload path unfuzzed.
    options.uploadsPerMinute = 0;
    harness->thread = std::thread([options] {
        int code = -1;
        try {
            code = RunServer(options, &harness->control);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fuzz_http: the server failed: %s\n", e.what());
            std::abort();
        }
        if (code != 0 || !stopping) {
            std::fprintf(stderr, "fuzz_http: the server ended by itself with %d\n", code);
            std::abort();
        }
    });
    harness->port = harness->control.waitUntilListening();
    if (harness->port == 0) {
        std::fprintf(stderr, "fuzz_http: the server did not start\n");
        std::abort();
    }
    std::atexit(stopServer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = connectToServer();
    if (fd < 0) {
        const int error = errno;
        // waitUntilListening() returns at once now: the port, or 0 when the server has ended.
        std::fprintf(stderr, "fuzz_http: cannot connect: %s (%s)\n", std::strerror(error),
                     harness->control.waitUntilListening() ? "the server still runs" : "the server has ended");
        std::abort();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyDeadlineMs);

    // The server may close early (a broken request line, say): then the rest
    // is not sent.
    size_t sent = 0;
    while (sent < size) {
        pollfd writable{fd, POLLOUT, 0};
        if (::poll(&writable, 1, remaining(deadline)) <= 0)
            break;
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    ::shutdown(fd, SHUT_WR);

    std::string reply;
    bool closed = false;
    char buffer[65536];
    while (!closed) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, remaining(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            closed = true;  // end of stream, or reset by the server
            break;
        }
        reply.append(buffer, size_t(n));
    }
    // Close with a reset: no TIME_WAIT piles up on either side.
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);

    if (!closed) {
        std::fprintf(stderr, "fuzz_http: no end of the reply within %d ms (%zu bytes read)\n", ReplyDeadlineMs,
                     reply.size());
        __builtin_trap();
    }
    checkReplies(reply);
    // An upload whose connection is gone is still being stored: its work
    // belongs to this input, not the next.
    harness->control.settle();
    return 0;
}
