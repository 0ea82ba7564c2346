#pragma once

// The HTTP side of quintara-server: RESTinio on one I/O thread. Its parts
// are in http/: the routes, the settings, how it stops, and the link to a
// ServerControl.

#include "server_control.h"
#include "server_options.h"

// Runs the server until it is stopped. Prints one line
// "quintara-server listening on http://HOST:PORT" (https with TLS) to stdout once it accepts
// connections. Without a `control`, SIGINT and SIGTERM stop it; with one,
// signals are left to the program and control->stop() stops it. Returns the
// process exit code.
int RunServer(const ServerOptions& options, ServerControl* control = nullptr);

// How many connections the server can hold open with the process's limit on
// open files, after raising the soft limit towards the hard one as far as
// `wanted` connections need. Less than `wanted` only when the hard limit is
// lower.
int ConnectionsWithinFileLimit(int wanted);
