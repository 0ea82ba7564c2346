#pragma once

// The two requests behind the online table: the score server's whole table
// of a game mode, then the player's own entries in it, fetched one after the
// other on events. Each request is limited from its start to its end, so a
// server that sends a byte now and then cannot keep the window loading.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

class TableFetcher : public QObject
{
    Q_OBJECT

public:
    // Each request may take `requestMs` from its start to its end.
    TableFetcher(const QUrl& server, const QString& playerName, int requestMs,
                 QObject* parent = nullptr);
    ~TableFetcher() override;

    // Fetches the all-scores text of `gameMode`, then the player's text
    // whatever the first reply was. A fetch under way is dropped first.
    void fetch(const QString& gameMode);
    // Drops the fetch under way; nothing is reported for it.
    void abort();
    bool busy() const { return m_reply != nullptr; }

Q_SIGNALS:
    // Both requests have ended. A request that failed (refused, dropped, an
    // error status) or ran out of time gives an empty text.
    void fetched(const QString& allScoresText, const QString& myScoresText);

private:
    void get(const QUrl& url, void (TableFetcher::*done)(const QString&));
    void allScoresFetched(const QString& text);
    void myScoresFetched(const QString& text);

    QUrl m_server;
    QString m_playerName;
    int m_requestMs = 0;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_gameMode;   // of the fetch under way
    QString m_allScores;  // its first reply
};
