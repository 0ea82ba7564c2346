#include "score_service.h"

#include "form_decoding.h"
#include "upload_reader.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <future>

std::shared_ptr<const TableSnapshot> PublishedTables::table(const QString& gameMode) const
{
    for (const auto& table : tables) {
        if (table->gameMode == gameMode)
            return table;
    }
    return nullptr;
}

ScoreService::ScoreService(std::unique_ptr<ScoreStore> store, int refreshSeconds, Publish publish)
    : m_store(std::move(store))
    , m_refreshSeconds(refreshSeconds)
    , m_publish(std::move(publish))
{
}

ScoreService::~ScoreService()
{
    stop();
}

bool ScoreService::start(QString* error)
{
    std::promise<QString> started;
    std::future<QString> result = started.get_future();
    m_thread = std::thread([this, &started] { run(&started); });
    const QString failure = result.get();
    if (!failure.isEmpty()) {
        m_thread.join();
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

void ScoreService::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_idle.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ScoreService::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && !m_working); });
}

void ScoreService::submitUpload(UploadJob job)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping && m_jobs.size() < size_t(MaxPendingUploads)
            && (m_jobs.empty() || m_pendingBytes + job.body.size() <= MaxPendingBytes)) {
            m_pendingBytes += job.body.size();
            m_jobs.push_back(std::move(job));
            m_wake.notify_one();
            return;
        }
    }
    UploadResult busy;
    busy.status = UploadResult::Status::Busy;
    busy.message = QStringLiteral("The score server is busy. Please try again later.");
    job.done(busy);
}

bool ScoreService::loadMode(const QString& gameMode, QString* error)
{
    std::optional<QList<StoredScore>> scores = m_store->loadScores(gameMode, error);
    if (!scores)
        return false;
    std::sort(scores->begin(), scores->end(), ComesBeforeByDate);
    for (StoredScore& score : *scores)
        PrepareReplyLine(score);
    ScoreStore::ModeState state;
    state.count = scores->size();
    for (const StoredScore& score : *scores)
        state.maxId = std::max(state.maxId, score.id);
    m_known[gameMode] = state;
    m_tables[gameMode] = BuildTableSnapshot(gameMode, *scores);
    m_scores[gameMode] = std::move(*scores);
    return true;
}

void ScoreService::publishTables()
{
    auto published = std::make_shared<PublishedTables>();
    for (const QString& mode : GameModes::all())
        published->tables.append(m_tables.value(mode));
    published->homePage = std::make_shared<const std::string>(HomePage(published->tables));
    m_publish(std::move(published));
}

void ScoreService::run(std::promise<QString>* started)
{
    QString error;
    bool ok = m_store->open(&error);
    for (const QString& mode : GameModes::all()) {
        if (ok)
            ok = loadMode(mode, &error);
    }
    if (ok) {
        const std::optional<QList<QByteArray>> keys = m_store->loadContentKeys(&error);
        ok = keys.has_value();
        if (ok) {
            m_storedKeys.reserve(keys->size());
            for (const QByteArray& key : *keys)
                m_storedKeys.insert(key);
        }
    }
    if (!ok) {
        m_store.reset();
        started->set_value(error.isEmpty() ? QStringLiteral("cannot open the store") : error);
        return;
    }
    publishTables();
    started->set_value(QString());

    using Clock = std::chrono::steady_clock;
    const auto refreshEvery = std::chrono::seconds(m_refreshSeconds);
    auto nextRefresh = Clock::now() + refreshEvery;
    for (;;) {
        std::deque<UploadJob> jobs;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_until(lock, nextRefresh, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping && m_jobs.empty())
                break;
            jobs.swap(m_jobs);
            m_pendingBytes = 0;
            m_working = !jobs.empty();
        }
        // Every upload of the batch is committed on its own; the tables are
        // rebuilt once for the batch, before any of its uploads is answered,
        // so an answered upload is already in the tables. Uploads that queue
        // while the batch is being stored join it (for a short while), so a
        // busy server rebuilds each table once for many uploads rather than
        // once for every few.
        QList<QString> changedModes;
        QList<Finished> finished;
        const auto batchEnds = Clock::now() + MaxBatchTime;
        while (!jobs.empty()) {
            for (UploadJob& job : jobs)
                finished.append({std::move(job.done), processUpload(job, &changedModes)});
            jobs.clear();  // lets go of the request bodies
            if (Clock::now() >= batchEnds)
                break;
            std::lock_guard lock(m_mutex);
            jobs.swap(m_jobs);
            m_pendingBytes = 0;
        }
        if (!changedModes.isEmpty()) {
            for (const QString& mode : std::as_const(changedModes)) {
                mergeArrived(mode);
                m_tables[mode] = BuildTableSnapshot(mode, m_scores[mode]);
            }
            publishTables();
        }
        for (Finished& done : finished)
            done.done(std::move(done.result));
        if (!finished.isEmpty()) {
            std::lock_guard lock(m_mutex);
            m_working = false;
            if (m_jobs.empty())
                m_idle.notify_all();
        }
        if (Clock::now() >= nextRefresh) {
            refreshFromStore();
            nextRefresh = Clock::now() + refreshEvery;
        }
    }
    m_store.reset();
}

