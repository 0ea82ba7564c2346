#include "admin/backup_command.h"

#include "admin/command_line.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr char Description[] =
    "Copies a SQLite database the server uses to FILE, while servers go on reading and storing: SQLite's\n"
    "online backup copies one consistent state of it, page by page, and checks the copy. FILE must not\n"
    "exist yet. Run it as the user the server runs as. For PostgreSQL use pg_dump.";

// How long to wait for a moment when the database can be read.
constexpr int BusyMilliseconds = 30000;

struct CloseDatabase
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Opens `path` with `flags`; nothing, with `error`, when it cannot.
Database openDatabase(const QString& path, int flags, QString* error)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    Database db(handle);
    if (result != SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(handle ? sqlite3_errmsg(handle)
                                                                                     : sqlite3_errstr(result)));
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), BusyMilliseconds);
    return db;
}

// The whole of `source` into `target` in one step: one read transaction, so
// the copy is one state of the database; in WAL mode the servers' writers
// go on meanwhile. False, with `error`, when it fails.
bool copyDatabase(sqlite3* source, sqlite3* target, int* pages, QString* error)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        *error = QString::fromUtf8(sqlite3_errmsg(target));
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    int result = SQLITE_OK;
    do {
        result = sqlite3_backup_step(backup, -1);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while ((result == SQLITE_BUSY || result == SQLITE_LOCKED) && waited.elapsed() < BusyMilliseconds);
    *pages = sqlite3_backup_pagecount(backup);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errstr(result));
        return false;
    }
    if (sqlite3_errcode(target) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(target));
        return false;
    }
    return true;
}

// SQLite's own check of the copy: "ok", or what it found.
QString integrityOf(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    QString verdict = QStringLiteral("no answer");
    if (sqlite3_step(statement) == SQLITE_ROW)
        verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return verdict;
}

} // namespace

int RunBackup(const QStringList& arguments, const QString& defaultSqlitePath)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(Description));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption database = DatabaseOption(defaultSqlitePath);
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("The file to write the copy to; it must not exist."),
                                QStringLiteral("FILE"));
    parser.addOptions({database, to});
    if (!parser.parse(QStringList{QStringLiteral("quintara-server backup")} + arguments))
        return UsageError(parser.errorText(), QStringLiteral("backup"));
    if (parser.isSet(helpOption)) {
        PrintText(HelpText(parser, QStringLiteral("backup [options] --to FILE")));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()),
                          QStringLiteral("backup"));
    const QString target = parser.value(to);
    if (target.isEmpty())
        return UsageError(QStringLiteral("backup needs --to FILE"), QStringLiteral("backup"));
    QString error;
    const std::optional<DatabaseUrl> url = ExistingDatabase(parser.value(database), defaultSqlitePath, QString(), &error);
    if (!url)
        return UsageError(error, QStringLiteral("backup"));
    if (url->kind != DatabaseUrl::Kind::Sqlite)
        return UsageError(QStringLiteral("backup copies a SQLite database; for PostgreSQL use pg_dump"),
                          QStringLiteral("backup"));

    // The target is made here, new, never through a link, and readable by
    // its owner alone (it holds every player's name). Its path goes to
    // SQLite as a file name, never into a statement.
    const QByteArray targetName = QFile::encodeName(target);
    const int fd = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        PrintError(QStringLiteral("cannot create %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    ::close(fd);
    auto failed = [&target](const QString& what) {
        QFile::remove(target);
        PrintError(what);
        return 1;
    };

    // Read-only: the backup never writes to the servers' database.
    Database source = openDatabase(url->path, SQLITE_OPEN_READONLY, &error);
    Database copy = source ? openDatabase(target, SQLITE_OPEN_READWRITE, &error) : nullptr;
    if (!source || !copy)
        return failed(error);
    int pages = 0;
    if (!copyDatabase(source.get(), copy.get(), &pages, &error))
        return failed(QStringLiteral("the backup of %1 failed: %2").arg(url->path, error));
    const QString integrity = integrityOf(copy.get());
    if (integrity != QLatin1String("ok"))
        return failed(QStringLiteral("the copy in %1 does not pass SQLite's integrity check: %2").arg(target, integrity));
    copy.reset();
    PrintLine(QStringLiteral("Copied %1 (%2 pages) to %3; SQLite's integrity check of the copy: ok.")
                  .arg(url->path)
                  .arg(pages)
                  .arg(target));
    return 0;
}
