#pragma once

// What travels through the upload pipeline: an upload as submitted, as the
// checker hands it to the writer, and as the writer hands it, stored, to the
// publisher, which answers it.

#include "pages.h"
#include "score_store.h"
#include "score_tables.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct UploadResult
{
    enum class Status { Completed, Malformed, Busy, StoreFailed };
    Status status = Status::Completed;
    UploadSummary summary;
    QString message;  // for the statuses other than Completed
};

using UploadDone = std::function<void(UploadResult)>;

struct UploadJob
{
    QByteArrayView body;              // an application/x-www-form-urlencoded body
    std::shared_ptr<void> keepAlive;  // holds the body's owner until done
    QString client;                   // for the log line
    UploadDone done;                  // called on a service thread (Busy: in submitUpload)
};

// An upload whose records are read: what is left for the writer.
struct CheckedUpload
{
    UploadDone done;
    QString client;
    UploadResult result;  // Malformed, or Completed with the counts so far
    QList<ScoreStore::NewScore> newScores;
};

// An upload the writer is done with, and its answer.
struct FinishedUpload
{
    UploadDone done;
    UploadResult result;
};

// Scores by game mode.
using ScoresByMode = QHash<QString, QList<StoredScore>>;
// Whole modes, ranked, by game mode.
using RankedByMode = QHash<QString, RankedScores>;

// What the writer hands the publisher: stored uploads with their answers
// and the scores they added, or modes read again whole from the store.
struct StoredBatch
{
    QList<FinishedUpload> finished;
    ScoresByMode arrived;
    RankedByMode reloaded;

    bool changesTables() const { return !arrived.isEmpty() || !reloaded.isEmpty(); }
};
