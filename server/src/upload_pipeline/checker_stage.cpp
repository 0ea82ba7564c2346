#include "upload_pipeline/checker_stage.h"

#include "form_decoding.h"
#include "server_metrics.h"
#include "upload_pipeline/stored_keys.h"
#include "upload_pipeline/uploads_in_hand.h"
#include "upload_reader.h"

#include <QDateTime>
#include <QDebug>

CheckerStage::CheckerStage(WorkQueue<UploadJob>& jobs, WorkQueue<CheckedUpload>& checked,
                           const StoredKeys& storedKeys, UploadsInHand& inHand, ServerMetrics& metrics)
    : m_jobs(jobs)
    , m_checked(checked)
    , m_storedKeys(storedKeys)
    , m_inHand(inHand)
    , m_metrics(metrics)
{
}

CheckerStage::~CheckerStage()
{
    join();
}

void CheckerStage::start()
{
    m_thread = std::thread([this] { run(); });
}

void CheckerStage::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CheckerStage::run()
{
    while (std::optional<UploadJob> job = m_jobs.pop()) {
        m_inHand.checkingStarted(job->body.size());
        CheckedUpload checked = check(*job);
        job.reset();  // lets go of the request body
        m_checked.push(std::move(checked));
    }
    m_checked.close();
}

CheckedUpload CheckerStage::check(const UploadJob& job) const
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
    const QList<bool> known = m_storedKeys.contains(keys);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (known[i]) {
            ++summary.known;
            continue;
        }
        UploadedRecord record = ReadUploadedRecord(records[i], keys[i], now);
        switch (record.outcome) {
        case UploadedRecord::Outcome::Rejected:
            ++summary.rejected;
            m_metrics.countRecords("rejected", 1, record.rejectKind ? record.rejectKind : "format");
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
