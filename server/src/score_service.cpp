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
    m_writer = std::thread([this, &started] { runWriter(&started); });
    const QString failure = result.get();
    if (!failure.isEmpty()) {
        m_writer.join();
        if (error)
            *error = failure;
        return false;
    }
    m_publisher = std::thread([this] { runPublisher(); });
    m_checker = std::thread([this] { runChecker(); });
    return true;
}

void ScoreService::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_jobsReady.notify_all();
    m_idle.notify_all();
    // Each stage hands on what it was given, and then ends.
    if (m_checker.joinable())
        m_checker.join();
    {
        std::lock_guard lock(m_mutex);
        m_checkerEnded = true;
    }
    m_checkedReady.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    {
        std::lock_guard lock(m_mutex);
        m_writerEnded = true;
    }
    m_storedReady.notify_all();
    if (m_publisher.joinable())
        m_publisher.join();
}

void ScoreService::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || m_unanswered == 0; });
}

int ScoreService::checkedWaiting()
{
    std::lock_guard lock(m_mutex);
    return int(m_checked.size());
}

void ScoreService::submitUpload(UploadJob job)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping && m_unanswered < MaxPendingUploads
            && (m_jobs.empty() || m_pendingBytes + job.body.size() <= MaxPendingBytes)) {
            m_pendingBytes += job.body.size();
            ++m_unanswered;
            m_jobs.push_back(std::move(job));
            m_jobsReady.notify_one();
            return;
        }
    }
    UploadResult busy;
    busy.status = UploadResult::Status::Busy;
    busy.message = QStringLiteral("The score server is busy. Please try again later.");
    job.done(busy);
}

std::optional<QList<StoredScore>> ScoreService::readMode(const QString& gameMode, QString* error)
{
    std::optional<QList<StoredScore>> scores = m_store->loadScores(gameMode, error);
    if (!scores)
        return std::nullopt;
    ScoreStore::ModeState state;
    state.count = scores->size();
    for (const StoredScore& score : *scores)
        state.maxId = std::max(state.maxId, score.id);
    m_known[gameMode] = state;
    return scores;
}

void ScoreService::publishTables()
{
    auto published = std::make_shared<PublishedTables>();
    for (const QString& mode : GameMode::texts())
        published->tables.append(m_tables.value(mode));
    published->homePage = std::make_shared<const std::string>(HomePage(published->tables));
    m_publish(std::move(published));
}

bool ScoreService::openStore(QString* error)
{
    if (!m_store->open(error))
        return false;
    for (const QString& mode : GameMode::texts()) {
        std::optional<QList<StoredScore>> scores = readMode(mode, error);
        if (!scores)
            return false;
        RankedScores& ranked = m_ranked[mode];
        ranked.add(std::move(*scores));
        m_tables[mode] = ranked.snapshot(mode);
    }
    const std::optional<QList<QByteArray>> keys = m_store->loadContentKeys(error);
    if (!keys)
        return false;
    std::lock_guard lock(m_keysMutex);
    m_storedKeys.reserve(keys->size());
    for (const QByteArray& key : *keys)
        m_storedKeys.insert(key);
    return true;
}

void ScoreService::runChecker()
{
    for (;;) {
        UploadJob job;
        {
            std::unique_lock lock(m_mutex);
            m_jobsReady.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;  // stopping, and everything queued is handed over
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_pendingBytes -= job.body.size();
        }
        CheckedUpload checked = checkUpload(job);
        job = UploadJob();  // lets go of the request body
        {
            std::lock_guard lock(m_mutex);
            m_checked.push_back(std::move(checked));
        }
        m_checkedReady.notify_one();
    }
}

void ScoreService::runWriter(std::promise<QString>* started)
{
    QString error;
    if (!openStore(&error)) {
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
        std::deque<CheckedUpload> uploads;
        {
            std::unique_lock lock(m_mutex);
            m_checkedReady.wait_until(lock, nextRefresh,
                                      [this] { return m_checkerEnded || !m_checked.empty(); });
            if (m_checkerEnded && m_checked.empty())
                break;
            uploads.swap(m_checked);
        }
        // Everything checked so far goes into one transaction: under load
        // one commit serves many uploads.
        if (!uploads.empty()) {
            StoredBatch batch;
            storeTogether(uploads, &batch);
            uploads.clear();
            handToPublisher(std::move(batch));
        }
        if (Clock::now() >= nextRefresh) {
            refreshFromStore();
            nextRefresh = Clock::now() + refreshEvery;
        }
    }
    m_store.reset();
}

