#pragma once

// The RESTinio types of the server: one I/O thread, a limit on connections,
// and a method table of our own whose parser marks a request with a body
// over the limit instead of dropping its connection without a word.

// Before RESTinio: Boost.Asio's awaitable.hpp uses std::exchange without it.
#include <utility>

#include <restinio/all.hpp>

#include <climits>
#include <functional>

namespace quintara_http {

// The name of the request field that marks a request whose declared body is
// larger than the limit; set by the parser, never taken from the client.
constexpr char BodyTooLargeField[] = "Quintara-Body-Too-Large";

// Our own method table type, so the parser settings below can be ours.
class Methods : public restinio::default_http_methods_t
{
};

} // namespace quintara_http

namespace restinio::impl {

// RESTinio drops a connection whose declared body is over the limit without a
// word. Here such a request skips its body, is marked, and is answered with
// 413 and a closed connection.
template <>
inline http_parser_settings create_parser_settings<quintara_http::Methods>() noexcept
{
    http_parser_settings settings = create_parser_settings<restinio::default_http_methods_t>();
    settings.on_headers_complete = [](http_parser* parser) -> int {
        auto* context = reinterpret_cast<http_parser_ctx_t*>(parser->data);
        context->m_header.remove_all_of(quintara_http::BodyTooLargeField);
        if (ULLONG_MAX != parser->content_length
            && parser->content_length > context->m_limits.max_body_size()) {
            context->m_leading_headers_completed = true;
            context->m_header.set_field(quintara_http::BodyTooLargeField, "1");
            parser->flags |= F_CONNECTION_CLOSE;
            return 1;  // no body follows for the parser
        }
        return restinio_headers_complete_cb(parser);
    };
    return settings;
}

} // namespace restinio::impl

namespace quintara_http {

using Handler = std::function<restinio::request_handling_status_t(restinio::request_handle_t)>;

struct Traits : restinio::traits_t<restinio::asio_timer_manager_t, restinio::null_logger_t, Handler,
                                   restinio::noop_strand_t>
{
    using http_methods_mapper_t = Methods;
    static constexpr bool use_connection_count_limiter = true;
};

using Server = restinio::http_server_t<Traits>;

} // namespace quintara_http
