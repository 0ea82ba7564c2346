#pragma once

// The store on Qt Sql, the same statements on SQLite and PostgreSQL: the
// upload pipeline's side (score_store.cpp) and the moderators' side
// (moderation_store.cpp). Only the store's own files include this.

#include "score_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <functional>

#include <sys/types.h>

class SqlScoreStore final : public ScoreStore, public ModerationStore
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

    // The upload pipeline's side.
    bool readScores(const QString& gameMode, const EachScore& each, QString* error) override;
    bool readContentKeys(const EachKey& each, QString* error) override;
    std::optional<QHash<QString, ModeState>> modeStates(QString* error) override;
    std::optional<qint64> hideChanges(QString* error) override;
    std::optional<QSet<QString>> hiddenPlayers(QString* error) override;
    std::optional<qint64> hideScores(const QList<HiddenScore>& scores, const QString& actor, QString* error) override;
    std::optional<QList<UploadOutcome>> storeUploads(const QList<QList<NewScore>>& uploads,
                                                     QString* error) override;
    std::optional<QString> fileProblem() override;

    // The moderators' side.
    std::optional<QList<PlayerScore>> playerScores(const QString& player, QString* error) override;
    std::optional<std::optional<HiddenPlayer>> playerHidden(const QString& player, QString* error) override;
    std::optional<std::optional<PlayerScore>> score(qint64 id, QString* error) override;
    std::optional<Change> hideScore(qint64 id, const QString& reason, const QString& actor, QString* error) override;
    std::optional<Change> unhideScore(qint64 id, const QString& reason, const QString& actor, QString* error) override;
    std::optional<Change> hidePlayer(const QString& player, const QString& reason, const QString& actor,
                                     QString* error) override;
    std::optional<Change> unhidePlayer(const QString& player, const QString& reason, const QString& actor,
                                       QString* error) override;
    std::optional<QList<LogEntry>> moderationLog(int limit, QString* error) override;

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
    // Starts a transaction that writes: on SQLite it takes the write lock at
    // once (waiting for another process's writer), so that no read in it can
    // be overtaken by another process's commit.
    bool beginWriting(QString* error);
    bool fail(const QSqlError& sqlError, const QString& what, QString* error);
    bool exec(QSqlQuery& query, const QString& statement, QString* error);
    // Within a transaction: logs `action` on `target`.
    bool addLog(const QString& action, const QString& target, const QString& reason, const QString& actor,
                QString* error);
    // Within a transaction: adds one to the hide counter; the counter after,
    // or nothing with `error`.
    std::optional<qint64> countChange(QString* error);
    // Runs one moderation change in a transaction of its own: `change`
    // (which may find nothing to do), then the log entry and the counter.
    std::optional<Change> moderate(const QString& action, const QString& target, const QString& reason,
                                   const QString& actor, const std::function<std::optional<Change>(QString*)>& change,
                                   QString* error);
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
