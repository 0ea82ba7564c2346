#pragma once

// The settings the server runs with: address, limits and time limits.

#include "http/server_traits.h"
#include "server_options.h"

// Requests of one connection the server holds in hand at once.
inline constexpr std::size_t MaxPipelinedRequests = 32;

// The settings of `options`, with requests going to `handler`. `bound`
// learns the address the server listens on (port 0 picks one). The number of
// connections is kept within the limit on open files, and the log says so
// when that is fewer than asked for.
// For quintara_http::Traits and quintara_http::TlsTraits.
template <typename Traits>
restinio::server_settings_t<Traits> ServerSettings(const ServerOptions& options, quintara_http::Handler handler,
                                                   restinio::asio_ns::ip::tcp::endpoint* bound);
