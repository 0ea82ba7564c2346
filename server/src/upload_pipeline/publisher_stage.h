#pragma once

// The last stage of the upload pipeline, on its own thread: merges the
// stored scores into each mode's ranked list, rebuilds the changed tables
// (at most once every MinRebuildInterval), publishes them, and only then
// answers the uploads, so that an answered upload is in the tables.

#include "upload_pipeline/published_tables.h"
#include "upload_pipeline/upload_work.h"
#include "upload_pipeline/work_queue.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <thread>

class ServerMetrics;
class UploadsInHand;

class PublisherStage
{
public:
    // The shortest time between two rebuilds of the tables. Under load a
    // rebuild then serves every upload stored in the meantime, rather than
    // the tables being built over and over for one or two uploads each.
    static constexpr std::chrono::milliseconds MinRebuildInterval{10};

    PublisherStage(WorkQueue<StoredBatch>& stored, UploadsInHand& inHand, PublishTables publish,
                   ServerMetrics& metrics);
    ~PublisherStage();
    PublisherStage(const PublisherStage&) = delete;
    PublisherStage& operator=(const PublisherStage&) = delete;

    // Starts the thread, which first builds and publishes the tables of
    // `scores` (every mode's) before this returns.
    void start(RankedByMode scores);
    // Returns once `stored` is closed and every upload it held is answered.
    void join();

private:
    void run(RankedByMode scores, std::promise<void>* firstPublished);
    // Makes the tables include `batches`, publishes them and answers their uploads.
    void publishBatches(std::deque<StoredBatch> batches);
    void publishTables();

    WorkQueue<StoredBatch>& m_stored;
    UploadsInHand& m_inHand;
    PublishTables m_publish;
    ServerMetrics& m_metrics;
    QHash<QString, RankedScores> m_ranked;
    QHash<QString, std::shared_ptr<const TableSnapshot>> m_tables;
    std::thread m_thread;
};
