#include "upload_pipeline/publisher_stage.h"

#include "pages.h"
#include "server_metrics.h"
#include "upload_pipeline/uploads_in_hand.h"
#include "upload_reader.h"

#include <algorithm>
#include <iterator>

PublisherStage::PublisherStage(WorkQueue<StoredBatch>& stored, UploadsInHand& inHand, PublishTables publish,
                               ServerMetrics& metrics)
    : m_stored(stored)
    , m_inHand(inHand)
    , m_publish(std::move(publish))
    , m_metrics(metrics)
{
}

PublisherStage::~PublisherStage()
{
    join();
}

void PublisherStage::start(RankedByMode scores)
{
    std::promise<void> firstPublished;
    std::future<void> done = firstPublished.get_future();
    m_thread = std::thread([this, scores = std::move(scores), firstPublished = std::move(firstPublished)]() mutable {
        run(std::move(scores), &firstPublished);
    });
    done.wait();
}

void PublisherStage::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void PublisherStage::run(RankedByMode scores, std::promise<void>* firstPublished)
{
    for (const QString& mode : GameMode::rankedOnlineTexts()) {
        RankedScores& ranked = m_ranked[mode];
        ranked = scores.take(mode);
        m_tables[mode] = ranked.snapshot(mode);
    }
    publishTables();
    firstPublished->set_value();

    using Clock = std::chrono::steady_clock;
    auto lastRebuild = Clock::now() - MinRebuildInterval;
    while (std::optional<std::deque<StoredBatch>> batches = m_stored.takeAll()) {
        // What the writer stores until the next rebuild is due joins this
        // one; uploads that changed no table are answered at once.
        const bool changesTables = std::any_of(batches->begin(), batches->end(),
                                               [](const StoredBatch& batch) { return batch.changesTables(); });
        const auto rebuildDue = lastRebuild + MinRebuildInterval;
        while (changesTables && Clock::now() < rebuildDue) {
            std::optional<std::deque<StoredBatch>> more = m_stored.takeAllUntil(rebuildDue);
            if (!more)
                break;  // the writer has ended
            std::move(more->begin(), more->end(), std::back_inserter(*batches));
        }
        lastRebuild = Clock::now();
        publishBatches(std::move(*batches));
    }
}

void PublisherStage::publishBatches(std::deque<StoredBatch> batches)
{
    // Every batch stored while the last tables were being built is taken at
    // once, so a busy server builds each table once for many uploads.
    QList<QString> changedModes;
    const auto changed = [&changedModes](const QString& mode) {
        if (!changedModes.contains(mode))
            changedModes.append(mode);
    };
    int answers = 0;
    for (StoredBatch& batch : batches) {
        for (auto it = batch.reloaded.begin(); it != batch.reloaded.end(); ++it) {
            m_ranked[it.key()] = std::move(it.value());
            changed(it.key());
        }
        for (auto it = batch.arrived.begin(); it != batch.arrived.end(); ++it) {
            m_ranked[it.key()].add(it.value());
            changed(it.key());
        }
        answers += int(batch.finished.size());
    }
    if (!changedModes.isEmpty()) {
        const auto started = std::chrono::steady_clock::now();
        for (const QString& mode : std::as_const(changedModes))
            m_tables[mode] = m_ranked[mode].snapshot(mode);
        publishTables();
        m_metrics.observeRebuild(std::chrono::steady_clock::now() - started);
    }
    // Answered only now: an answered upload is in the tables.
    for (StoredBatch& batch : batches) {
        for (FinishedUpload& upload : batch.finished)
            upload.done(std::move(upload.result));
    }
    m_inHand.answered(answers);
}

void PublisherStage::publishTables()
{
    auto published = std::make_shared<PublishedTables>();
    for (const QString& mode : GameMode::rankedOnlineTexts())
        published->tables.append(m_tables.value(mode));
    published->homePage = std::make_shared<const std::string>(HomePage(published->tables));
    m_publish(std::move(published));
}
