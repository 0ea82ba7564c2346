#include "http/server_settings.h"

#include "http_server.h"

#include <QDebug>

#include <algorithm>
#include <chrono>

#include <sys/resource.h>

int ConnectionsWithinFileLimit(int wanted)
{
    // Besides its connections the server holds the listening socket, the
    // store's files, its log and what Qt and the resolver open.
    constexpr rlim_t Reserve = 64;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    const rlim_t needed = rlim_t(wanted) + Reserve;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed)
        return wanted;
    return int(std::max(limit.rlim_cur, Reserve + 1) - Reserve);
}

template <typename Traits>
restinio::server_settings_t<Traits> ServerSettings(const ServerOptions& options, quintara_http::Handler handler,
                                                   restinio::asio_ns::ip::tcp::endpoint* bound)
{
    // Connections past the limit wait in the listen queue, so the limit has
    // to be well above the idle or slow clients a server meets, and the
    // process must be allowed that many open sockets.
    const int connections = ConnectionsWithinFileLimit(options.maxConnections);
    if (connections < options.maxConnections)
        qWarning().noquote() << QStringLiteral("the limit on open files allows %1 connections, not %2")
                                    .arg(connections)
                                    .arg(options.maxConnections);

    using namespace std::chrono;
    restinio::server_settings_t<Traits> settings;
    settings.address(options.host.toStdString())
        .port(options.port)
        .request_handler(std::move(handler))
        .read_next_http_message_timelimit(seconds(options.readSeconds))
        .write_http_response_timelimit(seconds(60))
        .handle_request_timeout(seconds(120))
        // Requests of one connection held at once, the rest left unread
        // until answers go out (every request is answered, however many
        // come in one go): 32 is the deepest pipeline a browser was made to
        // send (Firefox's old limit); the game's Qt client sends at most 3.
        .max_pipelined_requests(MaxPipelinedRequests)
        // An upload of 50 records is about 100 KB: a few reads rather than
        // RESTinio's default of one per 4 KB (the buffer is per connection).
        .buffer_size(32 * 1024)
        .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                      .max_url_size(8192)
                                      .max_field_name_size(1024)
                                      .max_field_value_size(8192)
                                      .max_field_count(100)
                                      .max_body_size(options.maxUploadBytes))
        .acceptor_post_bind_hook([bound](restinio::asio_ns::ip::tcp::acceptor& acceptor) {
            *bound = acceptor.local_endpoint();
        });
    settings.max_parallel_connections(std::size_t(connections));
    return settings;
}

template restinio::server_settings_t<quintara_http::Traits>
ServerSettings<quintara_http::Traits>(const ServerOptions&, quintara_http::Handler, restinio::asio_ns::ip::tcp::endpoint*);
template restinio::server_settings_t<quintara_http::TlsTraits>
ServerSettings<quintara_http::TlsTraits>(const ServerOptions&, quintara_http::Handler,
                                         restinio::asio_ns::ip::tcp::endpoint*);
