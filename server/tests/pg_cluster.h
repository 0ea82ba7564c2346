#pragma once

// A throw-away PostgreSQL cluster for tests: initdb and pg_ctl in a temporary
// folder, run as the "postgres" user when the tests run as root, listening on
// a free loopback port with password log-in.

#include "database_url.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class PgCluster
{
public:
    PgCluster() = default;
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // Starts the cluster. False with `reason` when it cannot: `missing` tells
    // that the server programs are not installed at all.
    bool start(QString* reason, bool* missing);
    void stop();
    bool running() const { return m_running; }

    // Creates a new, empty database and returns its URL (with the password).
    std::optional<DatabaseUrl> createDatabase(const QString& name, QString* error);

    QString user() const { return QStringLiteral("quintara"); }
    QString password() const { return QStringLiteral("pw-Quintara-7f3a"); }
    int port() const { return m_port; }

private:
    bool runAsOwner(const QStringList& command, QString* output);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    QString m_data;
    int m_port = 0;
    bool m_running = false;
    bool m_asRoot = false;
};
