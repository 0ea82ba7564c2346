#pragma once

// How the server stops: SIGINT, SIGTERM or a controller ask it to; it closes
// its connections and then its I/O loop ends.

#include "http/server_traits.h"

#include <optional>

class ServerStop
{
public:
    ServerStop(restinio::asio_ns::io_context& io, quintara_http::Server& server);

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
    quintara_http::Server& m_server;
    std::optional<restinio::asio_ns::signal_set> m_signals;
    bool m_stopping = false;
};
