#pragma once

// The RESTinio types of the server: one I/O thread, a limit on connections,
// and a method table of our own, so that the parser and the connection can
// be ours where RESTinio falls short:
// - a request whose body is over the limit, declared or sent in chunks, is
//   marked instead of its connection being dropped without a word, and is
//   answered with 413 and a closed connection;
// - a request that asks "Expect: 100-continue" before sending its body is
//   told "100 Continue" (over HTTP; over HTTPS the client sends its body
//   after its own short wait);
// - over HTTPS, a client has as long to finish the TLS handshake as to send
//   a request, so silent connections do not pile up before it.

// Before RESTinio: Boost.Asio's awaitable.hpp uses std::exchange without it.
#include <utility>

#include <restinio/all.hpp>
#include <restinio/tls.hpp>

#include <cerrno>
#include <climits>
#include <functional>

#include <sys/socket.h>

namespace quintara_http {

// The name of the request field that marks a request whose body is larger
// than the limit; set by the parser, never taken from the client.
constexpr char BodyTooLargeField[] = "Quintara-Body-Too-Large";
// The name of the field that marks a request whose client waits for
// "100 Continue" before it sends the body; likewise the parser's alone.
constexpr char ExpectsContinueField[] = "Quintara-Expects-Continue";

// Our own method table type, so the parser settings below can be ours.
class Methods : public restinio::default_http_methods_t
{
};

} // namespace quintara_http

