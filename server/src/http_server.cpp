#include "http_server.h"

#include "http/control_link.h"
#include "http/routes.h"
#include "http/server_settings.h"
#include "http/server_stop.h"
#include "http/server_traits.h"
#include "http/tls_context.h"
#include "score_service.h"
#include "score_store.h"

#include <QDebug>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace {

// The I/O context, with a way to let go of its pending handlers (open
// connections, upload answers posted by the publisher) while the server they
// belong to still exists: they hold on to the server's connection count.
class IoContext : public restinio::asio_ns::io_context
{
public:
    using restinio::asio_ns::execution_context::shutdown;
};

void announceListening(const restinio::asio_ns::ip::tcp::endpoint& bound, bool tls)
{
    const std::string address = bound.address().to_string();
    const bool v6 = bound.address().is_v6();
    const char* scheme = tls ? "https" : "http";
    std::printf("quintara-server listening on %s://%s%s%s:%u\n", scheme, v6 ? "[" : "", address.c_str(),
                v6 ? "]" : "", unsigned(bound.port()));
    std::fflush(stdout);
    qInfo().noquote() << "listening on" << QString::fromStdString(address) << bound.port() << (tls ? "(TLS)" : "");
}

void reportListenFailure(const ServerOptions& options, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quintara-server: cannot listen on %s:%u: %s\n", qPrintable(options.host),
                     unsigned(options.port), e.what());
    }
}

// Serves with a RESTinio server of `Traits` until stopped; then stops the
// service and lets go of the I/O context's handlers, all while the server
// they belong to still exists. `prepare` adds to the settings.
template <typename Traits, typename Prepare>
int serve(const ServerOptions& options, ServerControl* control, ControlLink& controlLink, IoContext& io,
          Routes& routes, ScoreService& service, Prepare&& prepare)
{
    restinio::asio_ns::ip::tcp::endpoint bound;
    auto settings = ServerSettings<Traits>(
        options, [&routes](restinio::request_handle_t request) { return routes.handle(request); }, &bound);
    prepare(settings);
    restinio::http_server_t<Traits> server(restinio::external_io_context(io), std::move(settings));
    ServerStop stop(io, server);
    if (!control)
        stop.onSignals();
    // Only a stop ends the I/O loop, never a moment with nothing to wait
    // for (every connection an upload in the service's hands, say).
    auto keepRunning = restinio::asio_ns::make_work_guard(io);
    int exitCode = 0;
    server.open_async(
        [&] {
            announceListening(bound, options.tls());
            controlLink.listening(bound.port(), stop, io, service);
        },
        [&](std::exception_ptr failure) {
            reportListenFailure(options, failure);
            exitCode = 1;
            stop.endWithoutServing();
        });
    io.run();
    controlLink.ended();
    // The service stores and answers the uploads it has taken; their answers
    // are posted to the stopped I/O context and never sent.
    service.stop();
    // Those answers, and every connection still open, are let go now, before
    // the server.
    io.shutdown();
    return exitCode;
}

} // namespace

int RunServer(const ServerOptions& options, ServerControl* control)
{
    // Whatever way this returns, a waiting controller learns it.
    ControlLink controlLink(control);

    // A certificate that cannot serve is reported before the store is opened.
    std::optional<restinio::asio_ns::ssl::context> tls;
    if (options.tls()) {
        QString error;
        tls = LoadTlsContext(options.tlsCertFile, options.tlsKeyFile, &error);
        if (!tls) {
            std::fprintf(stderr, "quintara-server: %s\n", qPrintable(error));
            return 1;
        }
    }

    IoContext io;
    std::unique_ptr<Routes> routes;
    ScoreService service(CreateSqlScoreStore(options.database), options.refreshSeconds,
                         [&io, &routes](std::shared_ptr<const PublishedTables> tables) {
                             // Tables are handed to the I/O thread, which alone reads them.
                             restinio::asio_ns::post(io, [&routes, tables = std::move(tables)] {
                                 routes->setTables(tables);
                             });
                         });
    routes = std::make_unique<Routes>(io, service, options);

    QString error;
    qInfo().noquote() << "opening" << options.database.displayText();
    if (!service.start(&error)) {
        std::fprintf(stderr, "quintara-server: %s\n", qPrintable(error));
        return 1;
    }
    // The first tables were posted by start(); run them in before serving.
    io.poll();
    io.restart();

    if (tls) {
        return serve<quintara_http::TlsTraits>(options, control, controlLink, io, *routes, service,
                                               [&tls](auto& settings) { settings.tls_context(std::move(*tls)); });
    }
    return serve<quintara_http::Traits>(options, control, controlLink, io, *routes, service, [](auto&) {});
}
