#include "score_store.h"

#include "sql_score_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <sys/stat.h>

namespace {

// The columns an insert sets, bound by bindScore().
constexpr int ScoreColumns = 9;
constexpr char InsertColumns[] = "INSERT INTO scores (content_key, game_mode, record_name, player, stamp, "
                                 "stamp_seconds, score, finished, uploaded_at) VALUES ";

// The values of one row of the insert, from placeholder `first` on.
void bindScore(QSqlQuery& insert, int first, const ScoreStore::NewScore& score, qint64 now)
{
    insert.bindValue(first, QString::fromLatin1(score.contentKey));
    insert.bindValue(first + 1, score.gameMode);
    insert.bindValue(first + 2, score.entry.fileName);
    insert.bindValue(first + 3, score.entry.playerName);
    insert.bindValue(first + 4, score.entry.date);
    insert.bindValue(first + 5, score.dateSeconds ? QVariant(*score.dateSeconds)
                                                  : QVariant(QMetaType::fromType<qlonglong>()));
    insert.bindValue(first + 6, score.entry.score);
    insert.bindValue(first + 7, score.entry.finished ? 1 : 0);
    insert.bindValue(first + 8, now);
}

} // namespace


std::optional<SqlScoreStore::FileIdentity> SqlScoreStore::identityOf(const QString& path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<QString> SqlScoreStore::fileProblem()
{
    if (postgres() || !m_file)
        return std::nullopt;
    const std::optional<FileIdentity> now = identityOf(m_url.path);
    if (!now)
        return QStringLiteral("the database file %1 was removed").arg(m_url.path);
    if (*now != *m_file)
        return QStringLiteral("the database file %1 was replaced").arg(m_url.path);
    const QString logPath = m_url.path + QStringLiteral("-wal");
    const std::optional<FileIdentity> log = identityOf(logPath);
    if (!m_log) {
        // SQLite makes its log with the first write and keeps it while open.
        m_log = log;
        return std::nullopt;
    }
    if (!log)
        return QStringLiteral("the database log %1 was removed").arg(logPath);
    if (*log != *m_log)
        return QStringLiteral("the database log %1 was replaced").arg(logPath);
    return std::nullopt;
}

void SqlScoreStore::releaseCache()
{
    if (postgres())
        return;
    QSqlQuery query(db());
    query.exec(QStringLiteral("PRAGMA shrink_memory"));
}

bool SqlScoreStore::fail(const QSqlError& sqlError, const QString& what, QString* error)
{
    if (error)
        *error = what + QStringLiteral(": ") + sqlError.text();
    // A lost connection is opened again on the next call. (The SQLite driver
    // files a failed statement, a broken constraint say, as a connection
    // error; its connection is a file and stays usable.)
    if ((postgres() && sqlError.type() == QSqlError::ConnectionError) || !db().isOpen())
        db().close();
    return false;
}

bool SqlScoreStore::exec(QSqlQuery& query, const QString& statement, QString* error)
{
    if (!query.exec(statement))
        return fail(query.lastError(), statement.section(QLatin1Char('('), 0, 0).simplified(), error);
    return true;
}

bool SqlScoreStore::connect(QString* error)
{
    QSqlDatabase database = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(m_url.driverName(), m_connectionName);
    if (!database.isValid()) {
        if (error)
            *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(m_url.driverName());
        return false;
    }
    if (postgres()) {
        database.setHostName(m_url.host);
        database.setPort(m_url.port);
        database.setUserName(m_url.user);
        database.setPassword(m_url.password);
        database.setDatabaseName(m_url.databaseName);
        database.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        const QFileInfo file(m_url.path);
        if (!QDir().mkpath(file.absolutePath())) {
            if (error)
                *error = QStringLiteral("cannot create the folder %1").arg(file.absolutePath());
            return false;
        }
        database.setDatabaseName(m_url.path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!database.open())
        return fail(database.lastError(), QStringLiteral("cannot open %1").arg(m_url.displayText()), error);
    if (postgres()) {
        QSqlQuery query(database);
        // "relation already exists, skipping" and the like are not news.
        if (!exec(query, QStringLiteral("SET client_min_messages TO WARNING"), error))
            return false;
    } else {
        QSqlQuery query(database);
        // Write-ahead log: readers never wait for the writer, and a commit is
        // in the log before it is acknowledged.
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()
            || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            if (error)
                *error = QStringLiteral("cannot switch %1 to WAL mode").arg(m_url.displayText());
            database.close();
            return false;
        }
        if (!exec(query, QStringLiteral("PRAGMA synchronous=NORMAL"), error))
            return false;
        // The key index takes a page or more of every upload's new records
        // (its keys are random); keep it in memory rather than read it back
        // from the file for every insert.
        // Checkpoint every 64 MiB of log rather than every 4: the key index's
        // pages change over and over, and each is copied back once per
        // checkpoint however often it changed in between.
        if (!exec(query, QStringLiteral("PRAGMA wal_autocheckpoint=16384"), error))
            return false;
        if (!exec(query, QStringLiteral("PRAGMA cache_size=-65536"), error))
            return false;
        // The file first opened: if it is removed or replaced, what is
        // stored after that is lost (a connection made again keeps to it).
        if (!m_file) {
            m_file = identityOf(m_url.path);
            m_log = identityOf(m_url.path + QStringLiteral("-wal"));
        }
    }
    return true;
}

bool SqlScoreStore::ensureConnected(QString* error)
{
    return db().isOpen() || connect(error);
}

bool SqlScoreStore::migrate(QString* error)
{
    QSqlDatabase database = db();
    if (!beginWriting(error))
        return false;
    QSqlQuery query(database);
    auto rollback = [&database]() {
        database.rollback();
        return false;
    };
    // Servers starting together on one PostgreSQL database migrate one at a time.
    if (postgres() && !exec(query, QStringLiteral("SELECT pg_advisory_xact_lock(727176)"), error))
        return rollback();
    const QString idColumn = postgres() ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                                        : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
    const QStringList statements{
        QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS scores ("
                       "%1, "
                       "content_key VARCHAR(64) NOT NULL UNIQUE, "
                       "game_mode TEXT NOT NULL, "
                       "record_name TEXT NOT NULL, "
                       "player TEXT NOT NULL, "
                       "stamp TEXT NOT NULL, "
                       "stamp_seconds BIGINT, "
                       "score INTEGER NOT NULL, "
                       "finished INTEGER NOT NULL, "
                       "uploaded_at BIGINT NOT NULL)")
            .arg(idColumn),
        QStringLiteral("CREATE INDEX IF NOT EXISTS scores_by_mode ON scores (game_mode, id)"),
        // Version 2: scores the tables leave out, each with why and when.
        QStringLiteral("CREATE TABLE IF NOT EXISTS hidden_scores ("
                       "score_id BIGINT PRIMARY KEY REFERENCES scores (id), "
                       "reason TEXT NOT NULL, "
                       "hidden_at BIGINT NOT NULL)"),
        // Version 3: players the tables leave out, whatever they upload; the
        // log of every hide and unhide; and the hide counter, one more with
        // every change, by which every server notices a change.
        QStringLiteral("CREATE TABLE IF NOT EXISTS hidden_players ("
                       "player TEXT PRIMARY KEY, "
                       "reason TEXT NOT NULL, "
                       "hidden_at BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS moderation_log ("
                       "%1, "
                       "at BIGINT NOT NULL, "
                       "action TEXT NOT NULL, "
                       "target TEXT NOT NULL, "
                       "reason TEXT NOT NULL, "
                       "actor TEXT NOT NULL)")
            .arg(idColumn),
        QStringLiteral("CREATE TABLE IF NOT EXISTS hide_changes (id INTEGER PRIMARY KEY, changes BIGINT NOT NULL)"),
        QStringLiteral("INSERT INTO hide_changes (id, changes) VALUES (1, 0) ON CONFLICT (id) DO NOTHING"),
    };
    for (const QString& statement : statements) {
        if (!exec(query, statement, error))
            return rollback();
    }
    if (!exec(query, QStringLiteral("SELECT MAX(version) FROM schema_version"), error))
        return rollback();
    const int version = query.next() && !query.value(0).isNull() ? query.value(0).toInt() : 0;
    if (version > ScoreSchemaVersion) {
        if (error)
            *error = QStringLiteral("the database has schema version %1; this server knows up to %2")
                         .arg(version)
                         .arg(ScoreSchemaVersion);
        return rollback();
    }
    // Each version's tables are made above if missing (version 2 adds
    // hidden_scores to version 1, version 3 the moderation's tables); later
    // versions add their steps here, each from the version before it.
    if (version < ScoreSchemaVersion) {
        query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
        query.addBindValue(ScoreSchemaVersion);
        if (!query.exec()) {
            fail(query.lastError(), QStringLiteral("cannot record the schema version"), error);
            return rollback();
        }
    }
    if (!database.commit())
        return fail(database.lastError(), QStringLiteral("cannot commit the schema"), error);
    return true;
}

bool SqlScoreStore::open(QString* error)
{
    return connect(error) && migrate(error);
}

bool SqlScoreStore::beginWriting(QString* error)
{
    QSqlDatabase database = db();
    if (postgres()) {
        if (!database.transaction())
            return fail(database.lastError(), QStringLiteral("cannot start a transaction"), error);
        return true;
    }
    // Another process's writer is waited for (the busy time-out) here,
    // rather than a read being refused later in the transaction.
    QSqlQuery begin(database);
    return exec(begin, QStringLiteral("BEGIN IMMEDIATE"), error);
}

bool SqlScoreStore::readScores(const QString& gameMode, const EachScore& each, QString* error)
{
    if (!ensureConnected(error))
        return false;
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT s.id, s.record_name, s.player, s.stamp, s.stamp_seconds, s.score, "
                                     "s.finished, h.score_id IS NOT NULL OR p.player IS NOT NULL FROM scores s "
                                     "LEFT JOIN hidden_scores h ON h.score_id = s.id "
                                     "LEFT JOIN hidden_players p ON p.player = s.player WHERE s.game_mode = ?"));
        query.addBindValue(gameMode);
        if (!query.exec())
            return fail(query.lastError(), QStringLiteral("cannot read the %1 scores").arg(gameMode), error);
        while (query.next()) {
            StoredScore score;
            score.id = query.value(0).toLongLong();
            score.gameMode = gameMode;
            score.entry.fileName = query.value(1).toString();
            score.entry.playerName = query.value(2).toString();
            score.entry.date = query.value(3).toString();
            if (!query.value(4).isNull())
                score.dateSeconds = query.value(4).toLongLong();
            score.entry.score = query.value(5).toInt();
            score.entry.finished = query.value(6).toInt() != 0;
            each(std::move(score), query.value(7).toBool());
        }
        if (query.lastError().isValid())
            return fail(query.lastError(), QStringLiteral("cannot read the %1 scores").arg(gameMode), error);
    }
    releaseCache();
    return true;
}

