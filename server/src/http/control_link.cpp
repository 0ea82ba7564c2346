#include "http/control_link.h"

#include "http/server_stop.h"
#include "score_service.h"
#include "server_control.h"

#include <chrono>
#include <future>
#include <memory>

namespace {

// Waits until the service has answered every upload it has in hand and the
// I/O thread has run what those answers posted to it.
void settle(restinio::asio_ns::io_context& io, ScoreService& service)
{
    service.waitUntilIdle();
    // The answers the publisher posted so far run before this.
    auto handled = std::make_shared<std::promise<void>>();
    std::future<void> done = handled->get_future();
    restinio::asio_ns::post(io, [handled] { handled->set_value(); });
    done.wait_for(std::chrono::seconds(30));
}

} // namespace

ControlLink::ControlLink(ServerControl* control)
    : m_control(control)
{
}

ControlLink::~ControlLink()
{
    ended();
}

void ControlLink::listening(quint16 port, ServerStop& stop, restinio::asio_ns::io_context& io,
                            ScoreService& service)
{
    if (!m_control)
        return;
    m_control->listening(
        port, [&stop] { stop.post(); }, [&io, &service] { settle(io, service); });
}

void ControlLink::ended()
{
    if (m_control)
        m_control->ended();
}
