#pragma once

// The server's routes: the table and own-score replies and the home page
// from the published tables, the upload page, and uploads handed to the
// score service, whose answers come back to the I/O thread. I/O thread only.

#include "http/server_traits.h"
#include "upload_pipeline/published_tables.h"

#include <memory>
#include <string>

class ScoreService;

class Routes
{
public:
    Routes(restinio::asio_ns::io_context& io, ScoreService& service);

    void setTables(std::shared_ptr<const PublishedTables> tables) { m_tables = std::move(tables); }

    restinio::request_handling_status_t handle(const restinio::request_handle_t& request);

private:
    restinio::request_handling_status_t tableReply(const restinio::request_handle_t& request, bool own);
    restinio::request_handling_status_t upload(const restinio::request_handle_t& request);

    restinio::asio_ns::io_context& m_io;
    ScoreService& m_service;
    std::shared_ptr<const std::string> m_uploadPage;
    std::shared_ptr<const PublishedTables> m_tables;
};
