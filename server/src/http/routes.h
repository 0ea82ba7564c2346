#pragma once

// The server's routes: the table and own-score replies and the home page
// from the published tables, the upload page, uploads handed to the score
// service (each client's within its rate), whose answers come back to the
// I/O thread, and the operators' /healthz and /metrics. Every answer is
// counted by route and status. I/O thread only.

#include "http/server_traits.h"
#include "http/upload_rate_limit.h"
#include "server_metrics.h"
#include "server_options.h"
#include "upload_pipeline/published_tables.h"

#include <chrono>
#include <memory>
#include <string>

class ScoreService;

class Routes
{
public:
    Routes(restinio::asio_ns::io_context& io, ScoreService& service, const ServerOptions& options);

    void setTables(std::shared_ptr<const PublishedTables> tables) { m_tables = std::move(tables); }

    restinio::request_handling_status_t handle(const restinio::request_handle_t& request);

private:
    void route(const restinio::request_handle_t& request);
    void tableReply(const restinio::request_handle_t& request, bool own);
    void upload(const restinio::request_handle_t& request);
    void health(const restinio::request_handle_t& request);
    void metrics(const restinio::request_handle_t& request);

    restinio::asio_ns::io_context& m_io;
    ScoreService& m_service;
    const std::string m_maxUploadBytes;
    const std::string m_trustedProxy;
    std::shared_ptr<const std::string> m_uploadPage;
    std::shared_ptr<const PublishedTables> m_tables;
    UploadRateLimit m_uploadRate;
    ServerMetrics& m_metrics;
    const std::chrono::steady_clock::duration m_healthStaleAfter;
};
