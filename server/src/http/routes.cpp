#include "http/routes.h"

#include "form_decoding.h"
#include "http/server_traits.h"
#include "pages.h"
#include "score_service.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace {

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

template <typename Body>
restinio::request_handling_status_t reply(const restinio::request_handle_t& request,
                                          restinio::http_status_line_t status, const char* type, Body&& body,
                                          bool close = false, const char* encoding = nullptr)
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

void answerUpload(const restinio::request_handle_t& request, const UploadResult& result)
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

} // namespace

Routes::Routes(restinio::asio_ns::io_context& io, ScoreService& service)
    : m_io(io)
    , m_service(service)
    , m_uploadPage(std::make_shared<const std::string>(UploadPage()))
{
}

restinio::request_handling_status_t Routes::handle(const restinio::request_handle_t& request)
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

restinio::request_handling_status_t Routes::tableReply(const restinio::request_handle_t& request, bool own)
{
    const std::string_view query = request->header().query();
    const std::optional<FormFields> fields = ParseQuery(QByteArrayView(query.data(), qsizetype(query.size())));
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

restinio::request_handling_status_t Routes::upload(const restinio::request_handle_t& request)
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
    // Answered by the publisher (Busy: at once, by submitUpload); the reply
    // is sent from the I/O thread.
    job.done = [&io, request](UploadResult result) {
        restinio::asio_ns::post(io, [request, result = std::move(result)] { answerUpload(request, result); });
    };
    m_service.submitUpload(std::move(job));
    return restinio::request_accepted();
}
