#include "database_url.h"

#include <QUrl>

QString DatabaseUrl::displayText() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    return text + host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + databaseName;
}

QString DatabaseUrl::driverName() const
{
    return kind == Kind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

std::optional<DatabaseUrl> DatabaseUrl::parse(const QString& url, const QString& defaultSqlitePath,
                                              const QString& environmentPassword, QString* error)
{
    auto fail = [error](const QString& text) -> std::optional<DatabaseUrl> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    DatabaseUrl result;
    if (url.startsWith(QLatin1String("sqlite:"))) {
        QString path = url.mid(7);
        if (path.startsWith(QLatin1String("//")))
            path = path.mid(2);  // sqlite:///abs/path
        result.kind = Kind::Sqlite;
        result.path = path.isEmpty() ? defaultSqlitePath : path;
        return result;
    }
    if (!url.startsWith(QLatin1String("postgresql://")) && !url.startsWith(QLatin1String("postgres://")))
        return fail(QStringLiteral("unknown database URL: it must start with sqlite: or postgresql://"));

    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return fail(QStringLiteral("malformed PostgreSQL URL (expected postgresql://user:password@host:port/dbname)"));
    result.kind = Kind::Postgresql;
    result.user = parsed.userName(QUrl::FullyDecoded);
    result.password = parsed.password(QUrl::FullyDecoded);
    if (result.password.isEmpty())
        result.password = environmentPassword;
    result.host = parsed.host(QUrl::FullyDecoded);
    if (result.host.isEmpty())
        result.host = QStringLiteral("localhost");
    result.port = parsed.port(5432);
    result.databaseName = parsed.path(QUrl::FullyDecoded);
    if (result.databaseName.startsWith(QLatin1Char('/')))
        result.databaseName.remove(0, 1);
    if (result.databaseName.isEmpty() || result.databaseName.contains(QLatin1Char('/')))
        return fail(QStringLiteral("the PostgreSQL URL names no database (postgresql://user@host:port/dbname)"));
    return result;
}
