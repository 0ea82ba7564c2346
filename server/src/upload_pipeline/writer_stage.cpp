#include "upload_pipeline/writer_stage.h"

#include "server_metrics.h"
#include "upload_pipeline/stored_keys.h"
#include "upload_reader.h"
#include "upload_rules.h"

#include <QDateTime>
#include <QDebug>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <chrono>

WriterStage::WriterStage(std::unique_ptr<ScoreStore> store, int refreshSeconds,
                         WorkQueue<CheckedUpload>& checked, WorkQueue<StoredBatch>& stored,
                         StoredKeys& storedKeys, ServerMetrics& metrics)
    : m_store(std::move(store))
    , m_refreshSeconds(refreshSeconds)
    , m_checked(checked)
    , m_stored(stored)
    , m_storedKeys(storedKeys)
    , m_metrics(metrics)
{
}

WriterStage::~WriterStage()
{
    join();
}

std::optional<RankedByMode> WriterStage::start(QString* error)
{
    std::promise<Opened> opening;
    std::future<Opened> result = opening.get_future();
    m_thread = std::thread([this, opening = std::move(opening)]() mutable { run(&opening); });
    Opened opened = result.get();
    if (!opened.scores) {
        m_thread.join();
        if (error)
            *error = opened.error;
    }
    return std::move(opened.scores);
}

void WriterStage::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void WriterStage::run(std::promise<Opened>* opened)
{
    // The store is made, used and let go on this thread only.
    QString error;
    std::optional<RankedByMode> scores = open(&error);
    if (!scores) {
        m_store.reset();
        opened->set_value({std::nullopt, error.isEmpty() ? QStringLiteral("cannot open the store") : error});
        return;
    }
    m_metrics.storeAnswered();
    opened->set_value({std::move(scores), QString()});

    using Clock = std::chrono::steady_clock;
    const auto refreshEvery = std::chrono::seconds(m_refreshSeconds);
    auto nextRefresh = Clock::now() + refreshEvery;
    // Everything checked so far goes into one transaction: under load one
    // commit serves many uploads.
    while (std::optional<std::deque<CheckedUpload>> uploads = m_checked.takeAllUntil(nextRefresh)) {
        if (!uploads->empty())
            m_stored.push(storeTogether(std::move(*uploads)));
        if (Clock::now() >= nextRefresh) {
            refreshFromStore();
            nextRefresh = Clock::now() + refreshEvery;
        }
    }
    m_store.reset();
    m_stored.close();
}

std::optional<RankedByMode> WriterStage::open(QString* error)
{
    if (!m_store->open(error) || !readHides(error))
        return std::nullopt;
    RankedByMode scores;
    for (const QString& mode : GameMode::rankedOnlineTexts()) {
        std::optional<RankedScores> modeScores = readMode(mode, error);
        if (!modeScores)
            return std::nullopt;
        scores.insert(mode, std::move(*modeScores));
    }
    std::vector<StoredKeys::Key> keys;
    const bool read = m_store->readContentKeys(
        [&keys](QByteArrayView hex) {
            if (const std::optional<StoredKeys::Key> key = StoredKeys::fromHex(hex))
                keys.push_back(*key);
        },
        error);
    if (!read)
        return std::nullopt;
    m_storedKeys.addMany(std::move(keys));
    return scores;
}

bool WriterStage::readHides(QString* error)
{
    // The counter first: a change after it is read is noticed at the next refresh.
    const std::optional<qint64> changes = m_store->hideChanges(error);
    if (!changes)
        return false;
    std::optional<QSet<QString>> players = m_store->hiddenPlayers(error);
    if (!players)
        return false;
    m_knownHideChanges = *changes;
    m_hiddenPlayers = std::move(*players);
    return true;
}

