#pragma once

// How the server stops: SIGINT, SIGTERM or a controller ask it to; it closes
// its connections and then its I/O loop ends.

#include "http/server_traits.h"

#include <functional>
#include <optional>

class ServerStop
{
public:
    // `server` is a quintara_http::Server or TlsServer.
    template <typename Server>
    ServerStop(restinio::asio_ns::io_context& io, Server& server)
        : m_io(io)
        , m_close([this, &server] {
            server.close_async([this] { m_io.stop(); }, [this](std::exception_ptr) { m_io.stop(); });
        })
    {
    }
    ServerStop(const ServerStop&) = delete;
    ServerStop& operator=(const ServerStop&) = delete;

    // SIGINT and SIGTERM stop the server.
    void onSignals();
    // Stops the server: open requests are dropped. I/O thread only; once is enough.
    void stop();
    // stop(), from any thread.
    void post();
    // Ends the I/O loop of a server that never listened.
    void endWithoutServing();

private:
    restinio::asio_ns::io_context& m_io;
    std::function<void()> m_close;  // closes the server, then ends the I/O loop
    std::optional<restinio::asio_ns::signal_set> m_signals;
    bool m_stopping = false;
};
