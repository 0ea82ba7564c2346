#pragma once

// The first stage of the upload pipeline, on its own thread: decodes each
// upload's form, splits it into records and reads each record with the
// game's record reader, skipping records whose key is stored already. Hands
// every upload, read or malformed, to the writer in the order it came.

#include "upload_pipeline/upload_work.h"
#include "upload_pipeline/work_queue.h"

#include <thread>

class ServerMetrics;
class StoredKeys;
class UploadsInHand;

class CheckerStage
{
public:
    CheckerStage(WorkQueue<UploadJob>& jobs, WorkQueue<CheckedUpload>& checked, const StoredKeys& storedKeys,
                 UploadsInHand& inHand, ServerMetrics& metrics);
    ~CheckerStage();
    CheckerStage(const CheckerStage&) = delete;
    CheckerStage& operator=(const CheckerStage&) = delete;

    void start();
    // Returns once `jobs` is closed and all it held is handed on; `checked`
    // is then closed.
    void join();

private:
    void run();
    // What an upload comes to before the store sees it.
    CheckedUpload check(const UploadJob& job) const;

    WorkQueue<UploadJob>& m_jobs;
    WorkQueue<CheckedUpload>& m_checked;
    const StoredKeys& m_storedKeys;
    UploadsInHand& m_inHand;
    ServerMetrics& m_metrics;
    std::thread m_thread;
};
