#pragma once

// quintara-server backup --to FILE: a copy of a SQLite database, made with
// SQLite's online backup while servers keep using the database.

#include <QString>
#include <QStringList>

// `arguments` are those after "backup"; returns the exit code.
int RunBackup(const QStringList& arguments, const QString& defaultSqlitePath);
