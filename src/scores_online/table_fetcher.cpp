#include "scores_online/table_fetcher.h"

#include "scores_online/server_urls.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

TableFetcher::TableFetcher(const QUrl& server, const QString& playerName, int requestMs,
                           QObject* parent)
    : QObject(parent), m_server(server), m_playerName(playerName), m_requestMs(requestMs),
      m_network(new QNetworkAccessManager(this))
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

    connect(reply, &QNetworkReply::finished, this, [this, reply, limit, done] {
        limit->stop();
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        const QString text = reply->error() == QNetworkReply::NoError
                                 ? QString::fromUtf8(reply->readAll())
                                 : QString();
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
