#pragma once

// The upload side of the server, a pipeline of three threads: a checker
// reads the uploaded records; a writer, which alone uses the store, stores
// the good ones (the uploads it has in hand in one transaction, each upload
// all or nothing); a publisher merges the stored scores into every mode's
// table, kept built in memory, publishes the tables and only then answers
// the uploads. The HTTP side only reads the published tables. While the
// publisher builds tables the writer stores the next uploads and the checker
// reads the ones after.

#include "pages.h"
#include "score_store.h"
#include "score_tables.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// What the HTTP side serves: one table per game mode and the home page.
struct PublishedTables
{
    QList<std::shared_ptr<const TableSnapshot>> tables;  // in GameMode::texts() order
    std::shared_ptr<const std::string> homePage;

    // The table of `gameMode`, or nothing for an unknown mode.
    std::shared_ptr<const TableSnapshot> table(const QString& gameMode) const;
};

struct UploadResult
{
    enum class Status { Completed, Malformed, Busy, StoreFailed };
    Status status = Status::Completed;
    UploadSummary summary;
    QString message;  // for the statuses other than Completed
};

class ScoreService
{
public:
    using Publish = std::function<void(std::shared_ptr<const PublishedTables>)>;
    using UploadDone = std::function<void(UploadResult)>;

    struct UploadJob
    {
        QByteArrayView body;              // an application/x-www-form-urlencoded body
        std::shared_ptr<void> keepAlive;  // holds the body's owner until done
        QString client;                   // for the log line
        UploadDone done;                  // called on a service thread (Busy: in submitUpload)
    };

    // Uploads in hand at once (from submitted until answered), and the bytes
    // of the bodies waiting to be checked.
    static constexpr int MaxPendingUploads = 256;
    static constexpr qsizetype MaxPendingBytes = qsizetype(256) * 1024 * 1024;
    // The shortest time between two rebuilds of the tables. Under load a
    // rebuild then serves every upload stored in the meantime, rather than
    // the tables being built over and over for one or two uploads each.
    static constexpr std::chrono::milliseconds MinRebuildInterval{10};

    // `publish` is called (on one of the service's threads) whenever a table changes.
    ScoreService(std::unique_ptr<ScoreStore> store, int refreshSeconds, Publish publish);
    ~ScoreService();
    ScoreService(const ScoreService&) = delete;
    ScoreService& operator=(const ScoreService&) = delete;

    // Opens the store, loads every table and publishes them once; false with
    // `error` when the store cannot be opened.
    bool start(QString* error);
    void stop();

    // Queues an upload; a full queue (by count or by bytes) answers Busy at once.
    void submitUpload(UploadJob job);

    // Uploads read by the checker and waiting for the writer (for tests and diagnostics).
    int checkedWaiting();

    // Blocks until no upload is queued or in hand (each answered, that is,
    // handed to its `done`), or the service stops. Not from a service thread.
    void waitUntilIdle();

private:
    // An upload whose records are read: what is left for the writer.
    struct CheckedUpload
    {
        UploadDone done;
        QString client;
        UploadResult result;  // Malformed, or Completed with the counts so far
        QList<ScoreStore::NewScore> newScores;
    };

    struct Finished
    {
        UploadDone done;
        UploadResult result;
    };

    // What the writer hands the publisher: stored uploads with their answers
    // and the scores they added, or a mode read again whole from the store.
    struct StoredBatch
    {
        QList<Finished> finished;
        QHash<QString, QList<StoredScore>> arrived;
        QHash<QString, QList<StoredScore>> reloaded;
    };

    void runChecker();
    void runWriter(std::promise<QString>* started);
    void runPublisher();
    bool openStore(QString* error);
    // A mode's scores from the store; notes its count and last id.
    std::optional<QList<StoredScore>> readMode(const QString& gameMode, QString* error);
    void publishTables();
    CheckedUpload checkUpload(const UploadJob& job);
    // Stores the new scores of `uploads` in one transaction (each upload all
    // or nothing) and puts their answers and scores into `batch`.
    void storeTogether(std::deque<CheckedUpload>& uploads, StoredBatch* batch);
    UploadResult finishUpload(CheckedUpload& upload, const ScoreStore::UploadOutcome& outcome,
                              StoredBatch* batch);
    void handToPublisher(StoredBatch batch);
    // Reads again the modes another server changed in the store.
    void refreshFromStore();
    // Makes the tables include `batches`, publishes them and answers their uploads.
    void publishBatches(std::deque<StoredBatch> batches);

    std::unique_ptr<ScoreStore> m_store;
    int m_refreshSeconds;
    Publish m_publish;

    // Writer thread only.
    QHash<QString, ScoreStore::ModeState> m_known;

    // Publisher thread only (the writer's until the publisher starts).
    QHash<QString, RankedScores> m_ranked;
    QHash<QString, std::shared_ptr<const TableSnapshot>> m_tables;

    // Keys of records the store holds: such a record is counted as known
    // without checking it again (the same bytes always give the same verdict).
    // Filled by the writer, read by the checker.
    std::mutex m_keysMutex;
    QSet<QByteArray> m_storedKeys;

    std::thread m_checker;
    std::thread m_writer;
    std::thread m_publisher;
    std::mutex m_mutex;
    std::condition_variable m_jobsReady;     // for the checker
    std::condition_variable m_checkedReady;  // for the writer
    std::condition_variable m_storedReady;   // for the publisher
    std::condition_variable m_idle;
    std::deque<UploadJob> m_jobs;
    qsizetype m_pendingBytes = 0;
    std::deque<CheckedUpload> m_checked;
    std::deque<StoredBatch> m_stored;
    int m_unanswered = 0;  // submitted and not yet handed to their `done`
    bool m_checkerEnded = false;
    bool m_writerEnded = false;
    bool m_stopping = false;
};