bool SqlScoreStore::readContentKeys(const EachKey& each, QString* error)
{
    if (!ensureConnected(error))
        return false;
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        if (!exec(query, QStringLiteral("SELECT content_key FROM scores"), error))
            return false;
        QByteArray key;
        while (query.next()) {
            key = query.value(0).toString().toLatin1();
            each(key);
        }
        if (query.lastError().isValid())
            return fail(query.lastError(), QStringLiteral("cannot read the record keys"), error);
    }
    releaseCache();
    return true;
}

std::optional<QHash<QString, ScoreStore::ModeState>> SqlScoreStore::modeStates(QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (!exec(query, QStringLiteral("SELECT game_mode, COUNT(*), MAX(id) FROM scores GROUP BY game_mode"),
              error))
        return std::nullopt;
    QHash<QString, ModeState> states;
    while (query.next())
        states.insert(query.value(0).toString(), {query.value(1).toLongLong(), query.value(2).toLongLong()});
    return states;
}

std::optional<qint64> SqlScoreStore::hideChanges(QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    if (!exec(query, QStringLiteral("SELECT changes FROM hide_changes WHERE id = 1"), error))
        return std::nullopt;
    return query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<QSet<QString>> SqlScoreStore::hiddenPlayers(QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (!exec(query, QStringLiteral("SELECT player FROM hidden_players"), error))
        return std::nullopt;
    QSet<QString> players;
    while (query.next())
        players.insert(query.value(0).toString());
    return players;
}

bool SqlScoreStore::addLog(const QString& action, const QString& target, const QString& reason,
                           const QString& actor, QString* error)
{
    QSqlQuery log(db());
    log.prepare(QStringLiteral("INSERT INTO moderation_log (at, action, target, reason, actor) VALUES (?, ?, ?, ?, ?)"));
    log.addBindValue(QDateTime::currentSecsSinceEpoch());
    log.addBindValue(action);
    log.addBindValue(target);
    log.addBindValue(reason);
    log.addBindValue(actor);
    if (!log.exec())
        return fail(log.lastError(), QStringLiteral("cannot log the change"), error);
    return true;
}

std::optional<qint64> SqlScoreStore::countChange(QString* error)
{
    QSqlQuery count(db());
    if (!exec(count, QStringLiteral("UPDATE hide_changes SET changes = changes + 1 WHERE id = 1"), error)
        || !exec(count, QStringLiteral("SELECT changes FROM hide_changes WHERE id = 1"), error) || !count.next())
        return std::nullopt;
    return count.value(0).toLongLong();
}

std::optional<qint64> SqlScoreStore::hideScores(const QList<HiddenScore>& scores, const QString& actor,
                                                QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlDatabase database = db();
    if (!beginWriting(error))
        return std::nullopt;
    auto abandon = [&database]() -> std::optional<qint64> {
        database.rollback();
        return std::nullopt;
    };
    bool hidden = false;
    {
        QSqlQuery insert(database);
        if (!insert.prepare(QStringLiteral("INSERT INTO hidden_scores (score_id, reason, hidden_at) VALUES (?, ?, ?) "
                                           "ON CONFLICT (score_id) DO NOTHING"))) {
            fail(insert.lastError(), QStringLiteral("cannot prepare the hiding"), error);
            return abandon();
        }
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const HiddenScore& score : scores) {
            insert.bindValue(0, score.id);
            insert.bindValue(1, score.reason);
            insert.bindValue(2, now);
            if (!insert.exec()) {
                fail(insert.lastError(), QStringLiteral("cannot hide a score"), error);
                return abandon();
            }
            if (insert.numRowsAffected() > 0) {
                if (!addLog(QStringLiteral("hide score"), QString::number(score.id), score.reason, actor, error))
                    return abandon();
                hidden = true;
            }
        }
    }
    if (!hidden) {
        database.rollback();  // nothing new was hidden
        return hideChanges(error);
    }
    // One change for all: a server that made it alone knows the tables it read.
    const std::optional<qint64> changes = countChange(error);
    if (!changes)
        return abandon();
    if (!database.commit()) {
        fail(database.lastError(), QStringLiteral("cannot commit the hiding"), error);
        return abandon();
    }
    return changes;
}

