#pragma once

// The HTTP side of quintara-server: RESTinio on one I/O thread.

#include "server_options.h"

// Runs the server until SIGINT or SIGTERM. Prints one line
// "quintara-server listening on http://HOST:PORT" to stdout once it accepts
// connections. Returns the process exit code.
int RunServer(const ServerOptions& options);