std::optional<RankedScores> WriterStage::readMode(const QString& gameMode, QString* error)
{
    RankedScores ranked;
    ScoreStore::ModeState state;
    QList<ScoreStore::HiddenScore> toHide;
    QMap<QString, int> reasons;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const bool read = m_store->readScores(
        gameMode,
        [&](StoredScore&& score, bool hidden) {
            ++state.count;
            state.maxId = std::max(state.maxId, score.id);
            if (hidden)
                return;
            if (std::optional<QString> problem = UploadRules::storedScoreProblem(gameMode, score.entry, now)) {
                ++reasons[*problem];
                toHide.append({score.id, std::move(*problem)});
                return;
            }
            ranked.append(score);
        },
        error);
    if (!read)
        return std::nullopt;
    ranked.rank();
    if (!toHide.isEmpty()) {
        // Left out of the tables in any case; kept in the store, marked.
        QStringList counts;
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            counts.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        QString hideError;
        if (const std::optional<qint64> changes = m_store->hideScores(toHide, QStringLiteral("upload rules"), &hideError)) {
            // This server's own change alone: nothing else to read again.
            if (*changes == m_knownHideChanges + 1)
                m_knownHideChanges = *changes;
            qWarning().noquote() << QStringLiteral("hid %1 stored %2 scores that break the upload rules (%3)")
                                        .arg(toHide.size())
                                        .arg(gameMode, counts.join(QStringLiteral("; ")));
        } else {
            qWarning().noquote() << QStringLiteral("left %1 stored %2 scores that break the upload rules out of "
                                                   "the tables, but cannot mark them hidden: %3")
                                        .arg(toHide.size())
                                        .arg(gameMode, hideError);
        }
    }
    m_known[gameMode] = state;
    return ranked;
}

StoredBatch WriterStage::storeTogether(std::deque<CheckedUpload> uploads)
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
    // Nothing is acknowledged into a file that is gone or is another one
    // now: a restart would not find it.
    std::optional<QString> lost = scores.isEmpty() ? std::nullopt : m_store->fileProblem();
    if (!scores.isEmpty() && !lost) {
        outcomes = m_store->storeUploads(scores, &error);
        lost = m_store->fileProblem();
    }
    if (lost) {
        qWarning().noquote() << QStringLiteral("uploads refused: %1; restart the server on its database").arg(*lost);
        outcomes.reset();
        error = *lost;
    }
    if (outcomes)
        m_metrics.storeAnswered();
    else if (!scores.isEmpty())
        m_metrics.storeFailed(error);
    StoredBatch batch;
    qsizetype next = 0;
    for (CheckedUpload& upload : uploads) {
        ScoreStore::UploadOutcome outcome;
        if (!hasNewScores(upload))
            outcome.ids = QList<qint64>();
        else if (outcomes)
            outcome = (*outcomes)[next++];
        else
            outcome.error = error;
        batch.finished.append({std::move(upload.done), finishUpload(upload, outcome, &batch)});
    }
    return batch;
}

UploadResult WriterStage::finishUpload(CheckedUpload& upload, const ScoreStore::UploadOutcome& outcome,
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
    m_storedKeys.add(newScores);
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
        // A hidden player's new scores are stored, and left out like the others.
        if (!m_hiddenPlayers.contains(stored.entry.playerName))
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
    m_metrics.countRecords("stored", summary.stored);
    m_metrics.countRecords("known", summary.known);
    m_metrics.countRecords("no_score", summary.noScore);
    return result;
}

void WriterStage::refreshFromStore()
{
    QString error;
    const std::optional<QHash<QString, ScoreStore::ModeState>> states = m_store->modeStates(&error);
    const std::optional<qint64> changes = states ? m_store->hideChanges(&error) : std::nullopt;
    if (!changes) {
        m_metrics.storeFailed(error);
        return;
    }
    if (const std::optional<QString> lost = m_store->fileProblem())
        m_metrics.storeFailed(*lost);
    else
        m_metrics.storeAnswered();
    // A score or a player hidden or shown again, by any process: every mode
    // is read again, with the hidden players as they are now.
    const bool hidesChanged = *changes != m_knownHideChanges;
    if (hidesChanged && !readHides(&error)) {
        qWarning().noquote() << "cannot read what is hidden:" << error;
        return;
    }
    StoredBatch batch;
    for (const QString& mode : GameMode::rankedOnlineTexts()) {
        if (!hidesChanged && states->value(mode) == m_known.value(mode))
            continue;
        std::optional<RankedScores> scores = readMode(mode, &error);
        if (scores)
            batch.reloaded.insert(mode, std::move(*scores));
        else
            qWarning().noquote() << "cannot reload the" << mode << "scores:" << error;
    }
    if (!batch.reloaded.isEmpty())
        m_stored.push(std::move(batch));
}
