#include "http/server_stop.h"

#include <QDebug>

#include <csignal>

ServerStop::ServerStop(restinio::asio_ns::io_context& io, quintara_http::Server& server)
    : m_io(io)
    , m_server(server)
{
}

void ServerStop::onSignals()
{
    m_signals.emplace(m_io, SIGINT, SIGTERM);
    m_signals->async_wait([this](const boost::system::error_code& ec, int) {
        if (!ec)
            stop();
    });
}

void ServerStop::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    qInfo().noquote() << "stopping";
    m_server.close_async([this] { m_io.stop(); }, [this](std::exception_ptr) { m_io.stop(); });
}

void ServerStop::post()
{
    restinio::asio_ns::post(m_io, [this] { stop(); });
}

void ServerStop::endWithoutServing()
{
    if (m_signals)
        m_signals->cancel();
    m_io.stop();
}
