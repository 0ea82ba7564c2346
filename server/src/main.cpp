// quintara-server: the Quintara score server.

#include "admin/admin_command.h"
#include "admin/backup_command.h"
#include "http_server.h"
#include "server_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

#include <malloc.h>

int main(int argc, char* argv[])
{
    // Blocks of a megabyte or more (the tables' texts, request bodies) are
    // given back to the system when freed. Without a fixed threshold the C
    // library raises it to the size of the largest block freed, and the
    // tables, built anew after every batch of uploads, then stay in the
    // heap as holes the process keeps.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quintara-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss} %{if-warning}warning: %{endif}%{if-critical}error: %{endif}%{message}"));

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString defaultDatabase = QDir(dataFolder).filePath(QStringLiteral("scores.db"));
    // The commands besides serving: moderation and backups on the same database.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == QLatin1String("admin"))
        return RunAdmin(arguments.mid(2), defaultDatabase, qEnvironmentVariable("PGPASSWORD"));
    if (arguments.size() > 1 && arguments[1] == QLatin1String("backup"))
        return RunBackup(arguments.mid(2), defaultDatabase);
    const ParsedOptions parsed = ParseServerOptions(QCoreApplication::arguments(), defaultDatabase,
                                                    qEnvironmentVariable("PGPASSWORD"));
    if (!parsed.options) {
        if (!parsed.output.isEmpty())
            std::fputs(qPrintable(parsed.output), stdout);
        if (!parsed.error.isEmpty())
            std::fprintf(stderr, "quintara-server: %s\nTry quintara-server --help.\n", qPrintable(parsed.error));
        return parsed.exitCode;
    }
    return RunServer(*parsed.options);
}
