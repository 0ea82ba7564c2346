#pragma once

// Talking to the real quintara-server from a test: requests over HTTP or
// HTTPS, each with its own time limit, and its commands (admin, backup) run
// as processes.

#include "server_process.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslConfiguration>

struct HttpReply
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
};

class ServerClient
{
public:
    static constexpr int RequestMs = 30000;

    // The TLS settings of every request (HTTPS: the CAs to trust).
    void setSslConfiguration(const QSslConfiguration& configuration) { m_ssl = configuration; }

    HttpReply get(const QString& url) { return run(request(url), QByteArray(), false); }
    // A form upload to base + "/app/uploadscores.php".
    HttpReply upload(const QString& base, const QByteArray& formBody)
    {
        QNetworkRequest posted = request(base + QStringLiteral("/app/uploadscores.php"));
        posted.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        return run(posted, formBody, true);
    }
    // Form uploads of `bodies[i]` to `bases[i]`, all sent at once; the replies in order.
    QList<HttpReply> uploadAll(const QStringList& bases, const QList<QByteArray>& bodies)
    {
        QList<QNetworkReply*> replies;
        for (qsizetype i = 0; i < bases.size(); ++i) {
            QNetworkRequest posted = request(bases[i] + QStringLiteral("/app/uploadscores.php"));
            posted.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
            replies.append(m_network.post(posted, bodies[i]));
        }
        QList<HttpReply> results;
        for (QNetworkReply* reply : replies)
            results.append(finish(reply));
        return results;
    }
    // The table of `mode` as the game fetches it.
    QByteArray table(const QString& base, const QString& mode)
    {
        return get(base + QStringLiteral("/app/allhighscores.php?gamemode=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(mode)))
            .body;
    }

private:
    QNetworkRequest request(const QString& url)
    {
        QNetworkRequest made{QUrl(url)};
        made.setTransferTimeout(RequestMs);
        if (m_ssl)
            made.setSslConfiguration(*m_ssl);
        return made;
    }
    HttpReply run(const QNetworkRequest& request, const QByteArray& body, bool post)
    {
        return finish(post ? m_network.post(request, body) : m_network.get(request));
    }
    HttpReply finish(QNetworkReply* reply)
    {
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();  // the transfer time-out ends it at the latest
        }
        HttpReply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                         reply->error(), reply->errorString()};
        reply->deleteLater();
        return result;
    }

    QNetworkAccessManager m_network;
    std::optional<QSslConfiguration> m_ssl;
};

struct CommandResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `quintara-server ARGUMENTS` to its end (at most `limitMs`).
inline CommandResult RunServerCommand(const QStringList& arguments, int limitMs = 60000)
{
    QProcess process;
    process.start(ServerProcess::program(), arguments);
    CommandResult result;
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.err = QStringLiteral("did not end within %1 ms").arg(limitMs);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
