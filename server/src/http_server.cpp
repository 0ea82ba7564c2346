#include "http_server.h"

#include "pages.h"
#include "score_service.h"
#include "score_store.h"
#include "upload_reader.h"
#include "form_decoding.h"

#include <QDebug>

#include <restinio/all.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>

#include <sys/resource.h>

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

namespace {

using Handler = std::function<restinio::request_handling_status_t(restinio::request_handle_t)>;

struct Traits : restinio::traits_t<restinio::asio_timer_manager_t, restinio::null_logger_t, Handler,
                                   restinio::noop_strand_t>
{
    using http_methods_mapper_t = quintara_http::Methods;
    static constexpr bool use_connection_count_limiter = true;
};

constexpr char TextType[] = "text/plain; charset=utf-8";
constexpr char HtmlType[] = "text/html; charset=utf-8";

// Whether the client takes gzip: a "gzip" coding without q=0.
bool acceptsGzip(const restinio::http_request_header_t& header)
{
    const auto value = header.opt_value_of(restinio::http_field::accept_encoding);
    if (!value)
        return false;
    const QByteArray text = QByteArray(value->data(), qsizetype(value->size())).toLower();
    for (const QByteArray& item : text.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        if (parts.first().trimmed() != "gzip")
            continue;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts[i].trimmed();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                const double q = parameter.mid(2).toDouble(&ok);
                if (!ok || q <= 0)
                    return false;
            }
        }
        return true;
    }
    return false;
}

class Routes
{
public:
    Routes(restinio::asio_ns::io_context& io, ScoreService& service)
        : m_io(io)
        , m_service(service)
        , m_uploadPage(std::make_shared<const std::string>(UploadPage()))
    {
    }

    // I/O thread only.
    void setTables(std::shared_ptr<const PublishedTables> tables) { m_tables = std::move(tables); }

    restinio::request_handling_status_t handle(const restinio::request_handle_t& request)
    {
        const auto& header = request->header();
        const std::string_view path = header.path();
        const bool get = header.method() == restinio::http_method_get();
        const bool post = header.method() == restinio::http_method_post();
        if (path == "/") {
            if (!get)
                return methodNotAllowed(request, "GET");
            return reply(request, restinio::status_ok(), HtmlType, m_tables->homePage);
        }
        if (path == "/app/allhighscores.php" || path == "/app/myhighscores.php") {
            if (!get)
                return methodNotAllowed(request, "GET");
            return tableReply(request, path == "/app/myhighscores.php");
        }
        if (path == "/app/uploadscores.php") {
            if (get)
                return reply(request, restinio::status_ok(), HtmlType, m_uploadPage);
            if (post)
                return upload(request);
            return methodNotAllowed(request, "GET, POST");
        }
        return reply(request, restinio::status_not_found(), TextType, "Not found\n");
    }

private:
    template <typename Body>
    restinio::request_handling_status_t reply(const restinio::request_handle_t& request,
                                              restinio::http_status_line_t status, const char* type,
                                              Body&& body, bool close = false,
                                              const char* encoding = nullptr)
    {
        auto response = request->create_response(std::move(status));
        response.append_header(restinio::http_field::content_type, type);
        response.append_header(restinio::http_field::cache_control, "no-store");
        if (encoding) {
            response.append_header(restinio::http_field::content_encoding, encoding);
        }
        response.append_header(restinio::http_field::vary, "Accept-Encoding");
        response.set_body(std::forward<Body>(body));
        if (close)
            response.connection_close();
        response.done();
        return restinio::request_accepted();
    }

    restinio::request_handling_status_t methodNotAllowed(const restinio::request_handle_t& request,
                                                         const char* allowed)
    {
        auto response = request->create_response(restinio::status_method_not_allowed());
        response.append_header(restinio::http_field::allow, allowed);
        response.append_header(restinio::http_field::content_type, TextType);
        response.set_body("Method not allowed\n");
        response.done();
        return restinio::request_accepted();
    }

    restinio::request_handling_status_t tableReply(const restinio::request_handle_t& request, bool own)
    {
        const std::string_view query = request->header().query();
        const std::optional<FormFields> fields =
            ParseQuery(QByteArrayView(query.data(), qsizetype(query.size())));
        if (!fields)
            return reply(request, restinio::status_bad_request(), TextType, "Malformed query\n");
        const QString mode = FieldValue(*fields, QStringLiteral("gamemode"));
        std::shared_ptr<const TableSnapshot> table = m_tables->table(mode);
        if (!table) {
            static const auto unknown = EmptyTableSnapshot(QString());
            table = unknown;
        }
        if (own) {
            const QString user = FieldValue(*fields, QStringLiteral("user"));
            return reply(request, restinio::status_ok(), TextType, MyScoresText(*table, user));
        }
        if (acceptsGzip(request->header()))
            return reply(request, restinio::status_ok(), TextType, table->allScoresGzip, false, "gzip");
        return reply(request, restinio::status_ok(), TextType, table->allScoresText);
    }

