// The real server over HTTPS (--tls-cert, --tls-key) with a certificate of a
// throwaway authority made for the run: the game's requests and uploads, the
// certificate checked by the client, silent connections dropped, and the
// certificates it refuses to serve with.

#include "server_client.h"
#include "support/throwaway_ca.h"
#include "upload_fixtures.h"
#include "upload_pages.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtTest>

using namespace UploadPages;

class TestServerTls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void servesTheGameOverHttps();
    void silentConnectionsAreDropped();
    void refusesCertificatesItCannotServe_data();
    void refusesCertificatesItCannotServe();

private:
    bool startTlsServer(ServerProcess& server, const QStringList& more = {});
    // A client that trusts the throwaway authority (and the system's).
    QSslConfiguration trusting() const;

    ThrowawayCa m_ca;
    QTemporaryDir m_data;
};

void TestServerTls::initTestCase()
{
    QVERIFY2(QSslSocket::supportsSsl(), "Qt has a TLS backend");
    QString error;
    QVERIFY2(m_ca.create(&error), qPrintable(error));
    QVERIFY(m_data.isValid());
}

bool TestServerTls::startTlsServer(ServerProcess& server, const QStringList& more)
{
    static int next = 0;
    QString error;
    const bool started = server.start(QStringList{QStringLiteral("--database"),
                                                  QStringLiteral("sqlite:") + m_data.filePath(
                                                      QStringLiteral("scores-%1.db").arg(++next)),
                                                  QStringLiteral("--tls-cert"), m_ca.serverCertFile(),
                                                  QStringLiteral("--tls-key"), m_ca.serverKeyFile()}
                                          + more,
                                      &error);
    if (!started)
        qWarning().noquote() << error;
    return started;
}

QSslConfiguration TestServerTls::trusting() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_ca.caCertificate());
    return configuration;
}

// The game's pages and an upload over HTTPS; a client that does not trust the
// certificate's authority, or speaks plain HTTP, gets nothing.
void TestServerTls::servesTheGameOverHttps()
{
    ServerProcess server;
    QVERIFY(startTlsServer(server));
    QVERIFY2(server.base().startsWith(QLatin1String("https://127.0.0.1:")), qPrintable(server.base()));

    ServerClient client;
    client.setSslConfiguration(trusting());
    const HttpReply health = client.get(server.base() + QStringLiteral("/healthz"));
    QVERIFY2(health.error == QNetworkReply::NoError, qPrintable(health.errorText));
    QCOMPARE(health.status, 200);
    QCOMPARE(health.body, QByteArray("ok\n"));
    QCOMPARE(titleOf(client.get(server.base() + QStringLiteral("/app/uploadscores.php")).body),
             QStringLiteral("Quintara Upload Loaded"));

    const QByteArray record = Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {9000, 7500});
    const HttpReply uploaded = client.upload(server.base(), Upload::formBody(Upload::text({record})));
    QCOMPARE(uploaded.status, 200);
    QCOMPARE(summaryOf(uploaded.body).mid(0, 5), counts(1, 1, 0, 0, 0));
    QCOMPARE(client.table(server.base(), QStringLiteral("Training")),
             QByteArray("LOADED\n1 --- 16500 --- Anna --- 07-03-2009 14:05:09\n"));

    // The system's authorities alone do not vouch for the throwaway one.
    ServerClient untrusting;
    const HttpReply refused = untrusting.get(server.base() + QStringLiteral("/healthz"));
    QCOMPARE(refused.error, QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(refused.status, 0);
    // Plain HTTP on the HTTPS port: no page, only a closed connection.
    ServerClient plain;
    const HttpReply plainReply = plain.get(QStringLiteral("http://127.0.0.1:%1/healthz").arg(server.port()));
    QVERIFY(plainReply.error != QNetworkReply::NoError);
    QCOMPARE(plainReply.status, 0);

    // Still serving.
    QCOMPARE(client.get(server.base() + QStringLiteral("/healthz")).status, 200);
    QVERIFY(server.stop());
    QVERIFY2(server.log().contains("(TLS)"), server.log().constData());
}

