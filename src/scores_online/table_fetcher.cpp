#include "scores_online/table_fetcher.h"

#include "scores_online/server_urls.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

TableFetcher::TableFetcher(const QUrl& server, const QString& playerName, int requestMs,
                           QObject* parent, qint64 maxReplyBytes)
    : QObject(parent), m_server(server), m_playerName(playerName), m_requestMs(requestMs),
      m_maxReplyBytes(maxReplyBytes), m_network(new QNetworkAccessManager(this))
{
}

TableFetcher::~TableFetcher()
{
    abort();
}

void TableFetcher::fetch(const QString& gameMode)
{
    abort();
    m_gameMode = gameMode;
    m_allScores.clear();
    get(AllScoresUrl(m_server, m_gameMode), &TableFetcher::allScoresFetched);
}

void TableFetcher::abort()
{
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void TableFetcher::get(const QUrl& url, void (TableFetcher::*done)(const QString&))
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;

    // The limit runs from the request's start to its end, so a server that
    // never falls quiet for long cannot hold it open (a transfer timeout only
    // counts the quiet between two bytes). Running out ends the request as a
    // failed one.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(m_requestMs);

    // The bytes are taken as they come, so that the reply's own buffer stays
    // small; past the size the request ends as a failed one and what came so
    // far is let go.
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 maxBytes = m_maxReplyBytes;
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge, maxBytes] {
        if (*tooLarge)
            return;
        if (body->size() + reply->bytesAvailable() > maxBytes) {
            *tooLarge = true;
            *body = QByteArray();
            reply->abort();
            return;
        }
        body->append(reply->readAll());
    });

    connect(reply, &QNetworkReply::finished, this, [this, reply, limit, done, body, tooLarge] {
        limit->stop();
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        QString text;
        if (reply->error() == QNetworkReply::NoError && !*tooLarge) {
            if (body->size() + reply->bytesAvailable() <= m_maxReplyBytes) {
                body->append(reply->readAll());
                text = QString::fromUtf8(*body);
            }
        }
        *body = QByteArray();
        (this->*done)(text);
    });
}

void TableFetcher::allScoresFetched(const QString& text)
{
    m_allScores = text;
    get(MyScoresUrl(m_server, m_playerName, m_gameMode), &TableFetcher::myScoresFetched);
}

void TableFetcher::myScoresFetched(const QString& text)
{
    Q_EMIT fetched(m_allScores, text);
}
