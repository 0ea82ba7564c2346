#include "app/app_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

QString AppOptions::defaultDataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

ParsedOptions parseOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("AppOptions",
                                    "Quintara: a drill game for the 120-button Stradella bass keyboard."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QCoreApplication::translate("AppOptions", "Keep score records in <dir>."),
                                     QCoreApplication::translate("AppOptions", "dir"));
    const QCommandLineOption server(QStringLiteral("server"),
                                    QCoreApplication::translate("AppOptions", "Use the score server at <url>."),
                                    QCoreApplication::translate("AppOptions", "url"));
    parser.addOption(dataDir);
    parser.addOption(server);

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "quintara: %s\n%s\n", qPrintable(parser.errorText()),
                     qPrintable(QCoreApplication::translate("AppOptions", "Try 'quintara --help'.")));
        parsed.exit = true;
        parsed.exitCode = 2;
        return parsed;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        parsed.exit = true;
        return parsed;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                    qPrintable(QCoreApplication::applicationVersion()));
        parsed.exit = true;
        return parsed;
    }
    parsed.options.dataRoot = parser.isSet(dataDir)
                                  ? QDir(parser.value(dataDir)).absolutePath()
                                  : AppOptions::defaultDataRoot();
    if (parser.isSet(server)) {
        const QUrl url(parser.value(server), QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http")
                               && url.scheme() != QLatin1String("https"))) {
            std::fprintf(stderr, "quintara: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "AppOptions", "--server needs an http:// or https:// address, not '%1'")
                                        .arg(parser.value(server))));
            parsed.exit = true;
            parsed.exitCode = 2;
            return parsed;
        }
        parsed.options.serverUrl = parser.value(server);
    }
    return parsed;
}

void loadRememberedSettings(AppOptions& options, bool serverGiven)
{
    QSettings settings;
    options.playerName = settings.value(QStringLiteral("player/name")).toString();
    if (serverGiven) {
        settings.setValue(QStringLiteral("server/url"), options.serverUrl);
    } else {
        options.serverUrl = settings.value(QStringLiteral("server/url"),
                                           AppOptions::defaultServerUrl()).toString();
    }
}

void rememberPlayerName(const QString& name)
{
    QSettings().setValue(QStringLiteral("player/name"), name);
}
