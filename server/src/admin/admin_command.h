#pragma once

// quintara-server admin: moderation on the database a server uses, from the
// command line: a player's scores, hiding and showing again a score or a
// player, and the moderation log. The servers on the database notice each
// change within their refresh interval.

#include <QString>
#include <QStringList>

// `arguments` are those after "admin". Writes to stdout and stderr; returns
// the exit code. `defaultSqlitePath` and `environmentPassword` as the
// server's options take them.
int RunAdmin(const QStringList& arguments, const QString& defaultSqlitePath, const QString& environmentPassword);

// Text from the store made safe for a terminal: control and invisible
// formatting characters are written as \x{HEX}.
QString TerminalText(const QString& text);
