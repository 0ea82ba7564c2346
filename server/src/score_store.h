#pragma once

// Where the online scores are kept. One small interface; the Qt Sql
// implementation runs the same statements on SQLite and PostgreSQL. A store
// is used from one thread only (the server's writer thread).

#include "database_url.h"
#include "score_tables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ScoreStore
{
public:
    // A score to store. The content key decides what is a duplicate: the
    // same record (same lines) is stored once, whoever uploads it. The
    // record's own bytes are not kept: the game keeps its record files, and
    // sending them again stores nothing twice.
    struct NewScore
    {
        QByteArray contentKey;
        QString gameMode;
        ScoreEntry entry;
        std::optional<qint64> dateSeconds;
    };

    // What the store holds of a mode: how many scores, and the newest.
    struct ModeState
    {
        qint64 count = 0;
        qint64 maxId = 0;
        bool operator==(const ModeState&) const = default;
    };

    // A score to hide from the tables, and why. The score stays stored (and
    // its record known); only the tables leave it out.
    struct HiddenScore
    {
        qint64 id = 0;
        QString reason;
    };

    using EachScore = std::function<void(StoredScore&& score, bool hidden)>;
    using EachKey = std::function<void(QByteArrayView hexKey)>;

    virtual ~ScoreStore() = default;

    // Connects and creates or migrates the schema.
    virtual bool open(QString* error) = 0;
    // Calls `each` for every score of a mode, hidden (itself or its player)
    // or not, in no particular order, one at a time (a mode is never all in
    // memory as text at once). False, with `error`, when the store cannot be read.
    virtual bool readScores(const QString& gameMode, const EachScore& each, QString* error) = 0;
    // Calls `each` with the content key (hex) of every stored score.
    virtual bool readContentKeys(const EachKey& each, QString* error) = 0;
    // Count and highest id per mode: tells whether another process added scores.
    virtual std::optional<QHash<QString, ModeState>> modeStates(QString* error) = 0;
    // The hide counter: every hide and unhide, of a score or a player, by any
    // process, adds one, so a hide undone again is noticed too.
    virtual std::optional<qint64> hideChanges(QString* error) = 0;
    // The players hidden from the tables, whatever they upload.
    virtual std::optional<QSet<QString>> hiddenPlayers(QString* error) = 0;
    // Hides `scores` (already hidden ones stay as they are), each logged as
    // done by `actor`. The hide counter after this, or nothing with `error`.
    virtual std::optional<qint64> hideScores(const QList<HiddenScore>& scores, const QString& actor,
                                             QString* error) = 0;
    // Why what is stored now may be lost, or nothing: a store in a file
    // notices when the file it opened was removed or replaced under it.
    virtual std::optional<QString> fileProblem() { return std::nullopt; }

    // Every listed (not hidden) score of a mode, in no particular order.
    std::optional<QList<StoredScore>> loadScores(const QString& gameMode, QString* error);
    // The content key of every stored score.
    std::optional<QList<QByteArray>> loadContentKeys(QString* error);
    // What became of one upload's scores: for each score its new id, or 0
    // when the record was already stored; or nothing, with `error`, when the
    // upload could not be stored (then none of its scores is).
    struct UploadOutcome
    {
        std::optional<QList<qint64>> ids;
        QString error;
    };

    // Stores the scores of several uploads in one transaction (one commit for
    // all), each upload all or nothing: one that fails is left out and the
    // others are stored. Nothing, with `error`, when the transaction itself
    // fails; then nothing is stored.
    virtual std::optional<QList<UploadOutcome>> storeUploads(const QList<QList<NewScore>>& uploads,
                                                             QString* error) = 0;

    // storeUploads() of one upload.
    std::optional<QList<qint64>> storeScores(const QList<NewScore>& scores, QString* error);
};

// The moderators' side of the store (quintara-server admin): a player's
// scores, hiding and showing again a score or a player, each with its reason
// and time in the moderation log, and that log. Every change adds one to the
// hide counter, by which the servers on the store notice it.
class ModerationStore
{
public:
    // One stored score of a player, and whether and why it is hidden.
    struct PlayerScore
    {
        qint64 id = 0;
        QString gameMode;
        ScoreEntry entry;  // fileName is the record name
        qint64 uploadedAt = 0;  // seconds since 1970
        std::optional<QString> hiddenReason;
    };
    struct HiddenPlayer
    {
        QString reason;
        qint64 hiddenAt = 0;
    };
    struct LogEntry
    {
        qint64 at = 0;  // seconds since 1970
        QString action;  // "hide score", "unhide score", "hide player", "unhide player"
        QString target;  // the score's id or the player's name
        QString reason;
        QString actor;
    };
    enum class Change { Done, NotFound, AlreadyThus };

    virtual ~ModerationStore() = default;
    // Connects and creates or migrates the schema.
    virtual bool open(QString* error) = 0;
    virtual std::optional<QList<PlayerScore>> playerScores(const QString& player, QString* error) = 0;
    // Whether and why the player is hidden; nothing with `error` when the store cannot be read.
    virtual std::optional<std::optional<HiddenPlayer>> playerHidden(const QString& player, QString* error) = 0;
    // The score of this id, or an empty one when there is none.
    virtual std::optional<std::optional<PlayerScore>> score(qint64 id, QString* error) = 0;
    virtual std::optional<Change> hideScore(qint64 id, const QString& reason, const QString& actor, QString* error) = 0;
    virtual std::optional<Change> unhideScore(qint64 id, const QString& reason, const QString& actor,
                                              QString* error) = 0;
    virtual std::optional<Change> hidePlayer(const QString& player, const QString& reason, const QString& actor,
                                             QString* error) = 0;
    virtual std::optional<Change> unhidePlayer(const QString& player, const QString& reason, const QString& actor,
                                               QString* error) = 0;
    // The newest `limit` entries of the moderation log, newest first.
    virtual std::optional<QList<LogEntry>> moderationLog(int limit, QString* error) = 0;
};

std::unique_ptr<ScoreStore> CreateSqlScoreStore(const DatabaseUrl& url);
std::unique_ptr<ModerationStore> CreateSqlModerationStore(const DatabaseUrl& url);

// The schema version this server writes. 2: hidden_scores, the scores the
// tables leave out, with the reason. 3: hidden_players, the moderation log,
// and the hide counter.
inline constexpr int ScoreSchemaVersion = 3;
