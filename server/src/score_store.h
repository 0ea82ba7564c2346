#pragma once

// Where the online scores are kept. One small interface; the Qt Sql
// implementation runs the same statements on SQLite and PostgreSQL. A store
// is used from one thread only (the server's writer thread).

#include "database_url.h"
#include "score_tables.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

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

    struct ModeState
    {
        qint64 count = 0;
        qint64 maxId = 0;
        bool operator==(const ModeState&) const = default;
    };

    virtual ~ScoreStore() = default;

    // Connects and creates or migrates the schema.
    virtual bool open(QString* error) = 0;
    // Every listed score of a mode, in no particular order.
    virtual std::optional<QList<StoredScore>> loadScores(const QString& gameMode, QString* error) = 0;
    // The content key of every stored score.
    virtual std::optional<QList<QByteArray>> loadContentKeys(QString* error) = 0;
    // Count and highest id per mode: tells whether another process added scores.
    virtual std::optional<QHash<QString, ModeState>> modeStates(QString* error) = 0;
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

std::unique_ptr<ScoreStore> CreateSqlScoreStore(const DatabaseUrl& url);

// The schema version this server writes.
inline constexpr int ScoreSchemaVersion = 1;
