#pragma once

// The second stage of the upload pipeline, on its own thread and the only
// user of the store: stores every checked upload in hand in one transaction,
// with a savepoint per upload (one commit serves many uploads under load),
// and hands the stored scores and the answers to the publisher. Every refresh
// interval it reads again the modes another server process changed, and
// every mode once a score or a player was hidden or shown again (the store's
// hide counter tells). Whenever it reads a mode it hides the stored scores
// that break the upload rules (an older server took them), and it refuses
// uploads once the store's file was removed or replaced under it.

#include "score_store.h"
#include "upload_pipeline/upload_work.h"
#include "upload_pipeline/work_queue.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <thread>

class ServerMetrics;
class StoredKeys;

class WriterStage
{
public:
    WriterStage(std::unique_ptr<ScoreStore> store, int refreshSeconds, WorkQueue<CheckedUpload>& checked,
                WorkQueue<StoredBatch>& stored, StoredKeys& storedKeys, ServerMetrics& metrics);
    ~WriterStage();
    WriterStage(const WriterStage&) = delete;
    WriterStage& operator=(const WriterStage&) = delete;

    // Starts the thread, which opens the store and reads every mode's scores
    // (returned ranked, for the first tables) and every record key (into the
    // stored keys). Nothing, with `error`, when the store cannot be opened;
    // the thread has then ended.
    std::optional<RankedByMode> start(QString* error);
    // Returns once `checked` is closed and all it held is stored and handed
    // on; `stored` is then closed.
    void join();

private:
    struct Opened
    {
        std::optional<RankedByMode> scores;
        QString error;
    };

    void run(std::promise<Opened>* opened);
    std::optional<RankedByMode> open(QString* error);
    // A mode's listed scores from the store, ranked; hides those that break
    // the upload rules and notes what the store holds of the mode.
    std::optional<RankedScores> readMode(const QString& gameMode, QString* error);
    // Stores the new scores of `uploads` in one transaction (each upload all
    // or nothing): their answers and the scores they added.
    StoredBatch storeTogether(std::deque<CheckedUpload> uploads);
    UploadResult finishUpload(CheckedUpload& upload, const ScoreStore::UploadOutcome& outcome,
                              StoredBatch* batch);
    // Reads again the modes another server changed in the store, and every
    // mode once what is hidden changed.
    void refreshFromStore();
    // Reads the hide counter and the hidden players.
    bool readHides(QString* error);

    std::unique_ptr<ScoreStore> m_store;
    const int m_refreshSeconds;
    WorkQueue<CheckedUpload>& m_checked;
    WorkQueue<StoredBatch>& m_stored;
    StoredKeys& m_storedKeys;
    ServerMetrics& m_metrics;
    // What the store held per mode when last read or written, to notice
    // another server's scores.
    QHash<QString, ScoreStore::ModeState> m_known;
    // The hide counter as last read, and the players hidden then.
    qint64 m_knownHideChanges = 0;
    QSet<QString> m_hiddenPlayers;
    std::thread m_thread;
};
