#pragma once

// What quintara-server's commands (admin, backup) share on the command line:
// the database option, the checks of an existing database, and output.

#include "database_url.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>

// --database URL, as the server takes it.
QCommandLineOption DatabaseOption(const QString& defaultSqlitePath);

// The database `text` names. A SQLite file must exist already (a mistyped
// path must not make a new, empty database) and belong to the user running
// this, as the files SQLite makes beside it will. Nothing, with `error`,
// otherwise.
std::optional<DatabaseUrl> ExistingDatabase(const QString& text, const QString& defaultSqlitePath,
                                            const QString& environmentPassword, QString* error);

// The parser's help with its usage line naming the command: "Usage:
// quintara-server " + `usage`.
QString HelpText(const QCommandLineParser& parser, const QString& usage);

void PrintText(const QString& text);   // to stdout as it is
void PrintLine(const QString& line);   // to stdout, with a line break
void PrintError(const QString& line);  // "quintara-server: " + line, to stderr
// Prints the error and where to find help; the exit code of a usage error.
int UsageError(const QString& line, const QString& command);
