#pragma once

// The upload side of the server, in two threads: a checker reads the
// uploaded records, and a writer that owns the store stores the good ones
// (each upload in one transaction, answered only after the commit and after
// the tables include it) and keeps every mode's table built in memory. The
// HTTP side only reads the published tables. While the writer stores one
// upload the checker reads the next.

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
    QList<std::shared_ptr<const TableSnapshot>> tables;  // in GameModes::all() order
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
        UploadDone done;                  // called on the writer thread
    };

    // Uploads in hand at once (queued, being checked or stored), and the
    // bytes of the bodies waiting to be checked.
    static constexpr int MaxPendingUploads = 256;
    static constexpr qsizetype MaxPendingBytes = qsizetype(256) * 1024 * 1024;
    // How long uploads that arrive while a batch is being stored may still
    // join it; the batch's answers wait for its last upload and one rebuild.
    static constexpr std::chrono::milliseconds MaxBatchTime{100};

    // `publish` is called on the writer thread whenever a table changes.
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

    // Blocks until no upload is queued or in hand (each answered, that is,
    // handed to its `done`), or the service stops. Not from the writer thread.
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

    void runChecker();
    void runWriter(std::promise<QString>* started);
    bool openStore(QString* error);
    bool loadMode(const QString& gameMode, QString* error);
    void publishTables();
    CheckedUpload checkUpload(const UploadJob& job);
    UploadResult storeUpload(CheckedUpload& upload, QList<QString>* changedModes);
    // Stores what the checker hands over for up to MaxBatchTime, then makes
    // the tables include it and answers every upload of the batch.
    void storeBatch(std::deque<CheckedUpload> uploads);
    void refreshFromStore();

    std::unique_ptr<ScoreStore> m_store;
    int m_refreshSeconds;
    Publish m_publish;

    // Writer thread only.
    QHash<QString, RankedScores> m_ranked;
    QHash<QString, QList<StoredScore>> m_arrived;  // stored by the running batch, not yet ranked
    QHash<QString, std::shared_ptr<const TableSnapshot>> m_tables;
    QHash<QString, ScoreStore::ModeState> m_known;

    // Keys of records the store holds: such a record is counted as known
    // without checking it again (the same bytes always give the same verdict).
    // Filled by the writer, read by the checker.
    std::mutex m_keysMutex;
    QSet<QByteArray> m_storedKeys;

    std::thread m_checker;
    std::thread m_writer;
    std::mutex m_mutex;
    std::condition_variable m_jobsReady;     // for the checker
    std::condition_variable m_checkedReady;  // for the writer
    std::condition_variable m_idle;
    std::deque<UploadJob> m_jobs;
    qsizetype m_pendingBytes = 0;
    std::deque<CheckedUpload> m_checked;
    int m_unanswered = 0;  // submitted and not yet handed to their `done`
    bool m_checkerEnded = false;
    bool m_stopping = false;
};
