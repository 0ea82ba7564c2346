#pragma once

// Where the scores are kept: "sqlite:PATH" or
// "postgresql://user:password@host:port/dbname". The password never appears
// in a text made for a log line.

#include <QString>

#include <optional>

struct DatabaseUrl
{
    enum class Kind { Sqlite, Postgresql };

    Kind kind = Kind::Sqlite;
    QString path;          // SQLite file
    QString user;          // PostgreSQL
    QString password;      // from the URL or PGPASSWORD; never logged
    QString host;
    int port = 5432;
    QString databaseName;

    // "sqlite:/path/scores.db" or "postgresql://user@host:port/dbname",
    // without the password.
    QString displayText() const;
    QString driverName() const;  // "QSQLITE" or "QPSQL"

    // Parses a URL; `defaultSqlitePath` is used for a bare "sqlite:" and the
    // password falls back to `environmentPassword` (PGPASSWORD). On failure
    // returns nothing and sets `error` (which never holds the password).
    static std::optional<DatabaseUrl> parse(const QString& url, const QString& defaultSqlitePath,
                                            const QString& environmentPassword, QString* error);
};
