/*
 * Builds the score server's page addresses from its base address. The base path loses its trailing
 * slashes and gets the page path added. Any query or fragment of the base is replaced by the
 * page's own query, whose values are percent-encoded.
 */
#include "scores_online/server_urls.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

QUrl pageUrl(const QUrl& base, const char* page)
{
    QUrl url = base;
    QString path = url.path();
    // Chopping the slashes makes a base of host/scores/ give host/scores/app/..., not a doubled
    // slash.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(page));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl withQuery(QUrl url, const QList<QPair<const char*, QString>>& items)
{
    QByteArray query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += key;
        query += '=';
        query += QUrl::toPercentEncoding(value);
    }
    // Every value was percent-encoded above, so an "&" or "=" inside a value cannot split the
    // query. Only the keys, "=" and "&" are literal.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

QUrl AllScoresUrl(const QUrl& base, const QString& gameMode)
{
    return withQuery(pageUrl(base, "/app/allhighscores.php"), {{"gamemode", gameMode}});
}

QUrl MyScoresUrl(const QUrl& base, const QString& player, const QString& gameMode)
{
    return withQuery(pageUrl(base, "/app/myhighscores.php"),
                     {{"user", player}, {"gamemode", gameMode}});
}

QUrl UploadPageUrl(const QUrl& base)
{
    return pageUrl(base, "/app/uploadscores.php");
}