namespace restinio::impl {

namespace quintara_parser {

inline http_parser_ctx_t* contextOf(http_parser* parser)
{
    return reinterpret_cast<http_parser_ctx_t*>(parser->data);
}

// Whether `more` body bytes would take the body past the limit.
inline bool overLimit(http_parser* parser, std::uint64_t more)
{
    const http_parser_ctx_t* context = contextOf(parser);
    const std::uint64_t limit = context->m_limits.max_body_size();
    return std::uint64_t(context->m_body.size()) > limit || more > limit - std::uint64_t(context->m_body.size());
}

// Ends the request here, marked as too large, its connection to be closed
// once answered: what is left of the body is never read.
inline int endTooLarge(http_parser* parser)
{
    http_parser_ctx_t* context = contextOf(parser);
    context->m_body.clear();
    context->m_body.shrink_to_fit();
    context->m_header.set_field(quintara_http::BodyTooLargeField, "1");
    parser->flags |= F_CONNECTION_CLOSE;
    return restinio_message_complete_cb<quintara_http::Methods>(parser);
}

} // namespace quintara_parser

template <>
inline http_parser_settings create_parser_settings<quintara_http::Methods>() noexcept
{
    http_parser_settings settings = create_parser_settings<restinio::default_http_methods_t>();
    settings.on_headers_complete = [](http_parser* parser) -> int {
        http_parser_ctx_t* context = quintara_parser::contextOf(parser);
        context->m_header.remove_all_of(quintara_http::BodyTooLargeField);
        context->m_header.remove_all_of(quintara_http::ExpectsContinueField);
        if (ULLONG_MAX != parser->content_length
            && parser->content_length > context->m_limits.max_body_size()) {
            context->m_leading_headers_completed = true;
            context->m_header.set_field(quintara_http::BodyTooLargeField, "1");
            parser->flags |= F_CONNECTION_CLOSE;
            return 1;  // no body follows for the parser
        }
        // HTTP/1.1 and later, with a body to come.
        const bool bodyFollows = (ULLONG_MAX != parser->content_length && parser->content_length > 0)
            || (parser->flags & F_CHUNKED);
        const auto expect = context->m_header.opt_value_of(restinio::http_field::expect);
        if (bodyFollows && expect && (parser->http_major > 1 || parser->http_minor >= 1)
            && restinio::impl::is_equal_caseless(*expect, "100-continue"))
            context->m_header.set_field(quintara_http::ExpectsContinueField, "1");
        return restinio_headers_complete_cb(parser);
    };
    settings.on_chunk_header = [](http_parser* parser) -> int {
        // content_length is the size of the chunk to come.
        if (parser->content_length != 0 && quintara_parser::overLimit(parser, parser->content_length))
            return quintara_parser::endTooLarge(parser);
        return restinio_chunk_header_cb(parser);
    };
    settings.on_body = [](http_parser* parser, const char* at, size_t length) -> int {
        if (quintara_parser::overLimit(parser, length))
            return quintara_parser::endTooLarge(parser);
        return restinio_body_cb(parser, at, length);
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

// The same over TLS.
struct TlsTraits : restinio::traits_t<restinio::asio_timer_manager_t, restinio::null_logger_t, Handler,
                                      restinio::noop_strand_t, restinio::tls_socket_t>
{
    using http_methods_mapper_t = Methods;
    static constexpr bool use_connection_count_limiter = true;
};

using TlsServer = restinio::http_server_t<TlsTraits>;

} // namespace quintara_http

namespace restinio::impl {

// RESTinio's own reading of incoming bytes, and then, while a request that
// asked for it waits for its body, "100 Continue" written straight to the
// socket when nothing else is on its way to the client (otherwise the client
// sends its body after its own wait). The write never blocks: a socket that
// cannot take the 25 bytes gets none, one that takes only some is closed.
template <>
inline void connection_t<quintara_http::Traits>::consume_data(const char* data, std::size_t length)
{
    auto& parser = m_input.m_parser;
    const auto nparsed = http_parser_execute(&parser, &(m_settings->m_parser_settings), data, length);
    m_input.m_buf.consumed_bytes(nparsed);
    if (HPE_OK != parser.http_errno && HPE_PAUSED != parser.http_errno) {
        auto err = HTTP_PARSER_ERRNO(&parser);
        trigger_error_and_close([&] {
            return fmt::format("[connection:{}] parser error {}: {}", connection_id(), http_errno_name(err),
                               http_errno_description(err));
        });
        return;
    }
    if (m_input.m_parser_ctx.m_message_complete) {
        on_request_message_complete();
        return;
    }
    http_request_header_t& header = m_input.m_parser_ctx.m_header;
    if (m_input.m_parser_ctx.m_leading_headers_completed && header.has_field(quintara_http::ExpectsContinueField)) {
        header.remove_all_of(quintara_http::ExpectsContinueField);
        if (m_response_coordinator.empty() && !m_write_output_ctx.transmitting()) {
            static constexpr char Continue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            constexpr ssize_t Size = sizeof Continue - 1;
            const ssize_t sent = ::send(m_socket.native_handle(), Continue, size_t(Size), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0 && sent < Size) {
                trigger_error_and_close(
                    [&] { return fmt::format("[connection:{}] 100 Continue cut short", connection_id()); });
                return;
            }
        }
    }
    consume_message();
}

} // namespace restinio::impl

namespace restinio::impl {

// As RESTinio's, with nothing sent for "Expect: 100-continue": a write of our
// own beside RESTinio's on the TLS stream could cross one of its writes.
template <>
inline void connection_t<quintara_http::TlsTraits>::consume_data(const char* data, std::size_t length)
{
    auto& parser = m_input.m_parser;
    const auto nparsed = http_parser_execute(&parser, &(m_settings->m_parser_settings), data, length);
    m_input.m_buf.consumed_bytes(nparsed);
    if (HPE_OK != parser.http_errno && HPE_PAUSED != parser.http_errno) {
        auto err = HTTP_PARSER_ERRNO(&parser);
        trigger_error_and_close([&] {
            return fmt::format("[connection:{}] parser error {}: {}", connection_id(), http_errno_name(err),
                               http_errno_description(err));
        });
        return;
    }
    if (m_input.m_parser_ctx.m_message_complete) {
        on_request_message_complete();
        return;
    }
    m_input.m_parser_ctx.m_header.remove_all_of(quintara_http::ExpectsContinueField);
    consume_message();
}

// RESTinio's start of a TLS connection, with the read time limit already
// running during the handshake: RESTinio starts its timer only after it, so
// a client that connects and says nothing would hold its connection for good.
template <>
inline void connection_t<quintara_http::TlsTraits>::init()
{
    m_prepared_weak_ctx = shared_from_this();
    schedule_operation_timeout_callback(m_settings->m_read_next_http_message_timelimit,
                                        &connection_t::handle_read_timeout);
    init_next_timeout_checking();
    prepare_connection_and_start_read(
        m_socket, *this,
        [&] {
            m_settings->call_state_listener([this]() noexcept {
                return connection_state::notice_t{
                    this->connection_id(), this->m_remote_endpoint,
                    connection_state::accepted_t{make_tls_socket_pointer_for_state_listener(m_socket)}};
            });
            // Its timer runs already; waiting for the request sets its own limit.
            wait_for_http_message();
        },
        [&](const asio_ns::error_code& ec) {
            trigger_error_and_close(
                [&] { return fmt::format("[connection:{}] prepare connection error: {}", connection_id(), ec.message()); });
        });
}

} // namespace restinio::impl
