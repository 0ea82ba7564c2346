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

    // What the store holds of a mode: every score and the hidden ones.
    struct ModeState
    {
        qint64 count = 0;
        qint64 maxId = 0;
        qint64 hidden = 0;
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
    // Calls `each` for every score of a mode, hidden or not, in no
    // particular order, one at a time (a mode is never all in memory as
    // text at once). False, with `error`, when the store cannot be read.
    virtual bool readScores(const QString& gameMode, const EachScore& each, QString* error) = 0;
    // Calls `each` with the content key (hex) of every stored score.
    virtual bool readContentKeys(const EachKey& each, QString* error) = 0;
    // Count, highest id and hidden scores per mode: tells whether another
    // process added or hid scores.
    virtual std::optional<QHash<QString, ModeState>> modeStates(QString* error) = 0;
    // Hides `scores` (already hidden ones stay as they are).
    virtual bool hideScores(const QList<HiddenScore>& scores, QString* error) = 0;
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

std::unique_ptr<ScoreStore> CreateSqlScoreStore(const DatabaseUrl& url);

// The schema version this server writes. 2: hidden_scores, the scores the
// tables leave out, with the reason.
inline constexpr int ScoreSchemaVersion = 2;
