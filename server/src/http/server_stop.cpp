#include "http/server_stop.h"

#include <QDebug>

#include <csignal>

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
    m_close();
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