    restinio::request_handling_status_t upload(const restinio::request_handle_t& request)
    {
        const auto& header = request->header();
        if (header.has_field(quintara_http::BodyTooLargeField)) {
            return reply(request, restinio::status_payload_too_large(), HtmlType,
                         UploadFailedPage(QStringLiteral("Quintara Upload Too Large"),
                                          QStringLiteral("The upload is larger than this server takes.")),
                         true);
        }
        const auto type = header.opt_value_of(restinio::http_field::content_type);
        const QByteArray contentType =
            type ? QByteArray(type->data(), qsizetype(type->size())).trimmed().toLower() : QByteArray();
        if (!contentType.startsWith("application/x-www-form-urlencoded")) {
            return reply(request, restinio::status_unsupported_media_type(), HtmlType,
                         UploadFailedPage(QStringLiteral("Quintara Upload Rejected"),
                                          QStringLiteral("Send the upload form as "
                                                         "application/x-www-form-urlencoded.")));
        }
        const std::string& body = request->body();
        ScoreService::UploadJob job;
        job.body = QByteArrayView(body.data(), qsizetype(body.size()));
        job.keepAlive = request;
        job.client = QString::fromStdString(request->remote_endpoint().address().to_string());
        restinio::asio_ns::io_context& io = m_io;
        job.done = [&io, request](UploadResult result) {
            restinio::asio_ns::post(io, [request, result = std::move(result)] {
                answerUpload(request, result);
            });
        };
        m_service.submitUpload(std::move(job));
        return restinio::request_accepted();
    }

    static void answerUpload(const restinio::request_handle_t& request, const UploadResult& result)
    {
        auto respond = [&request](restinio::http_status_line_t status, std::string page) {
            auto response = request->create_response(std::move(status));
            response.append_header(restinio::http_field::content_type, HtmlType);
            response.append_header(restinio::http_field::cache_control, "no-store");
            response.set_body(std::move(page));
            response.done();
        };
        switch (result.status) {
        case UploadResult::Status::Completed:
            respond(restinio::status_ok(), UploadCompletedPage(result.summary));
            break;
        case UploadResult::Status::Malformed:
            respond(restinio::status_bad_request(),
                    UploadFailedPage(QStringLiteral("Quintara Upload Rejected"), result.message));
            break;
        case UploadResult::Status::Busy:
        case UploadResult::Status::StoreFailed:
            respond(restinio::status_service_unavailable(),
                    UploadFailedPage(QStringLiteral("Quintara Upload Failed"), result.message));
            break;
        }
    }

    restinio::asio_ns::io_context& m_io;
    ScoreService& m_service;
    std::shared_ptr<const std::string> m_uploadPage;
    std::shared_ptr<const PublishedTables> m_tables;
};

// The I/O context, with a way to let go of its pending handlers (open
// connections, answers posted by the writer) while the server they belong to
// still exists: they hold on to the server's connection count.
class IoContext : public restinio::asio_ns::io_context
{
public:
    using restinio::asio_ns::execution_context::shutdown;
};

} // namespace

quint16 ServerControl::waitUntilListening()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state != State::Starting; });
    return m_state == State::Listening ? m_port : 0;
}

void ServerControl::stop()
{
    std::lock_guard lock(m_mutex);
    m_stopWanted = true;
    if (m_stopper)
        m_stopper();
}

void ServerControl::settle()
{
    // Holding the lock keeps the server from ending meanwhile.
    std::lock_guard lock(m_mutex);
    if (m_settler)
        m_settler();
}

void ServerControl::listening(quint16 port, std::function<void()> stopper, std::function<void()> settler)
{
    std::lock_guard lock(m_mutex);
    m_state = State::Listening;
    m_port = port;
    m_stopper = std::move(stopper);
    m_settler = std::move(settler);
    if (m_stopWanted)
        m_stopper();
    m_changed.notify_all();
}

void ServerControl::ended()
{
    std::lock_guard lock(m_mutex);
    m_state = State::Ended;
    m_stopper = nullptr;
    m_settler = nullptr;
    m_changed.notify_all();
}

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

