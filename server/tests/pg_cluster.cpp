#include "pg_cluster.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The newest installed server version's bin folder.
QString serverBinFolder()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(),
              [&numeric](const QString& a, const QString& b) { return numeric.compare(a, b) > 0; });
    for (const QString& version : versions) {
        const QString bin = root.filePath(version + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

PgCluster::~PgCluster()
{
    stop();
}

bool PgCluster::runAsOwner(const QStringList& command, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    if (m_asRoot)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                             QStringLiteral("--")} + command);
    else
        process.start(command.first(), command.mid(1));
    const bool finished = process.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PgCluster::start(QString* reason, bool* missing)
{
    *missing = false;
    m_bin = serverBinFolder();
    if (m_bin.isEmpty()) {
        *missing = true;
        *reason = QStringLiteral("PostgreSQL server programs (initdb, pg_ctl) are not installed; "
                                 "scripts/setup installs the postgresql package");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *missing = true;
        *reason = QStringLiteral("the Qt PostgreSQL driver (libqt6sql6-psql) is not installed");
        return false;
    }
    m_asRoot = ::geteuid() == 0;
    struct passwd* owner = m_asRoot ? ::getpwnam("postgres") : nullptr;
    if (m_asRoot && !owner) {
        *reason = QStringLiteral("running as root, but there is no postgres user to run the cluster");
        return false;
    }
    m_ownerUid = owner ? owner->pw_uid : ::geteuid();
    m_ownerGid = owner ? owner->pw_gid : ::getegid();
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quintara-pg-XXXXXX"));
    if (!m_dir->isValid()) {
        *reason = QStringLiteral("cannot create a temporary folder");
        return false;
    }
    m_data = m_dir->filePath(QStringLiteral("data"));
    {
        QFile ownerFile(m_dir->filePath(QStringLiteral("owner")));
        if (!ownerFile.open(QIODevice::WriteOnly)
            || ownerFile.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n") <= 0) {
            *reason = QStringLiteral("cannot write the owner file");
            return false;
        }
    }
    const QString passwordFile = m_dir->filePath(QStringLiteral("pw"));
    {
        QFile file(passwordFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(password().toUtf8() + "\n") <= 0) {
            *reason = QStringLiteral("cannot write the password file");
            return false;
        }
    }
    if (m_asRoot) {
        const QByteArray dir = QFile::encodeName(m_dir->path());
        if (::chown(dir.constData(), owner->pw_uid, owner->pw_gid) != 0
            || ::chown(QFile::encodeName(passwordFile).constData(), owner->pw_uid, owner->pw_gid) != 0) {
            *reason = QStringLiteral("cannot hand the temporary folder to the postgres user");
            return false;
        }
    }
    QString output;
    if (!runAsOwner({m_bin + QStringLiteral("/initdb"), QStringLiteral("-D"), m_data, QStringLiteral("-U"),
                     user(), QStringLiteral("--pwfile=") + passwordFile, QStringLiteral("--auth-local=trust"),
                     QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                     QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                    &output)) {
        *reason = QStringLiteral("initdb failed: ") + output.right(2000);
        return false;
    }
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt)
        m_running = startPostmaster(reason);
    return m_running;
}

bool PgCluster::startPostmaster(QString* reason)
{
    m_port = freePort();
    m_postmaster.setProgram(m_bin + QStringLiteral("/postgres"));
    m_postmaster.setArguments({QStringLiteral("-D"), m_data, QStringLiteral("-p"), QString::number(m_port),
                               QStringLiteral("-k"), m_dir->path(), QStringLiteral("-c"),
                               QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"),
                               QStringLiteral("fsync=off"), QStringLiteral("-c"),
                               QStringLiteral("max_connections=40")});
    m_postmaster.setStandardOutputFile(m_dir->filePath(QStringLiteral("log")));
    m_postmaster.setStandardErrorFile(m_dir->filePath(QStringLiteral("log")), QIODevice::Append);
    const uid_t uid = m_ownerUid;
    const gid_t gid = m_ownerGid;
    const bool drop = m_asRoot;
    const pid_t parent = ::getpid();
    m_postmaster.setChildProcessModifier([uid, gid, drop, parent] {
        if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(127);
        // After the change of user, which clears it: SIGQUIT is PostgreSQL's
        // immediate shutdown, which also ends the server's own children.
        ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
        if (::getppid() != parent)
            ::_exit(127);  // the test ended before the signal was asked for
    });
    m_postmaster.start();
    if (!m_postmaster.waitForStarted(10000)) {
        *reason = QStringLiteral("cannot start postgres: ") + m_postmaster.errorString();
        return false;
    }
    // Ready once it takes connections; the log says why it stopped otherwise.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        QFile log(m_dir->filePath(QStringLiteral("log")));
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains("ready to accept connections"))
            return true;
        if (m_postmaster.waitForFinished(100))
            break;
    }
    QFile log(m_dir->filePath(QStringLiteral("log")));
    log.open(QIODevice::ReadOnly);
    *reason = (deadline.hasExpired() ? QStringLiteral("postgres did not take connections within 60 s: ")
                                     : QStringLiteral("postgres stopped while starting: "))
        + QString::fromLocal8Bit(log.readAll().right(2000));
    stopPostmaster();
    return false;
}

void PgCluster::stop()
{
    stopPostmaster();
    m_running = false;
}

void PgCluster::stopPostmaster()
{
    if (m_postmaster.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_postmaster.processId()), SIGQUIT);
    if (!m_postmaster.waitForFinished(30000)) {
        m_postmaster.kill();
        m_postmaster.waitForFinished(10000);
    }
}

std::optional<DatabaseUrl> PgCluster::createDatabase(const QString& name, QString* error)
{
    DatabaseUrl url;
    url.kind = DatabaseUrl::Kind::Postgresql;
    url.host = QStringLiteral("127.0.0.1");
    url.port = m_port;
    url.user = user();
    url.password = password();
    url.databaseName = name;
    const QString connection = QStringLiteral("pg-cluster-admin");
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        admin.setHostName(url.host);
        admin.setPort(url.port);
        admin.setUserName(url.user);
        admin.setPassword(url.password);
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery query(admin);
            // The name is the test's own identifier, not outside input.
            ok = query.exec(QStringLiteral("SET client_min_messages TO WARNING"))
                && query.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(name))
                && query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
            if (!ok && error)
                *error = query.lastError().text();
        } else if (error) {
            *error = admin.lastError().text();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok)
        return std::nullopt;
    return url;
}