void ScoreService::handToPublisher(StoredBatch batch)
{
    {
        std::lock_guard lock(m_mutex);
        m_stored.push_back(std::move(batch));
    }
    m_storedReady.notify_one();
}

void ScoreService::runPublisher()
{
    using Clock = std::chrono::steady_clock;
    auto lastRebuild = Clock::now() - MinRebuildInterval;
    for (;;) {
        std::deque<StoredBatch> batches;
        {
            std::unique_lock lock(m_mutex);
            m_storedReady.wait(lock, [this] { return m_writerEnded || !m_stored.empty(); });
            if (m_stored.empty())
                return;  // the writer has ended and everything is answered
            // What the writer stores until the next rebuild is due joins this
            // one; uploads that changed no table are answered at once.
            const auto changesTables = [this] {
                return std::any_of(m_stored.begin(), m_stored.end(), [](const StoredBatch& batch) {
                    return !batch.arrived.isEmpty() || !batch.reloaded.isEmpty();
                });
            };
            if (changesTables())
                m_storedReady.wait_until(lock, lastRebuild + MinRebuildInterval, [this] { return m_writerEnded; });
            batches.swap(m_stored);
        }
        lastRebuild = Clock::now();
        publishBatches(std::move(batches));
    }
}

void ScoreService::publishBatches(std::deque<StoredBatch> batches)
{
    // Every batch stored while the last tables were being built is taken at
    // once, so a busy server builds each table once for many uploads.
    QList<QString> changedModes;
    const auto changed = [&changedModes](const QString& mode) {
        if (!changedModes.contains(mode))
            changedModes.append(mode);
    };
    qsizetype answers = 0;
    for (StoredBatch& batch : batches) {
        for (auto it = batch.reloaded.begin(); it != batch.reloaded.end(); ++it) {
            RankedScores ranked;
            ranked.add(std::move(it.value()));
            m_ranked[it.key()] = std::move(ranked);
            changed(it.key());
        }
        for (auto it = batch.arrived.begin(); it != batch.arrived.end(); ++it) {
            m_ranked[it.key()].add(std::move(it.value()));
            changed(it.key());
        }
        answers += batch.finished.size();
    }
    if (!changedModes.isEmpty()) {
        for (const QString& mode : std::as_const(changedModes))
            m_tables[mode] = m_ranked[mode].snapshot(mode);
        publishTables();
    }
    // Answered only now: an answered upload is in the tables.
    for (StoredBatch& batch : batches) {
        for (Finished& done : batch.finished)
            done.done(std::move(done.result));
    }
    std::lock_guard lock(m_mutex);
    m_unanswered -= int(answers);
    if (m_unanswered == 0)
        m_idle.notify_all();
}

void ScoreService::storeTogether(std::deque<CheckedUpload>& uploads, StoredBatch* batch)
{
    const auto hasNewScores = [](const CheckedUpload& upload) {
        return upload.result.status == UploadResult::Status::Completed && !upload.newScores.isEmpty();
    };
    QList<QList<ScoreStore::NewScore>> scores;
    for (const CheckedUpload& upload : uploads) {
        if (hasNewScores(upload))
            scores.append(upload.newScores);
    }
    QString error;
    std::optional<QList<ScoreStore::UploadOutcome>> outcomes;
    if (!scores.isEmpty())
        outcomes = m_store->storeUploads(scores, &error);
    qsizetype next = 0;
    for (CheckedUpload& upload : uploads) {
        ScoreStore::UploadOutcome outcome;
        if (!hasNewScores(upload))
            outcome.ids = QList<qint64>();
        else if (outcomes)
            outcome = (*outcomes)[next++];
        else
            outcome.error = error;
        batch->finished.append({std::move(upload.done), finishUpload(upload, outcome, batch)});
    }
}