std::optional<QList<qint64>> SqlScoreStore::insertScores(QSqlQuery& insert, const QList<NewScore>& scores,
                                                         QString* error)
{
    QList<qint64> ids;
    ids.reserve(scores.size());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const NewScore& score : scores) {
        bindScore(insert, 0, score, now);
        if (!insert.exec()) {
            fail(insert.lastError(), QStringLiteral("cannot store a score"), error);
            insert.finish();
            return std::nullopt;
        }
        ids.append(insert.next() ? insert.value(0).toLongLong() : 0);
        insert.finish();
    }
    return ids;
}

std::optional<QList<qint64>> SqlScoreStore::insertScoresInRows(const QList<NewScore>& scores, QString* error)
{
    constexpr qsizetype RowsPerStatement = 100;
    QList<qint64> ids(scores.size(), 0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qsizetype first = 0; first < scores.size(); first += RowsPerStatement) {
        const qsizetype count = std::min(RowsPerStatement, scores.size() - first);
        QString statement = QLatin1String(InsertColumns);
        for (qsizetype i = 0; i < count; ++i)
            statement += QLatin1String(i == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        statement += QLatin1String(" ON CONFLICT (content_key) DO NOTHING RETURNING id, content_key");
        QSqlQuery insert(db());
        insert.setForwardOnly(true);
        if (!insert.prepare(statement)) {
            fail(insert.lastError(), QStringLiteral("cannot prepare the insert"), error);
            return std::nullopt;
        }
        for (qsizetype i = 0; i < count; ++i)
            bindScore(insert, int(i) * ScoreColumns, scores[first + i], now);
        if (!insert.exec()) {
            fail(insert.lastError(), QStringLiteral("cannot store the scores"), error);
            return std::nullopt;
        }
        // The rows come back in no promised order, one for each key not
        // stored before; a key that occurs twice is stored for its first.
        QHash<QByteArray, qint64> stored;
        while (insert.next())
            stored.insert(insert.value(1).toString().toLatin1(), insert.value(0).toLongLong());
        for (qsizetype i = first; i < first + count; ++i) {
            const auto found = stored.constFind(scores[i].contentKey);
            if (found != stored.constEnd()) {
                ids[i] = *found;
                stored.erase(found);
            }
        }
    }
    return ids;
}

std::optional<QList<ScoreStore::UploadOutcome>> SqlScoreStore::storeUploads(const QList<QList<NewScore>>& uploads,
                                                                            QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlDatabase database = db();
    if (!beginWriting(error))
        return std::nullopt;
    auto abandon = [&database]() -> std::optional<QList<UploadOutcome>> {
        database.rollback();
        return std::nullopt;
    };
    QList<UploadOutcome> outcomes;
    outcomes.reserve(uploads.size());
    {
        QSqlQuery insert(database);
        insert.setForwardOnly(true);
        if (!insert.prepare(QLatin1String(InsertColumns)
                            + QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (content_key) DO NOTHING "
                                            "RETURNING id"))) {
            fail(insert.lastError(), QStringLiteral("cannot prepare the insert"), error);
            return abandon();
        }
        QSqlQuery savepoint(database);
        for (const QList<NewScore>& scores : uploads) {
            // A savepoint per upload: one that fails is undone alone.
            if (!exec(savepoint, QStringLiteral("SAVEPOINT upload"), error))
                return abandon();
            UploadOutcome outcome;
            outcome.ids = postgres() ? insertScoresInRows(scores, &outcome.error)
                                     : insertScores(insert, scores, &outcome.error);
            const QString end = outcome.ids ? QStringLiteral("RELEASE SAVEPOINT upload")
                                            : QStringLiteral("ROLLBACK TO SAVEPOINT upload");
            if (!exec(savepoint, end, error))
                return abandon();
            if (!outcome.ids && !exec(savepoint, QStringLiteral("RELEASE SAVEPOINT upload"), error))
                return abandon();
            outcomes.append(std::move(outcome));
        }
    }
    if (!database.commit()) {
        fail(database.lastError(), QStringLiteral("cannot commit the uploads"), error);
        return abandon();
    }
    return outcomes;
}

