#pragma once

// Addresses of the score server's pages under its base address. Query values
// (game mode, player name) are percent-encoded as UTF-8, so a space, "&", "#"
// or any script travels as the value it is.

#include <QString>
#include <QUrl>

// base + "/app/allhighscores.php?gamemode=" + game mode
QUrl AllScoresUrl(const QUrl& base, const QString& gameMode);
// base + "/app/myhighscores.php?user=" + player + "&gamemode=" + game mode
QUrl MyScoresUrl(const QUrl& base, const QString& player, const QString& gameMode);
// base + "/app/uploadscores.php"
QUrl UploadPageUrl(const QUrl& base);
