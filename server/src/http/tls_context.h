#pragma once

// The TLS side of HTTPS: the server's certificate chain and key, loaded and
// checked against each other before the server opens its store.

#include "http/server_traits.h"

#include <QString>

#include <optional>

// TLS 1.2 and later with `certFile` (PEM: the certificate, then its chain)
// and `keyFile` (PEM, no pass phrase). Empty, with `error` saying which file
// and why, when either cannot be read or they do not belong together.
std::optional<restinio::asio_ns::ssl::context> LoadTlsContext(const QString& certFile, const QString& keyFile,
                                                              QString* error);
