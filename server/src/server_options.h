#pragma once

// The command line of quintara-server.

#include "database_url.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ServerOptions
{
    static constexpr char DefaultListen[] = "127.0.0.1:8765";
    static constexpr std::uint64_t DefaultMaxUploadBytes = 16u * 1024u * 1024u;
    static constexpr int DefaultReadSeconds = 10;
    static constexpr int DefaultMaxConnections = 2048;
    static constexpr int DefaultRefreshSeconds = 5;
    static constexpr int DefaultUploadsPerMinute = 30;
    static constexpr int DefaultUploadBurst = 20;

    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 8765;  // 0: any free port, reported on stdout
    DatabaseUrl database;
    std::uint64_t maxUploadBytes = DefaultMaxUploadBytes;
    int readSeconds = DefaultReadSeconds;
    int maxConnections = DefaultMaxConnections;
    int refreshSeconds = DefaultRefreshSeconds;  // re-read tables another server process changed
    int uploadsPerMinute = DefaultUploadsPerMinute;  // per client; 0: no limit
    int uploadBurst = DefaultUploadBurst;            // uploads a client may send at once
    QString trustedProxy;  // its X-Forwarded-For names the client; empty: none
    // HTTPS with this certificate (PEM, the chain after it) and private key
    // (PEM); both empty: plain HTTP.
    QString tlsCertFile;
    QString tlsKeyFile;

    bool tls() const { return !tlsCertFile.isEmpty(); }
};

struct ParsedOptions
{
    std::optional<ServerOptions> options;  // empty on --help, --version or an error
    QString output;    // help or version text for stdout
    QString error;     // error text for stderr
    int exitCode = 0;  // when options is empty
};

// `arguments` includes the program name first. `defaultSqlitePath` is the
// scores.db of the per-user data folder; `environmentPassword` is PGPASSWORD.
ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultSqlitePath,
                                 const QString& environmentPassword);

// "HOST:PORT" or "[IPv6]:PORT".
bool ParseListenAddress(const QString& text, QString* host, quint16* port);