// A client that connects and never starts the handshake is let go after the
// read time limit, and does not keep others waiting meanwhile.
void TestServerTls::silentConnectionsAreDropped()
{
    ServerProcess server;
    QVERIFY(startTlsServer(server, {QStringLiteral("--read-timeout"), QStringLiteral("1")}));
    QList<QTcpSocket*> silent;
    for (int i = 0; i < 5; ++i) {
        auto* socket = new QTcpSocket(this);
        socket->connectToHost(QStringLiteral("127.0.0.1"), quint16(server.port()));
        QVERIFY2(socket->waitForConnected(10000), "a silent client connected");
        silent.append(socket);
    }
    ServerClient client;
    client.setSslConfiguration(trusting());
    QCOMPARE(client.get(server.base() + QStringLiteral("/healthz")).status, 200);
    // Half-way through a handshake counts the same: a TLS record header and no more.
    silent.first()->write(QByteArray::fromHex("1603010200"));
    for (QTcpSocket* socket : std::as_const(silent)) {
        QDeadlineTimer deadline(15000);
        while (socket->state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
            socket->waitForDisconnected(100);
        QVERIFY2(socket->state() == QAbstractSocket::UnconnectedState,
                 "the server closed the silent connection within 15 s");
        QCOMPARE(socket->readAll(), QByteArray());
        delete socket;
    }
    QVERIFY(server.stop());
}

void TestServerTls::refusesCertificatesItCannotServe_data()
{
    QTest::addColumn<QStringList>("tlsArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString cert = m_ca.serverCertFile();
    const QString key = m_ca.serverKeyFile();
    const QString tlsCert = QStringLiteral("--tls-cert");
    const QString tlsKey = QStringLiteral("--tls-key");
    const QString missing = m_data.filePath(QStringLiteral("no-such.pem"));
    QTest::newRow("certificate without key") << QStringList{tlsCert, cert} << 2
                                             << QStringLiteral("--tls-cert and --tls-key go together");
    QTest::newRow("key without certificate") << QStringList{tlsKey, key} << 2
                                             << QStringLiteral("--tls-cert and --tls-key go together");
    QTest::newRow("no such certificate file") << QStringList{tlsCert, missing, tlsKey, key} << 1
                                              << QStringLiteral("cannot read ") + missing;
    QTest::newRow("a key as the certificate") << QStringList{tlsCert, key, tlsKey, key} << 1
                                              << QStringLiteral("--tls-cert %1: not a PEM certificate chain").arg(key);
    QTest::newRow("the certificate as the key") << QStringList{tlsCert, cert, tlsKey, cert} << 1
                                                << QStringLiteral("--tls-key %1: not a PEM private key").arg(cert);
    QTest::newRow("a key with a pass phrase")
        << QStringList{tlsCert, cert, tlsKey, m_ca.lockedKeyFile()} << 1
        << QStringLiteral("--tls-key %1: not a PEM private key without a pass phrase").arg(m_ca.lockedKeyFile());
    QTest::newRow("another certificate's key")
        << QStringList{tlsCert, cert, tlsKey, m_ca.otherKeyFile()} << 1
        << QStringLiteral("--tls-key %1 is not the key of the certificate in %2").arg(m_ca.otherKeyFile(), cert);
}

// Refused at once with the file and the reason, before the store is opened.
void TestServerTls::refusesCertificatesItCannotServe()
{
    QFETCH(QStringList, tlsArguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString database = m_data.filePath(QStringLiteral("refused.db"));
    const CommandResult result =
        RunServerCommand(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--database"),
                                     QStringLiteral("sqlite:") + database}
                             + tlsArguments,
                         30000);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY2(!result.out.contains(QLatin1String("listening")), qPrintable(result.out));
    QVERIFY(!QFileInfo::exists(database));
}

QTEST_MAIN(TestServerTls)
#include "test_server_tls.moc"
