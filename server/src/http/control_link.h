#pragma once

// Ties one run of the server to the ServerControl it was given, if any: once
// the server listens the control gets its port and ways to stop and settle
// it; whatever way the run ends, the control learns it.

#include "http/server_traits.h"

#include <QtGlobal>

class ScoreService;
class ServerControl;
class ServerStop;

class ControlLink
{
public:
    explicit ControlLink(ServerControl* control);
    ~ControlLink();
    ControlLink(const ControlLink&) = delete;
    ControlLink& operator=(const ControlLink&) = delete;

    // The server listens on `port`; `stop`, `io` and `service` outlive ended().
    void listening(quint16 port, ServerStop& stop, restinio::asio_ns::io_context& io, ScoreService& service);
    // The server serves no more; the control lets go of what listening() gave it.
    void ended();

private:
    ServerControl* m_control;
};
