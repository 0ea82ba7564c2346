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
    m_checkedReady.notify_all();
    m_idle.notify_all();
    // The checker hands over what was queued, the writer stores it, and then
    // both end.
    if (m_checker.joinable())
        m_checker.join();
    {
        std::lock_guard lock(m_mutex);
        m_checkerEnded = true;
    }
    m_checkedReady.notify_all();
    if (m_writer.joinable())
        m_writer.join();
}

void ScoreService::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || m_unanswered == 0; });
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

bool ScoreService::loadMode(const QString& gameMode, QString* error)
{
    std::optional<QList<StoredScore>> scores = m_store->loadScores(gameMode, error);
    if (!scores)
        return false;
    ScoreStore::ModeState state;
    state.count = scores->size();
    for (const StoredScore& score : *scores)
        state.maxId = std::max(state.maxId, score.id);
    m_known[gameMode] = state;
    RankedScores ranked;
    ranked.add(std::move(*scores));
    m_tables[gameMode] = ranked.snapshot(gameMode);
    m_ranked[gameMode] = std::move(ranked);
    m_arrived.remove(gameMode);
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

bool ScoreService::openStore(QString* error)
{
    if (!m_store->open(error))
        return false;
    for (const QString& mode : GameModes::all()) {
        if (!loadMode(mode, error))
            return false;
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
        if (!uploads.empty())
            storeBatch(std::move(uploads));
        if (Clock::now() >= nextRefresh) {
            refreshFromStore();
            nextRefresh = Clock::now() + refreshEvery;
        }
    }
    m_store.reset();
}

void ScoreService::storeBatch(std::deque<CheckedUpload> uploads)
{
    // Every upload of the batch is committed on its own; the tables are
    // rebuilt once for the batch, before any of its uploads is answered, so
    // an answered upload is already in the tables. Uploads checked while the
    // batch is being stored join it (for a short while), so a busy server
    // rebuilds each table once for many uploads rather than once for every few.
    using Clock = std::chrono::steady_clock;
    const auto batchEnds = Clock::now() + MaxBatchTime;
    QList<QString> changedModes;
    QList<Finished> finished;
    while (!uploads.empty()) {
        for (CheckedUpload& upload : uploads)
            finished.append({std::move(upload.done), storeUpload(upload, &changedModes)});
        uploads.clear();
        if (Clock::now() >= batchEnds)
            break;
        std::lock_guard lock(m_mutex);
        uploads.swap(m_checked);
    }
    if (!changedModes.isEmpty()) {
        for (const QString& mode : std::as_const(changedModes)) {
            RankedScores& ranked = m_ranked[mode];
            ranked.add(m_arrived.take(mode));
            m_tables[mode] = ranked.snapshot(mode);
        }
        publishTables();
    }
    for (Finished& done : finished)
        done.done(std::move(done.result));
    std::lock_guard lock(m_mutex);
    m_unanswered -= int(finished.size());
    if (m_unanswered == 0)
        m_idle.notify_all();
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

UploadResult ScoreService::storeUpload(CheckedUpload& upload, QList<QString>* changedModes)
{
    UploadResult result = std::move(upload.result);
    if (result.status != UploadResult::Status::Completed)
        return result;
    UploadSummary& summary = result.summary;
    QList<ScoreStore::NewScore>& newScores = upload.newScores;
    if (!newScores.isEmpty()) {
        QString error;
        const std::optional<QList<qint64>> ids = m_store->storeScores(newScores, &error);
        if (!ids) {
            result.status = UploadResult::Status::StoreFailed;
            result.message = QStringLiteral("The scores could not be stored. Please try again later.");
            qWarning().noquote() << "upload from" << upload.client << "not stored:" << error;
            return result;
        }
        {
            std::lock_guard lock(m_keysMutex);
            for (const ScoreStore::NewScore& score : std::as_const(newScores))
                m_storedKeys.insert(score.contentKey);
        }
        for (qsizetype i = 0; i < newScores.size(); ++i) {
            const qint64 id = (*ids)[i];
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
                             .arg(upload.client)
                             .arg(summary.received)
                             .arg(summary.stored)
                             .arg(summary.known)
                             .arg(summary.noScore)
                             .arg(summary.rejected);
    return result;
}
