#pragma once

// A throw-away PostgreSQL cluster for tests: initdb and the postmaster in a
// temporary folder, run as the "postgres" user when the tests run as root,
// listening on a free loopback port with password log-in.
//
// The postmaster is the test's own child and ends with the test however the
// test ends: stop() or the destructor on a normal way out, the kernel's
// parent-death signal when the test aborts or is killed. The folder holds
// the test's process id in "owner", so that a later run's clean-up
// (stop_leftover_clusters) removes what an aborted test left behind.

#include "database_url.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <sys/types.h>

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
    bool startPostmaster(QString* reason);
    void stopPostmaster();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    QString m_data;
    QProcess m_postmaster;
    uid_t m_ownerUid = 0;
    gid_t m_ownerGid = 0;
    int m_port = 0;
    bool m_running = false;
    bool m_asRoot = false;
};