std::optional<QList<StoredScore>> ScoreStore::loadScores(const QString& gameMode, QString* error)
{
    QList<StoredScore> scores;
    const bool read = readScores(
        gameMode,
        [&scores](StoredScore&& score, bool hidden) {
            if (!hidden)
                scores.append(std::move(score));
        },
        error);
    if (!read)
        return std::nullopt;
    return scores;
}

std::optional<QList<QByteArray>> ScoreStore::loadContentKeys(QString* error)
{
    QList<QByteArray> keys;
    if (!readContentKeys([&keys](QByteArrayView key) { keys.append(key.toByteArray()); }, error))
        return std::nullopt;
    return keys;
}

std::optional<QList<qint64>> ScoreStore::storeScores(const QList<NewScore>& scores, QString* error)
{
    std::optional<QList<UploadOutcome>> outcomes = storeUploads({scores}, error);
    if (!outcomes)
        return std::nullopt;
    if (!outcomes->first().ids && error)
        *error = outcomes->first().error;
    return outcomes->first().ids;
}

std::unique_ptr<ScoreStore> CreateSqlScoreStore(const DatabaseUrl& url)
{
    return std::make_unique<SqlScoreStore>(url);
}

std::unique_ptr<ModerationStore> CreateSqlModerationStore(const DatabaseUrl& url)
{
    return std::make_unique<SqlScoreStore>(url);
}
