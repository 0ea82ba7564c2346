#include "admin/command_line.h"

#include <QFile>

#include <cstdio>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

QCommandLineOption DatabaseOption(const QString& defaultSqlitePath)
{
    return QCommandLineOption(QStringLiteral("database"),
                              QStringLiteral("sqlite:PATH or postgresql://user@host:port/dbname, the server's "
                                             "--database (default sqlite:%1).")
                                  .arg(defaultSqlitePath),
                              QStringLiteral("URL"), QStringLiteral("sqlite:"));
}

std::optional<DatabaseUrl> ExistingDatabase(const QString& text, const QString& defaultSqlitePath,
                                            const QString& environmentPassword, QString* error)
{
    QString problem;
    std::optional<DatabaseUrl> url = DatabaseUrl::parse(text, defaultSqlitePath, environmentPassword, &problem);
    if (!url) {
        *error = QStringLiteral("--database: ") + problem;
        return std::nullopt;
    }
    if (url->kind != DatabaseUrl::Kind::Sqlite)
        return url;
    struct stat status{};
    if (::stat(QFile::encodeName(url->path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = QStringLiteral("no database file %1 (give the server's --database)").arg(url->path);
        return std::nullopt;
    }
    // SQLite makes its -wal and -shm files as whoever opens the database:
    // made by another user, the server could no longer open its own.
    if (status.st_uid != ::geteuid()) {
        const passwd* owner = ::getpwuid(status.st_uid);
        const QString name = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(status.st_uid);
        *error = QStringLiteral("%1 belongs to the user %2: run this as that user "
                                "(runuser -u %2 -- quintara-server ...)")
                     .arg(url->path, name);
        return std::nullopt;
    }
    return url;
}

QString HelpText(const QCommandLineParser& parser, const QString& usage)
{
    const QString text = parser.helpText();
    return QStringLiteral("Usage: quintara-server ") + usage + text.mid(text.indexOf(QLatin1Char('\n')));
}

void PrintText(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

void PrintLine(const QString& line)
{
    PrintText(line + QLatin1Char('\n'));
}

void PrintError(const QString& line)
{
    std::fprintf(stderr, "quintara-server: %s\n", line.toLocal8Bit().constData());
}

int UsageError(const QString& line, const QString& command)
{
    PrintError(line);
    std::fprintf(stderr, "Try quintara-server %s --help.\n", command.toLocal8Bit().constData());
    return 2;
}
