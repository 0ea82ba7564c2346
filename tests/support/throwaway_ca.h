#pragma once

// A certificate authority made for one test run with the openssl program, in
// a temporary folder: its certificate, and a server certificate it signed
// for 127.0.0.1 and localhost with that certificate's key. Trusted only by a
// test that adds caCertificate() to its own TLS settings.

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ThrowawayCa
{
public:
    // Makes the authority and the server certificate; `error` says why not.
    bool create(QString* error)
    {
        if (!m_folder.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString ec = QStringLiteral("ec");
        const QString curve = QStringLiteral("ec_paramgen_curve:prime256v1");
        QFile extensions(path("server.ext"));
        if (!extensions.open(QIODevice::WriteOnly)
            || extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                "basicConstraints=CA:FALSE\n"
                                "keyUsage=critical,digitalSignature\n"
                                "extendedKeyUsage=serverAuth\n")
                < 0) {
            *error = extensions.errorString();
            return false;
        }
        extensions.close();
        return openssl({"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-days", "2", "-keyout",
                        path("ca.key"), "-out", path("ca.pem"), "-subj", "/CN=Quintara throwaway test CA",
                        "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"},
                       error)
            && openssl({"req", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout", path("server.key"), "-out",
                        path("server.csr"), "-subj", "/CN=127.0.0.1"},
                       error)
            && openssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                        "-set_serial", "2", "-days", "2", "-extfile", path("server.ext"), "-out", path("server.pem")},
                       error)
            // A second key, to offer the server with a certificate it does not belong to.
            && openssl({"genpkey", "-algorithm", ec, "-pkeyopt", curve, "-out", path("other.key")}, error)
            // The server's key locked with a pass phrase.
            && openssl({"pkey", "-in", path("server.key"), "-aes256", "-passout", "pass:throwaway", "-out",
                        path("locked.key")},
                       error);
    }

    QString caFile() const { return path("ca.pem"); }
    QString serverCertFile() const { return path("server.pem"); }
    QString serverKeyFile() const { return path("server.key"); }
    QString otherKeyFile() const { return path("other.key"); }
    QString lockedKeyFile() const { return path("locked.key"); }

    QSslCertificate caCertificate() const
    {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile());
        return certificates.value(0);
    }

private:
    QString path(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    static bool openssl(const QStringList& arguments, QString* error)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("openssl"), arguments);
        const bool ended = process.waitForFinished(30000);
        if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        if (!ended)
            process.kill();
        *error = QStringLiteral("openssl %1: %2 %3")
                     .arg(arguments.first(), process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }

    QTemporaryDir m_folder;
};
