#include "app/app_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestAppOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Quintara"));
        QSettings().clear();
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("dataRoot");
        QTest::addColumn<QString>("server");
        const QString fallback = AppOptions::defaultDataRoot();
        QTest::newRow("nothing") << QStringList{} << false << 0 << fallback << QString();
        QTest::newRow("data dir") << QStringList{"--data-dir", "/tmp/q"} << false << 0 << "/tmp/q"
                                  << QString();
        QTest::newRow("relative data dir")
            << QStringList{"--data-dir", "rel"} << false << 0 << QDir("rel").absolutePath() << QString();
        QTest::newRow("server") << QStringList{"--server", "http://scores.example:8080"} << false << 0
                                << fallback << "http://scores.example:8080";
        QTest::newRow("server without scheme") << QStringList{"--server", "scores.example"} << true << 2
                                               << QString() << QString();
        QTest::newRow("server of another scheme")
            << QStringList{"--server", "file:///etc/passwd"} << true << 2 << QString() << QString();
        QTest::newRow("unknown option") << QStringList{"--fast"} << true << 2 << QString() << QString();
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << QString() << QString();
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << QString() << QString();
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        QFETCH(int, exitCode);
        QFETCH(QString, dataRoot);
        QFETCH(QString, server);
        const ParsedOptions parsed = parseOptions(QStringList{"quintara"} + arguments);
        QCOMPARE(parsed.exit, exits);
        QCOMPARE(parsed.exitCode, exitCode);
        if (!exits) {
            QCOMPARE(parsed.options.dataRoot, dataRoot);
            QCOMPARE(parsed.options.serverUrl, server);
        }
    }

    void serverAndPlayerAreRemembered()
    {
        AppOptions first;
        loadRememberedSettings(first, false);
        QCOMPARE(first.serverUrl, AppOptions::defaultServerUrl());
        QCOMPARE(first.playerName, QString());

        AppOptions given;
        given.serverUrl = QStringLiteral("http://10.0.0.2:9000");
        loadRememberedSettings(given, true);
        rememberPlayerName(QStringLiteral("Zoë"));

        AppOptions later;
        loadRememberedSettings(later, false);
        QCOMPARE(later.serverUrl, QStringLiteral("http://10.0.0.2:9000"));
        QCOMPARE(later.playerName, QStringLiteral("Zoë"));
    }
};

QTEST_GUILESS_MAIN(TestAppOptions)
#include "test_app_options.moc"