void ScoreService::mergeArrived(const QString& gameMode)
{
    QList<StoredScore> arrived = m_arrived.take(gameMode);
    std::sort(arrived.begin(), arrived.end(), ComesBeforeByDate);
    QList<StoredScore>& scores = m_scores[gameMode];
    const qsizetype middle = scores.size();
    scores.append(std::move(arrived));
    std::inplace_merge(scores.begin(), scores.begin() + middle, scores.end(), ComesBeforeByDate);
}

void ScoreService::refreshFromStore()
{
    QString error;
    const std::optional<QHash<QString, ScoreStore::ModeState>> states = m_store->modeStates(&error);
    if (!states) {
        qWarning().noquote() << "cannot look for new scores:" << error;
        return;
    }
    bool changed = false;
    for (const QString& mode : GameModes::all()) {
        if (states->value(mode) == m_known.value(mode))
            continue;
        if (loadMode(mode, &error))
            changed = true;
        else
            qWarning().noquote() << "cannot reload the" << mode << "scores:" << error;
    }
    if (changed)
        publishTables();
}

UploadResult ScoreService::processUpload(const UploadJob& job, QList<QString>* changedModes)
{
    UploadResult result;
    bool found = false;
    const std::optional<QByteArray> text = FormFieldBytes(job.body, "uploaddata", &found);
    if (!text || !found) {
        result.status = UploadResult::Status::Malformed;
        result.message = !text ? QStringLiteral("The upload is not a well-formed form.")
                               : QStringLiteral("The upload holds no uploaddata field.");
        qInfo().noquote() << "upload from" << job.client << "refused:" << result.message;
        return result;
    }

    UploadSummary& summary = result.summary;
    QList<ScoreStore::NewScore> newScores;
    const QList<QByteArrayView> records = SplitUpload(*text);
    summary.received = int(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        QByteArray key = RecordContentKey(records[i]);
        if (m_storedKeys.contains(key)) {
            ++summary.known;
            continue;
        }
        UploadedRecord record = ReadUploadedRecord(records[i], key);
        switch (record.outcome) {
        case UploadedRecord::Outcome::Rejected:
            ++summary.rejected;
            summary.rejections.append(QStringLiteral("Record %1: %2").arg(i + 1).arg(record.reason));
            break;
        case UploadedRecord::Outcome::NoScore:
            ++summary.noScore;
            break;
        case UploadedRecord::Outcome::Accepted:
            newScores.append({std::move(record.contentKey), std::move(record.gameMode),
                              std::move(record.entry), record.dateSeconds});
            break;
        }
    }

    if (!newScores.isEmpty()) {
        QString error;
        const std::optional<QList<qint64>> ids = m_store->storeScores(newScores, &error);
        if (!ids) {
            result.status = UploadResult::Status::StoreFailed;
            result.message = QStringLiteral("The scores could not be stored. Please try again later.");
            qWarning().noquote() << "upload from" << job.client << "not stored:" << error;
            return result;
        }
        for (qsizetype i = 0; i < newScores.size(); ++i) {
            const qint64 id = (*ids)[i];
            m_storedKeys.insert(newScores[i].contentKey);
            if (id == 0) {
                ++summary.known;
                continue;
            }
            ++summary.stored;
            ScoreStore::NewScore& score = newScores[i];
            StoredScore stored{id, score.gameMode, std::move(score.entry), score.dateSeconds, {}};
            PrepareReplyLine(stored);
            ScoreStore::ModeState& known = m_known[stored.gameMode];
            ++known.count;
            known.maxId = std::max(known.maxId, id);
            if (!changedModes->contains(stored.gameMode))
                changedModes->append(stored.gameMode);
            m_arrived[stored.gameMode].append(std::move(stored));
        }
    }
    qInfo().noquote() << QStringLiteral("upload from %1: received %2, stored %3, already known %4, "
                                        "without a score %5, rejected %6")
                             .arg(job.client)
                             .arg(summary.received)
                             .arg(summary.stored)
                             .arg(summary.known)
                             .arg(summary.noScore)
                             .arg(summary.rejected);
    return result;
}
