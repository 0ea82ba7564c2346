#pragma once

#include <QString>
#include <QStringList>

// What the command line and the remembered settings say.
struct AppOptions {
    QString dataRoot;    // where the game-mode folders of the records live
    QString serverUrl;   // base address of the score server
    QString playerName;
    QString helpDir;     // folder of the program whose help is shown; its own when empty

    static QString defaultServerUrl() { return QStringLiteral("http://127.0.0.1:8765"); }
    static QString defaultDataRoot();
};

// Parses --data-dir, --server, --help and --version. --help and --version
// print and set `exitCode`; a bad option prints an error and sets it too.
struct ParsedOptions {
    AppOptions options;
    bool exit = false;
    int exitCode = 0;
};
ParsedOptions parseOptions(const QStringList& arguments);

// The player name and server address are remembered between runs.
void loadRememberedSettings(AppOptions& options, bool serverGiven);
void rememberPlayerName(const QString& name);
