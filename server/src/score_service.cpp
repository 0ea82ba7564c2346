#include "score_service.h"

ScoreService::ScoreService(std::unique_ptr<ScoreStore> store, int refreshSeconds, Publish publish)
    : m_checker(m_jobs, m_checked, m_storedKeys, m_inHand, m_metrics)
    , m_writer(std::move(store), refreshSeconds, m_checked, m_stored, m_storedKeys, m_metrics)
    , m_publisher(m_stored, m_inHand, std::move(publish), m_metrics)
{
}

ScoreService::~ScoreService()
{
    stop();
}

bool ScoreService::start(QString* error)
{
    std::optional<RankedByMode> scores = m_writer.start(error);
    if (!scores)
        return false;
    m_publisher.start(std::move(*scores));
    m_checker.start();
    return true;
}

void ScoreService::stop()
{
    m_inHand.close();
    // Closing the first queue ends the stages one after the other, each
    // once it has handed on what it was given.
    m_jobs.close();
    m_checker.join();
    m_writer.join();
    m_publisher.join();
}

void ScoreService::waitUntilIdle()
{
    m_inHand.waitUntilIdle();
}

bool ScoreService::waitUntilIdle(std::chrono::milliseconds limit)
{
    return m_inHand.waitUntilIdle(limit);
}

int ScoreService::checkedWaiting()
{
    return int(m_checked.size());
}

ServerMetrics::Depths ScoreService::depths()
{
    return {m_jobs.size(), m_checked.size(), m_stored.size(), m_inHand.inHand()};
}

void ScoreService::submitUpload(UploadJob job)
{
    const qsizetype bytes = job.body.size();
    if (m_inHand.take(bytes)) {
        if (m_jobs.push(std::move(job)))
            return;
        m_inHand.giveBack(bytes);  // the service stopped meanwhile
    }
    UploadResult busy;
    busy.status = UploadResult::Status::Busy;
    busy.message = QStringLiteral("The score server is busy. Please try again later.");
    job.done(busy);
}
