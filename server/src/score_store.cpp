#include "score_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#include <sys/stat.h>

namespace {

// The columns an insert sets, bound by bindScore().
constexpr int ScoreColumns = 9;
constexpr char InsertColumns[] = "INSERT INTO scores (content_key, game_mode, record_name, player, stamp, "
                                 "stamp_seconds, score, finished, uploaded_at) VALUES ";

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
    bool readScores(const QString& gameMode, const EachScore& each, QString* error) override;
    bool readContentKeys(const EachKey& each, QString* error) override;
    std::optional<QHash<QString, ModeState>> modeStates(QString* error) override;
    bool hideScores(const QList<HiddenScore>& scores, QString* error) override;
    std::optional<QList<UploadOutcome>> storeUploads(const QList<QList<NewScore>>& uploads,
                                                     QString* error) override;
    std::optional<QString> fileProblem() override;

private:
    // Which file a path names: its device and inode.
    struct FileIdentity
    {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const QString& path);
    // Lets go of the pages a whole read brought into SQLite's cache.
    void releaseCache();

    bool postgres() const { return m_url.kind == DatabaseUrl::Kind::Postgresql; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_connectionName, false); }
    bool connect(QString* error);
    bool ensureConnected(QString* error);
    bool migrate(QString* error);
    bool fail(const QSqlError& sqlError, const QString& what, QString* error);
    bool exec(QSqlQuery& query, const QString& statement, QString* error);
    // Runs the prepared insert for each of `scores`; the new ids, or nothing with `error`.
    std::optional<QList<qint64>> insertScores(QSqlQuery& insert, const QList<NewScore>& scores, QString* error);
    // The same in statements of many rows each: one round trip to a
    // PostgreSQL server for a whole upload rather than one per score.
    std::optional<QList<qint64>> insertScoresInRows(const QList<NewScore>& scores, QString* error);

    DatabaseUrl m_url;
    QString m_connectionName;
    // The SQLite file and its write-ahead log as opened (the log once it is there).
    std::optional<FileIdentity> m_file;
    std::optional<FileIdentity> m_log;
    static inline std::atomic<int> s_counter{0};
};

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
        // Version 2: scores the tables leave out, each with why and when.
        QStringLiteral("CREATE TABLE IF NOT EXISTS hidden_scores ("
                       "score_id BIGINT PRIMARY KEY REFERENCES scores (id), "
                       "reason TEXT NOT NULL, "
                       "hidden_at BIGINT NOT NULL)"),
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
    // hidden_scores to version 1); later versions add their steps here, each
    // from the version before it.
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

bool SqlScoreStore::readScores(const QString& gameMode, const EachScore& each, QString* error)
{
    if (!ensureConnected(error))
        return false;
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT s.id, s.record_name, s.player, s.stamp, s.stamp_seconds, s.score, "
                                     "s.finished, h.score_id FROM scores s "
                                     "LEFT JOIN hidden_scores h ON h.score_id = s.id WHERE s.game_mode = ?"));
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
            each(std::move(score), !query.value(7).isNull());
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
        states.insert(query.value(0).toString(), {query.value(1).toLongLong(), query.value(2).toLongLong(), 0});
    if (!exec(query, QStringLiteral("SELECT s.game_mode, COUNT(*) FROM hidden_scores h "
                                    "JOIN scores s ON s.id = h.score_id GROUP BY s.game_mode"),
              error))
        return std::nullopt;
    while (query.next())
        states[query.value(0).toString()].hidden = query.value(1).toLongLong();
    return states;
}

bool SqlScoreStore::hideScores(const QList<HiddenScore>& scores, QString* error)
{
    if (scores.isEmpty())
        return true;
    if (!ensureConnected(error))
        return false;
    QSqlDatabase database = db();
    if (!database.transaction())
        return fail(database.lastError(), QStringLiteral("cannot start a transaction"), error);
    {
        QSqlQuery insert(database);
        if (!insert.prepare(QStringLiteral("INSERT INTO hidden_scores (score_id, reason, hidden_at) VALUES (?, ?, ?) "
                                           "ON CONFLICT (score_id) DO NOTHING"))) {
            fail(insert.lastError(), QStringLiteral("cannot prepare the hiding"), error);
            database.rollback();
            return false;
        }
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const HiddenScore& score : scores) {
            insert.bindValue(0, score.id);
            insert.bindValue(1, score.reason);
            insert.bindValue(2, now);
            if (!insert.exec()) {
                fail(insert.lastError(), QStringLiteral("cannot hide a score"), error);
                database.rollback();
                return false;
            }
        }
    }
    if (!database.commit()) {
        fail(database.lastError(), QStringLiteral("cannot commit the hiding"), error);
        database.rollback();
        return false;
    }
    return true;
}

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
    if (!database.transaction()) {
        fail(database.lastError(), QStringLiteral("cannot start a transaction"), error);
        return std::nullopt;
    }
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

} // namespace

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
