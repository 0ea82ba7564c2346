#include "http_server.h"

#include "http/control_link.h"
#include "http/routes.h"
#include "http/server_settings.h"
#include "http/server_stop.h"
#include "http/server_traits.h"
#include "score_service.h"
#include "score_store.h"

#include <QDebug>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The I/O context, with a way to let go of its pending handlers (open
// connections, upload answers posted by the publisher) while the server they
// belong to still exists: they hold on to the server's connection count.
class IoContext : public restinio::asio_ns::io_context
{
public:
    using restinio::asio_ns::execution_context::shutdown;
};

void announceListening(const restinio::asio_ns::ip::tcp::endpoint& bound)
{
    const std::string address = bound.address().to_string();
    const bool v6 = bound.address().is_v6();
    std::printf("quintara-server listening on http://%s%s%s:%u\n", v6 ? "[" : "", address.c_str(), v6 ? "]" : "",
                unsigned(bound.port()));
    std::fflush(stdout);
    qInfo().noquote() << "listening on" << QString::fromStdString(address) << bound.port();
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

} // namespace

int RunServer(const ServerOptions& options, ServerControl* control)
{
    // Whatever way this returns, a waiting controller learns it.
    ControlLink controlLink(control);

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

    restinio::asio_ns::ip::tcp::endpoint bound;
    quintara_http::Server server(
        restinio::external_io_context(io),
        ServerSettings(options, [&routes](restinio::request_handle_t request) { return routes->handle(request); },
                       &bound));
    ServerStop stop(io, server);
    if (!control)
        stop.onSignals();
    // Only a stop ends the I/O loop, never a moment with nothing to wait
    // for (every connection an upload in the service's hands, say).
    auto keepRunning = restinio::asio_ns::make_work_guard(io);
    int exitCode = 0;
    server.open_async(
        [&] {
            announceListening(bound);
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