int RunServer(const ServerOptions& options, ServerControl* control)
{
    // Whatever way this returns, a waiting controller learns it.
    struct EndNotice
    {
        ServerControl* control;
        ~EndNotice()
        {
            if (control)
                control->ended();
        }
    } endNotice{control};

    IoContext io;

    std::unique_ptr<Routes> routes;
    ScoreService service(CreateSqlScoreStore(options.database), options.refreshSeconds,
                         [&io, &routes](std::shared_ptr<const PublishedTables> tables) {
                             // Tables are handed to the I/O thread, which alone reads them.
                             restinio::asio_ns::post(io, [&routes, tables = std::move(tables)] {
                                 routes->setTables(tables);
                             });
                         });
    routes = std::make_unique<Routes>(io, service);

    QString error;
    qInfo().noquote() << "opening" << options.database.displayText();
    if (!service.start(&error)) {
        std::fprintf(stderr, "quintara-server: %s\n", qPrintable(error));
        return 1;
    }
    // The first tables were posted by start(); run them in before serving.
    io.poll();
    io.restart();

    // Connections past the limit wait in the listen queue, so the limit has
    // to be well above the idle or slow clients a server meets, and the
    // process must be allowed that many open sockets.
    const int connections = ConnectionsWithinFileLimit(options.maxConnections);
    if (connections < options.maxConnections)
        qWarning().noquote() << QStringLiteral("the limit on open files allows %1 connections, not %2")
                                    .arg(connections)
                                    .arg(options.maxConnections);

    using namespace std::chrono;
    // The bound address (port 0 picks one) is told once the server listens.
    restinio::asio_ns::ip::tcp::endpoint bound;
    restinio::server_settings_t<Traits> settings;
    settings.address(options.host.toStdString())
        .port(options.port)
        .request_handler([&routes](restinio::request_handle_t request) { return routes->handle(request); })
        .read_next_http_message_timelimit(seconds(options.readSeconds))
        .write_http_response_timelimit(seconds(60))
        .handle_request_timeout(seconds(120))
        .max_pipelined_requests(16)
        // An upload of 50 records is about 100 KB: a few reads rather than
        // RESTinio's default of one per 4 KB (the buffer is per connection).
        .buffer_size(32 * 1024)
        .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                      .max_url_size(8192)
                                      .max_field_name_size(1024)
                                      .max_field_value_size(8192)
                                      .max_field_count(100)
                                      .max_body_size(options.maxUploadBytes))
        .acceptor_post_bind_hook([&bound](restinio::asio_ns::ip::tcp::acceptor& acceptor) {
            bound = acceptor.local_endpoint();
        });
    settings.max_parallel_connections(std::size_t(connections));

    restinio::http_server_t<Traits> server(restinio::external_io_context(io), std::move(settings));

    int exitCode = 0;
    bool stopping = false;
    // I/O thread only.
    const auto stopServing = [&] {
        if (stopping)
            return;
        stopping = true;
        qInfo().noquote() << "stopping";
        server.close_async([&io] { io.stop(); }, [&io](std::exception_ptr) { io.stop(); });
    };
    // Only a stop ends the I/O loop, never a moment with nothing to wait
    // for (every connection an upload in the writer's hands, say).
    auto keepRunning = restinio::asio_ns::make_work_guard(io);
    std::optional<restinio::asio_ns::signal_set> stopSignals;
    if (!control) {
        stopSignals.emplace(io, SIGINT, SIGTERM);
        stopSignals->async_wait([&](const boost::system::error_code& ec, int) {
            if (!ec)
                stopServing();
        });
    }
    server.open_async(
        [&] {
            const std::string address = bound.address().to_string();
            const bool v6 = bound.address().is_v6();
            std::printf("quintara-server listening on http://%s%s%s:%u\n", v6 ? "[" : "", address.c_str(),
                        v6 ? "]" : "", unsigned(bound.port()));
            std::fflush(stdout);
            qInfo().noquote() << "listening on" << QString::fromStdString(address) << bound.port();
            if (control) {
                control->listening(
                    bound.port(),
                    [&io, &stopServing] { restinio::asio_ns::post(io, [&stopServing] { stopServing(); }); },
                    [&io, &service] {
                        service.waitUntilIdle();
                        // The answers the writer posted so far run before this.
                        auto handled = std::make_shared<std::promise<void>>();
                        std::future<void> done = handled->get_future();
                        restinio::asio_ns::post(io, [handled] { handled->set_value(); });
                        done.wait_for(std::chrono::seconds(30));
                    });
            }
        },
        [&](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "quintara-server: cannot listen on %s:%u: %s\n", qPrintable(options.host),
                             unsigned(options.port), e.what());
            }
            exitCode = 1;
            if (stopSignals)
                stopSignals->cancel();
            io.stop();
        });
    io.run();
    if (control)
        control->ended();
    // The writer finishes the uploads it has taken; their answers are posted
    // to the stopped I/O context and never sent.
    service.stop();
    // Those answers, and every connection still open, are let go now, before
    // the server.
    io.shutdown();
    return exitCode;
}
