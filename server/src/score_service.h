#pragma once

// The upload side of the server, a pipeline of three stages, each on its own
// thread, with a work queue between each two: the checker reads the uploaded
// records; the writer, which alone uses the store, stores the good ones (the
// uploads it has in hand in one transaction, each upload all or nothing); the
// publisher merges the stored scores into every mode's table, kept built in
// memory, publishes the tables and only then answers the uploads. The HTTP
// side only reads the published tables. While the publisher builds tables the
// writer stores the next uploads and the checker reads the ones after.

#include "score_store.h"
#include "server_metrics.h"
#include "upload_pipeline/checker_stage.h"
#include "upload_pipeline/published_tables.h"
#include "upload_pipeline/publisher_stage.h"
#include "upload_pipeline/stored_keys.h"
#include "upload_pipeline/upload_work.h"
#include "upload_pipeline/uploads_in_hand.h"
#include "upload_pipeline/work_queue.h"
#include "upload_pipeline/writer_stage.h"

#include <QString>

#include <memory>

class ScoreService
{
public:
    using Publish = PublishTables;
    using UploadDone = ::UploadDone;
    using UploadJob = ::UploadJob;

    // Uploads in hand at once (from submitted until answered), and the bytes
    // of the bodies waiting to be checked.
    static constexpr int MaxPendingUploads = 256;
    static constexpr qsizetype MaxPendingBytes = qsizetype(256) * 1024 * 1024;

    // `publish` is called (on one of the service's threads) whenever a table changes.
    ScoreService(std::unique_ptr<ScoreStore> store, int refreshSeconds, Publish publish);
    ~ScoreService();
    ScoreService(const ScoreService&) = delete;
    ScoreService& operator=(const ScoreService&) = delete;

    // Opens the store, loads every table and publishes them once; false with
    // `error` when the store cannot be opened.
    bool start(QString* error);
    // Takes no more uploads; each stage hands on what it was given, and then
    // ends: every upload taken is stored and answered.
    void stop();

    // Queues an upload; a full queue (by count or by bytes) answers Busy at once.
    void submitUpload(UploadJob job);

    // Uploads read by the checker and waiting for the writer (for tests and diagnostics).
    int checkedWaiting();
    // The uploads at each stage now, for the metrics.
    ServerMetrics::Depths depths();
    // What the service and the HTTP side count, and whether the store answers.
    ServerMetrics& metrics() { return m_metrics; }

    // Blocks until no upload is queued or in hand (each answered, that is,
    // handed to its `done`), or the service stops. Not from a service thread.
    void waitUntilIdle();
    // As waitUntilIdle(), for at most `limit`; whether every upload was answered.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    ServerMetrics m_metrics;
    UploadsInHand m_inHand{MaxPendingUploads, MaxPendingBytes};
    StoredKeys m_storedKeys;
    WorkQueue<UploadJob> m_jobs;        // to the checker
    WorkQueue<CheckedUpload> m_checked;  // to the writer
    WorkQueue<StoredBatch> m_stored;     // to the publisher
    // After the queues: the stages end before the queues go.
    CheckerStage m_checker;
    WriterStage m_writer;
    PublisherStage m_publisher;
};
