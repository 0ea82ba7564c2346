#include "http/routes.h"

#include "form_decoding.h"
#include "http/server_traits.h"
#include "pages.h"
#include "score_service.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr char TextType[] = "text/plain; charset=utf-8";
// On the upload page's reply: the largest request body taken, in bytes.
constexpr char MaxUploadBytesField[] = "Quintara-Max-Upload-Bytes";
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

// The route a path counts under: one of the server's own, or "other".
std::string_view routeOf(std::string_view path)
{
    static constexpr std::array<std::string_view, 6> known{
        "/", "/app/allhighscores.php", "/app/myhighscores.php", "/app/uploadscores.php", "/healthz", "/metrics"};
    for (std::string_view route : known) {
        if (route == path)
            return route;
    }
    return "other";
}

// Counts the answer to `request` under its route.
void count(ServerMetrics& metrics, const restinio::request_handle_t& request, int status)
{
    metrics.countRequest(routeOf(request->header().path()), status);
}

template <typename Body>
void reply(ServerMetrics& metrics, const restinio::request_handle_t& request, restinio::http_status_line_t status,
           const char* type, Body&& body, bool close = false, const char* encoding = nullptr)
{
    count(metrics, request, int(status.status_code().raw_code()));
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
}

void methodNotAllowed(ServerMetrics& metrics, const restinio::request_handle_t& request, const char* allowed)
{
    count(metrics, request, 405);
    auto response = request->create_response(restinio::status_method_not_allowed());
    response.append_header(restinio::http_field::allow, allowed);
    response.append_header(restinio::http_field::content_type, TextType);
    response.set_body("Method not allowed\n");
    response.done();
}

void answerUpload(ServerMetrics& metrics, const restinio::request_handle_t& request, const UploadResult& result)
{
    auto respond = [&metrics, &request](restinio::http_status_line_t status, std::string page) {
        count(metrics, request, int(status.status_code().raw_code()));
        auto response = request->create_response(std::move(status));
        response.append_header(restinio::http_field::content_type, HtmlType);
        response.append_header(restinio::http_field::cache_control, "no-store");
        response.set_body(std::move(page));
        response.done();
    };
    switch (result.status) {
    case UploadResult::Status::Completed:
        metrics.countUpload("completed");
        respond(restinio::status_ok(), UploadCompletedPage(result.summary));
        break;
    case UploadResult::Status::Malformed:
        metrics.countUpload("malformed");
        respond(restinio::status_bad_request(),
                UploadFailedPage(QStringLiteral("Quintara Upload Rejected"), result.message));
        break;
    case UploadResult::Status::Busy:
    case UploadResult::Status::StoreFailed:
        metrics.countUpload(result.status == UploadResult::Status::Busy ? "busy" : "store_failed");
        respond(restinio::status_service_unavailable(),
                UploadFailedPage(QStringLiteral("Quintara Upload Failed"), result.message));
        break;
    }
}

// The value of the last X-Forwarded-For field (a proxy adds its own last).
std::string lastForwardedFor(const restinio::http_request_header_t& header)
{
    std::string last;
    header.for_each_value_of("X-Forwarded-For", [&last](restinio::string_view_t value) {
        last.assign(value.data(), value.size());
        return restinio::http_header_fields_t::continue_enumeration();
    });
    return last;
}

} // namespace

Routes::Routes(restinio::asio_ns::io_context& io, ScoreService& service, const ServerOptions& options)
    : m_io(io)
    , m_service(service)
    , m_maxUploadBytes(std::to_string(options.maxUploadBytes))
    , m_trustedProxy(options.trustedProxy.toStdString())
    , m_uploadPage(std::make_shared<const std::string>(UploadPage(options.maxUploadBytes)))
    , m_uploadRate(options.uploadsPerMinute, options.uploadBurst)
    , m_metrics(service.metrics())
    // The writer hears from the store at least every refresh interval.
    , m_healthStaleAfter(std::chrono::seconds(3 * options.refreshSeconds + 10))
{
}

restinio::request_handling_status_t Routes::handle(const restinio::request_handle_t& request)
{
    // A body over the limit is not read: answered at once, and the
    // connection closed, before the parser reads on into that body.
    if (request->header().has_field(quintara_http::BodyTooLargeField)) {
        m_metrics.countUpload("too_large");
        reply(m_metrics, request, restinio::status_payload_too_large(), HtmlType,
              UploadFailedPage(QStringLiteral("Quintara Upload Too Large"),
                               QStringLiteral("The upload is larger than this server takes.")),
              true);
        return restinio::request_accepted();
    }
    // Every other request is answered on a later turn of the I/O loop, not
    // while RESTinio is still reading the requests sent with it: an answer
    // given at once can make it take one request more than it has room for
    // and drop the connection (20 pipelined requests got 3 answers).
    restinio::asio_ns::post(m_io, [this, request] { route(request); });
    return restinio::request_accepted();
}

