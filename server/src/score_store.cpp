#include "score_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

class SqlScoreStore final : public ScoreStore
{
public:
    explicit SqlScoreStore(const DatabaseUrl& url)
        : m_url(url)
        , m_connectionName(QStringLiteral("quintara-store-%1").arg(++s_counter))
    {
    }

    ~SqlScoreStore() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }

    bool open(QString* error) override;
    std::optional<QList<StoredScore>> loadScores(const QString& gameMode, QString* error) override;
    std::optional<QHash<QString, ModeState>> modeStates(QString* error) override;
    std::optional<QList<QByteArray>> loadContentKeys(QString* error) override;
    std::optional<QList<qint64>> storeScores(const QList<NewScore>& scores, QString* error) override;

private:
    bool postgres() const { return m_url.kind == DatabaseUrl::Kind::Postgresql; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_connectionName, false); }
    bool connect(QString* error);
    bool ensureConnected(QString* error);
    bool migrate(QString* error);
    bool fail(const QSqlError& sqlError, const QString& what, QString* error);
    bool exec(QSqlQuery& query, const QString& statement, QString* error);

    DatabaseUrl m_url;
    QString m_connectionName;
    static inline std::atomic<int> s_counter{0};
};

bool SqlScoreStore::fail(const QSqlError& sqlError, const QString& what, QString* error)
{
    if (error)
        *error = what + QStringLiteral(": ") + sqlError.text();
    // A lost connection is opened again on the next call.
    if (sqlError.type() == QSqlError::ConnectionError || !db().isOpen())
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
        if (!exec(query, QStringLiteral("PRAGMA cache_size=-65536"), error))
            return false;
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
    if (!database.transaction())
        return fail(database.lastError(), QStringLiteral("cannot start the schema transaction"), error);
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
    // Later versions add their steps here, each from the version before it.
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

std::optional<QList<StoredScore>> SqlScoreStore::loadScores(const QString& gameMode, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, record_name, player, stamp, stamp_seconds, score, finished "
                                 "FROM scores WHERE game_mode = ?"));
    query.addBindValue(gameMode);
    if (!query.exec()) {
        fail(query.lastError(), QStringLiteral("cannot read the %1 scores").arg(gameMode), error);
        return std::nullopt;
    }
    QList<StoredScore> scores;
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
        scores.append(std::move(score));
    }
    return scores;
}

std::optional<QList<QByteArray>> SqlScoreStore::loadContentKeys(QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (!exec(query, QStringLiteral("SELECT content_key FROM scores"), error))
        return std::nullopt;
    QList<QByteArray> keys;
    while (query.next())
        keys.append(query.value(0).toString().toLatin1());
    return keys;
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

std::optional<QList<qint64>> SqlScoreStore::storeScores(const QList<NewScore>& scores, QString* error)
{
    if (!ensureConnected(error))
        return std::nullopt;
    QSqlDatabase database = db();
    if (!database.transaction()) {
        fail(database.lastError(), QStringLiteral("cannot start a transaction"), error);
        return std::nullopt;
    }
    QList<qint64> ids;
    ids.reserve(scores.size());
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral(
                "INSERT INTO scores (content_key, game_mode, record_name, player, stamp, stamp_seconds, "
                "score, finished, uploaded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT (content_key) DO NOTHING RETURNING id"))) {
            fail(query.lastError(), QStringLiteral("cannot prepare the insert"), error);
            database.rollback();
            return std::nullopt;
        }
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const NewScore& score : scores) {
            query.bindValue(0, QString::fromLatin1(score.contentKey));
            query.bindValue(1, score.gameMode);
            query.bindValue(2, score.entry.fileName);
            query.bindValue(3, score.entry.playerName);
            query.bindValue(4, score.entry.date);
            query.bindValue(5, score.dateSeconds ? QVariant(*score.dateSeconds)
                                                 : QVariant(QMetaType::fromType<qlonglong>()));
            query.bindValue(6, score.entry.score);
            query.bindValue(7, score.entry.finished ? 1 : 0);
            query.bindValue(8, now);
            if (!query.exec()) {
                fail(query.lastError(), QStringLiteral("cannot store a score"), error);
                query.finish();
                database.rollback();
                return std::nullopt;
            }
            ids.append(query.next() ? query.value(0).toLongLong() : 0);
            query.finish();
        }
    }
    if (!database.commit()) {
        fail(database.lastError(), QStringLiteral("cannot commit the upload"), error);
        database.rollback();
        return std::nullopt;
    }
    return ids;
}

} // namespace

std::unique_ptr<ScoreStore> CreateSqlScoreStore(const DatabaseUrl& url)
{
    return std::make_unique<SqlScoreStore>(url);
}