void ScoreService::refreshFromStore()
{
    QString error;
    const std::optional<QHash<QString, ScoreStore::ModeState>> states = m_store->modeStates(&error);
    if (!states) {
        qWarning().noquote() << "cannot look for new scores:" << error;
        return;
    }
    StoredBatch batch;
    for (const QString& mode : GameMode::texts()) {
        if (states->value(mode) == m_known.value(mode))
            continue;
        std::optional<QList<StoredScore>> scores = readMode(mode, &error);
        if (scores)
            batch.reloaded.insert(mode, std::move(*scores));
        else
            qWarning().noquote() << "cannot reload the" << mode << "scores:" << error;
    }
    if (!batch.reloaded.isEmpty())
        handToPublisher(std::move(batch));
}

ScoreService::CheckedUpload ScoreService::checkUpload(const UploadJob& job)
{
    CheckedUpload checked{job.done, job.client, {}, {}};
    UploadResult& result = checked.result;
    bool found = false;
    const std::optional<QByteArray> text = FormFieldBytes(job.body, "uploaddata", &found);
    if (!text || !found) {
        result.status = UploadResult::Status::Malformed;
        result.message = !text ? QStringLiteral("The upload is not a well-formed form.")
                               : QStringLiteral("The upload holds no uploaddata field.");
        qInfo().noquote() << "upload from" << job.client << "refused:" << result.message;
        return checked;
    }

    UploadSummary& summary = result.summary;
    const QList<QByteArrayView> records = SplitUpload(*text);
    summary.received = int(records.size());
    QList<QByteArray> keys;
    keys.reserve(records.size());
    for (QByteArrayView record : records)
        keys.append(RecordContentKey(record));
    QList<bool> known(records.size(), false);
    {
        std::lock_guard lock(m_keysMutex);
        for (qsizetype i = 0; i < records.size(); ++i)
            known[i] = m_storedKeys.contains(keys[i]);
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (known[i]) {
            ++summary.known;
            continue;
        }
        UploadedRecord record = ReadUploadedRecord(records[i], keys[i]);
        switch (record.outcome) {
        case UploadedRecord::Outcome::Rejected:
            ++summary.rejected;
            summary.rejections.append(QStringLiteral("Record %1: %2").arg(i + 1).arg(record.reason));
            break;
        case UploadedRecord::Outcome::NoScore:
            ++summary.noScore;
            break;
        case UploadedRecord::Outcome::Accepted:
            checked.newScores.append({std::move(record.contentKey), std::move(record.gameMode),
                                      std::move(record.entry), record.dateSeconds});
            break;
        }
    }
    return checked;
}

UploadResult ScoreService::finishUpload(CheckedUpload& upload, const ScoreStore::UploadOutcome& outcome,
                                        StoredBatch* batch)
{
    UploadResult result = std::move(upload.result);
    if (result.status != UploadResult::Status::Completed)
        return result;
    if (!outcome.ids) {
        result.status = UploadResult::Status::StoreFailed;
        result.message = QStringLiteral("The scores could not be stored. Please try again later.");
        qWarning().noquote() << "upload from" << upload.client << "not stored:" << outcome.error;
        return result;
    }
    UploadSummary& summary = result.summary;
    QList<ScoreStore::NewScore>& newScores = upload.newScores;
    {
        std::lock_guard lock(m_keysMutex);
        for (const ScoreStore::NewScore& score : std::as_const(newScores))
            m_storedKeys.insert(score.contentKey);
    }
    const QList<qint64>& ids = *outcome.ids;
    for (qsizetype i = 0; i < newScores.size(); ++i) {
        if (ids[i] == 0) {
            ++summary.known;
            continue;
        }
        ++summary.stored;
        ScoreStore::NewScore& score = newScores[i];
        StoredScore stored{ids[i], score.gameMode, std::move(score.entry), score.dateSeconds};
        ScoreStore::ModeState& known = m_known[stored.gameMode];
        ++known.count;
        known.maxId = std::max(known.maxId, ids[i]);
        batch->arrived[stored.gameMode].append(std::move(stored));
    }
    qInfo().noquote() << QStringLiteral("upload from %1: received %2, stored %3, already known %4, "
                                        "without a score %5, rejected %6")
                             .arg(upload.client)
                             .arg(summary.received)
                             .arg(summary.stored)
                             .arg(summary.known)
                             .arg(summary.noScore)
                             .arg(summary.rejected);
    return result;
}