void Routes::route(const restinio::request_handle_t& request)
{
    const auto& header = request->header();
    const std::string_view path = header.path();
    const bool get = header.method() == restinio::http_method_get();
    const bool post = header.method() == restinio::http_method_post();
    if (path == "/") {
        if (!get)
            return methodNotAllowed(m_metrics, request, "GET");
        return reply(m_metrics, request, restinio::status_ok(), HtmlType, m_tables->homePage);
    }
    if (path == "/app/allhighscores.php" || path == "/app/myhighscores.php") {
        if (!get)
            return methodNotAllowed(m_metrics, request, "GET");
        return tableReply(request, path == "/app/myhighscores.php");
    }
    if (path == "/healthz" || path == "/metrics") {
        if (!get)
            return methodNotAllowed(m_metrics, request, "GET");
        return path == "/healthz" ? health(request) : metrics(request);
    }
    if (path == "/app/uploadscores.php") {
        if (get) {
            count(m_metrics, request, 200);
            auto response = request->create_response(restinio::status_ok());
            response.append_header(restinio::http_field::content_type, HtmlType);
            response.append_header(restinio::http_field::cache_control, "no-store");
            response.append_header(MaxUploadBytesField, m_maxUploadBytes);
            response.set_body(m_uploadPage);
            response.done();
            return;
        }
        if (post)
            return upload(request);
        return methodNotAllowed(m_metrics, request, "GET, POST");
    }
    reply(m_metrics, request, restinio::status_not_found(), TextType, "Not found\n");
}

void Routes::health(const restinio::request_handle_t& request)
{
    const auto [healthy, text] = m_metrics.health(m_healthStaleAfter);
    reply(m_metrics, request, healthy ? restinio::status_ok() : restinio::status_service_unavailable(), TextType, text);
}

void Routes::metrics(const restinio::request_handle_t& request)
{
    reply(m_metrics, request, restinio::status_ok(), "text/plain; version=0.0.4; charset=utf-8",
          m_metrics.text(m_service.depths()));
}

void Routes::tableReply(const restinio::request_handle_t& request, bool own)
{
    const std::string_view query = request->header().query();
    const std::optional<FormFields> fields = ParseQuery(QByteArrayView(query.data(), qsizetype(query.size())));
    if (!fields)
        return reply(m_metrics, request, restinio::status_bad_request(), TextType, "Malformed query\n");
    const QString mode = FieldValue(*fields, QStringLiteral("gamemode"));
    std::shared_ptr<const TableSnapshot> table = m_tables->table(mode);
    if (!table) {
        static const auto unknown = EmptyTableSnapshot(QString());
        table = unknown;
    }
    if (own) {
        // Numbers and dates only, a line of at most some 70 bytes per score.
        const QString user = FieldValue(*fields, QStringLiteral("user"));
        return reply(m_metrics, request, restinio::status_ok(), TextType, MyScoresText(*table, user));
    }
    if (acceptsGzip(request->header()))
        return reply(m_metrics, request, restinio::status_ok(), TextType, table->allScoresGzip, false, "gzip");
    reply(m_metrics, request, restinio::status_ok(), TextType, table->allScoresText);
}

void Routes::upload(const restinio::request_handle_t& request)
{
    const auto& header = request->header();
    const auto type = header.opt_value_of(restinio::http_field::content_type);
    const QByteArray contentType =
        type ? QByteArray(type->data(), qsizetype(type->size())).trimmed().toLower() : QByteArray();
    if (!contentType.startsWith("application/x-www-form-urlencoded")) {
        m_metrics.countUpload("unsupported_type");
        return reply(m_metrics, request, restinio::status_unsupported_media_type(), HtmlType,
                     UploadFailedPage(QStringLiteral("Quintara Upload Rejected"),
                                      QStringLiteral("Send the upload form as "
                                                     "application/x-www-form-urlencoded.")));
    }
    const std::string client =
        UploadClient(request->remote_endpoint().address().to_string(), lastForwardedFor(header), m_trustedProxy);
    if (const int wait = m_uploadRate.take(client, UploadRateLimit::Clock::now())) {
        m_metrics.countUpload("rate_limited");
        count(m_metrics, request, 429);
        auto response = request->create_response(restinio::http_status_line_t(
            restinio::http_status_code_t{429}, "Too Many Requests"));
        response.append_header(restinio::http_field::content_type, HtmlType);
        response.append_header(restinio::http_field::cache_control, "no-store");
        response.append_header(restinio::http_field::retry_after, std::to_string(wait));
        response.set_body(UploadFailedPage(
            QStringLiteral("Quintara Upload Failed"),
            QStringLiteral("Too many uploads from your address. Please try again in %1 seconds.").arg(wait)));
        response.done();
        return;
    }
    const std::string& body = request->body();
    ScoreService::UploadJob job;
    job.body = QByteArrayView(body.data(), qsizetype(body.size()));
    job.keepAlive = request;
    job.client = QString::fromStdString(client);
    restinio::asio_ns::io_context& io = m_io;
    ServerMetrics& metrics = m_metrics;
    // Answered by the publisher (Busy: at once, by submitUpload); the reply
    // is sent from the I/O thread.
    job.done = [&io, &metrics, request](UploadResult result) {
        restinio::asio_ns::post(io, [&metrics, request, result = std::move(result)] {
            answerUpload(metrics, request, result);
        });
    };
    m_service.submitUpload(std::move(job));
}
