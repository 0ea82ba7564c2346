#pragma once

// The two requests behind the online table: the score server's whole table
// of a game mode, then the player's own entries in it, fetched one after the
// other on events. Each request is limited from its start to its end, so a
// server that sends a byte now and then cannot keep the window loading, and
// each reply in size: the bytes are taken as they come, and a reply that
// grows past the limit is dropped at once, never held whole.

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
    // Far above the largest table a real server sends.
    static constexpr qint64 DefaultMaxReplyBytes = 64 * 1024 * 1024;

    // Each request may take `requestMs` from its start to its end, and its
    // reply may hold `maxReplyBytes` (after any decompression).
    TableFetcher(const QUrl& server, const QString& playerName, int requestMs,
                 QObject* parent = nullptr, qint64 maxReplyBytes = DefaultMaxReplyBytes);
    ~TableFetcher() override;

    // Fetches the all-scores text of `gameMode`, then the player's text
    // whatever the first reply was. A fetch under way is dropped first.
    void fetch(const QString& gameMode);
    // Drops the fetch under way; nothing is reported for it.
    void abort();
    bool busy() const { return m_reply != nullptr; }

Q_SIGNALS:
    // Both requests have ended. A request that failed (refused, dropped, an
    // error status), ran out of time or grew past the size gives an empty text.
    void fetched(const QString& allScoresText, const QString& myScoresText);

private:
    void get(const QUrl& url, void (TableFetcher::*done)(const QString&));
    void allScoresFetched(const QString& text);
    void myScoresFetched(const QString& text);

    QUrl m_server;
    QString m_playerName;
    int m_requestMs = 0;
    qint64 m_maxReplyBytes = 0;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_gameMode;   // of the fetch under way
    QString m_allScores;  // its first reply
};
