// The moderators' side of the store: a player's scores, hiding and showing
// again, and the moderation log. Each change is one transaction with its log
// entry and one more on the hide counter.

#include "sql_score_store.h"

#include <QDateTime>
#include <QVariant>

namespace {

constexpr char ScoreColumns[] = "SELECT s.id, s.game_mode, s.record_name, s.player, s.stamp, s.score, s.finished, "
                                "s.uploaded_at, h.reason FROM scores s "
                                "LEFT JOIN hidden_scores h ON h.score_id = s.id ";

ModerationStore::PlayerScore playerScoreOf(const QSqlQuery& query)
{
    ModerationStore::PlayerScore score;
    score.id = query.value(0).toLongLong();
    score.gameMode = query.value(1).toString();
    score.entry.fileName = query.value(2).toString();
    score.entry.playerName = query.value(3).toString();
    score.entry.date = query.value(4).toString();
    score.entry.score = query.value(5).toInt();
    score.entry.finished = query.value(6).toInt() != 0;
    score.uploadedAt = query.value(7).toLongLong();
    if (!query.value(8).isNull())
        score.hiddenReason = query.value(8).toString();
    return score;
}

} // namespace

std::optional<QList<ModerationStore::PlayerScore>> SqlScoreStore::playerScores(const QString& player, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    query.prepare(QLatin1String(ScoreColumns) + QLatin1String("WHERE s.player = ? ORDER BY s.id"));
    query.addBindValue(player);
    if (!query.exec()) {
        fail(query.lastError(), QStringLiteral("cannot read the player's scores"), error);
        return std::nullopt;
    }
    QList<PlayerScore> scores;
    while (query.next())
        scores.append(playerScoreOf(query));
    return scores;
}

std::optional<std::optional<ModerationStore::HiddenPlayer>> SqlScoreStore::playerHidden(const QString& player,
                                                                                        QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT reason, hidden_at FROM hidden_players WHERE player = ?"));
    query.addBindValue(player);
    if (!query.exec()) {
        fail(query.lastError(), QStringLiteral("cannot read the hidden players"), error);
        return std::nullopt;
    }
    if (!query.next())
        return std::optional<HiddenPlayer>();
    return std::optional<HiddenPlayer>(HiddenPlayer{query.value(0).toString(), query.value(1).toLongLong()});
}

std::optional<std::optional<ModerationStore::PlayerScore>> SqlScoreStore::score(qint64 id, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.prepare(QLatin1String(ScoreColumns) + QLatin1String("WHERE s.id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        fail(query.lastError(), QStringLiteral("cannot read the score"), error);
        return std::nullopt;
    }
    if (!query.next())
        return std::optional<PlayerScore>();
    return std::optional<PlayerScore>(playerScoreOf(query));
}

std::optional<ModerationStore::Change> SqlScoreStore::moderate(
    const QString& action, const QString& target, const QString& reason, const QString& actor,
    const std::function<std::optional<Change>(QString*)>& change, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlDatabase database = db();
    if (!beginWriting(error))
        return std::nullopt;
    const std::optional<Change> outcome = change(error);
    if (outcome != Change::Done) {
        database.rollback();
        return outcome;
    }
    if (!addLog(action, target, reason, actor, error) || !countChange(error)) {
        database.rollback();
        return std::nullopt;
    }
    if (!database.commit()) {
        fail(database.lastError(), QStringLiteral("cannot commit the change"), error);
        database.rollback();
        return std::nullopt;
    }
    return Change::Done;
}

namespace {

// Runs `statement` with `values`; how many rows it changed, or nothing.
std::optional<int> changeRows(QSqlDatabase database, const QString& statement, const QVariantList& values,
                              QString* error)
{
    QSqlQuery query(database);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        return std::nullopt;
    }
    return query.numRowsAffected();
}

} // namespace

std::optional<ModerationStore::Change> SqlScoreStore::hideScore(qint64 id, const QString& reason, const QString& actor,
                                                                QString* error)
{
    return moderate(QStringLiteral("hide score"), QString::number(id), reason, actor,
                    [this, id, &reason](QString* problem) -> std::optional<Change> {
                        const std::optional<std::optional<PlayerScore>> found = score(id, problem);
                        if (!found)
                            return std::nullopt;
                        if (!*found)
                            return Change::NotFound;
                        const std::optional<int> rows = changeRows(
                            db(),
                            QStringLiteral("INSERT INTO hidden_scores (score_id, reason, hidden_at) VALUES (?, ?, ?) "
                                           "ON CONFLICT (score_id) DO NOTHING"),
                            {id, reason, QDateTime::currentSecsSinceEpoch()}, problem);
                        if (!rows)
                            return std::nullopt;
                        return *rows > 0 ? Change::Done : Change::AlreadyThus;
                    },
                    error);
}

std::optional<ModerationStore::Change> SqlScoreStore::unhideScore(qint64 id, const QString& reason,
                                                                  const QString& actor, QString* error)
{
    return moderate(QStringLiteral("unhide score"), QString::number(id), reason, actor,
                    [this, id](QString* problem) -> std::optional<Change> {
                        const std::optional<std::optional<PlayerScore>> found = score(id, problem);
                        if (!found)
                            return std::nullopt;
                        if (!*found)
                            return Change::NotFound;
                        const std::optional<int> rows = changeRows(
                            db(), QStringLiteral("DELETE FROM hidden_scores WHERE score_id = ?"), {id}, problem);
                        if (!rows)
                            return std::nullopt;
                        return *rows > 0 ? Change::Done : Change::AlreadyThus;
                    },
                    error);
}

std::optional<ModerationStore::Change> SqlScoreStore::hidePlayer(const QString& player, const QString& reason,
                                                                 const QString& actor, QString* error)
{
    return moderate(QStringLiteral("hide player"), player, reason, actor,
                    [this, &player, &reason](QString* problem) -> std::optional<Change> {
                        const std::optional<int> rows = changeRows(
                            db(),
                            QStringLiteral("INSERT INTO hidden_players (player, reason, hidden_at) VALUES (?, ?, ?) "
                                           "ON CONFLICT (player) DO NOTHING"),
                            {player, reason, QDateTime::currentSecsSinceEpoch()}, problem);
                        if (!rows)
                            return std::nullopt;
                        return *rows > 0 ? Change::Done : Change::AlreadyThus;
                    },
                    error);
}

std::optional<ModerationStore::Change> SqlScoreStore::unhidePlayer(const QString& player, const QString& reason,
                                                                   const QString& actor, QString* error)
{
    return moderate(QStringLiteral("unhide player"), player, reason, actor,
                    [this, &player](QString* problem) -> std::optional<Change> {
                        const std::optional<int> rows = changeRows(
                            db(), QStringLiteral("DELETE FROM hidden_players WHERE player = ?"), {player}, problem);
                        if (!rows)
                            return std::nullopt;
                        return *rows > 0 ? Change::Done : Change::AlreadyThus;
                    },
                    error);
}

std::optional<QList<ModerationStore::LogEntry>> SqlScoreStore::moderationLog(int limit, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT at, action, target, reason, actor FROM moderation_log "
                                 "ORDER BY id DESC LIMIT ?"));
    query.addBindValue(limit);
    if (!query.exec()) {
        fail(query.lastError(), QStringLiteral("cannot read the moderation log"), error);
        return std::nullopt;
    }
    QList<LogEntry> entries;
    while (query.next())
        entries.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), query.value(4).toString()});
    return entries;
}
