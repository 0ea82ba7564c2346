#pragma once

// The score upload through the hidden browser, one step per event: load the
// server's upload page (TimerOut limits the wait), read the records of the
// game mode into the page's form, click its submit button and wait for the
// completion page (UploadTimerOut limits that wait), then tell the player how
// it went. The records go in batches that each fit a server's body limit:
// the page is loaded, filled and submitted once per batch, and the player is
// told the sum of every batch's completion page. Records that are no record
// to send (larger than the largest record, links) are not sent, and the
// player is told which. The driver reports the stage the upload button shows
// and how the upload ended; its messages go through the MessageBoxes seam in
// the order the steps meet them. Nothing here waits in a loop.

#include "records/game_mode.h"
#include "scores_online/upload_browser.h"
#include "scores_online/upload_text.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class MessageBoxes;
class QWidget;

class UploadDriver : public QObject
{
    Q_OBJECT

public:
    // How an upload ended.
    enum class Exit {
        None,            // no upload has ended yet
        PageTimedOut,    // the upload page did not load in time
        PageNotFound,    // another page loaded, or it lacked the form's elements
        NoRecords,       // no records of the game mode
        UnreadableRecord,
        NothingToSend,   // records, but none that may be sent
        TimedOut,        // no completion page in time
        Rejected,        // another page came after the submission
        Succeeded,
    };
    Q_ENUM(Exit)

    // What the upload button shows while the upload runs.
    enum class Stage {
        LoadingPage,   // the upload page is awaited
        LoadingFiles,  // the records are read into the form
        Uploading,     // the completion page is awaited
    };
    Q_ENUM(Stage)

    struct Limits
    {
        int pageLoadMs = 0;    // the upload page
        int completionMs = 0;  // the completion page after the submission
        qint64 batchBytes = UploadBatchBytes;  // the form body of one batch
    };

    // The most of a completion page's body read, and the most of its
    // message shown.
    static constexpr qsizetype CompletionReadLength = 64 * 1024;
    static constexpr int CompletionLines = 60;
    static constexpr int CompletionLineLength = 200;
    // While a completion page arrives, its body is looked at this often.
    static constexpr int PeekMs = 200;

    // The game mode whose records go up; asked when the records are read.
    using CurrentGameMode = std::function<GameMode()>;

    // `host` holds the hidden browser (made at the first upload), parents the
    // messages and owns the driver. Records are read from dataRoot/<game mode>.
    UploadDriver(QWidget* host, const QUrl& server, const QString& dataRoot,
                 CurrentGameMode gameMode, MessageBoxes& boxes, const Limits& limits);
    ~UploadDriver() override;

    // Starts an upload unless one runs.
    void start();

    bool running() const { return m_state != State::Idle; }
    Exit lastExit() const { return m_lastExit; }
    // Batches the server has answered with a completion page, this upload.
    int batchesDone() const { return m_tally.pages(); }
    // The hidden browser; null until the first upload.
    UploadBrowser* browser() const { return m_browser; }
    const QTimer& TimerOut() const { return m_timerOut; }
    const QTimer& UploadTimerOut() const { return m_uploadTimerOut; }

Q_SIGNALS:
    void stageEntered(UploadDriver::Stage stage);
    // A batch goes up: with it, `sent` of the mode's `records` have been handed over.
    void batchSubmitted(int sent, int records);
    // The upload is over and its last message answered; lastExit() is `exit`.
    void ended(UploadDriver::Exit exit);

private:
    // Peeking: the completion page's title is there and its body is read
    // before the page has loaded, since a page of megabytes takes long.
    // Settling: enough of it was read; the browser leaves it for the blank
    // page, and is used again once that has loaded (so that nothing of the
    // page left behind can be taken for the next one).
    enum class State { Idle, LoadingPage, FillingForm, Submitting, Peeking, Settling, Reading };

    UploadBrowser* ensureBrowser();
    void loadUploadPage();
    void TimerOut_Timer();
    void UploadTimerOut_Timer();
    void uploadPageLoadEnded();
    void uploadPageReady();
    void uploadValueSet(bool found);
    void submitClicked(bool found);
    void completionWaitEnded();
    void completionTitleSeen(const QString& title);
    void completionBodyRead(const QString& html);
    void completionSettled();
    void completionAccepted(const QString& html);
    void finish(Exit exit, bool resetBrowser);
    void finishSucceeded();
    // Shows a message with an OK button; false when the driver went away meanwhile.
    bool tell(const QString& title, const QString& text, QMessageBox::Icon icon);
    // Tells of a failure; once batches have gone up, also how many records they held.
    bool tellFailure(const QString& title, const QString& text);
    // The lines naming the records that were not sent, if any.
    QString notSentLines() const;

    QWidget* m_host = nullptr;
    QUrl m_server;
    QString m_dataRoot;
    CurrentGameMode m_gameMode;
    MessageBoxes& m_boxes;
    Limits m_limits;

    QPointer<UploadBrowser> m_browser;
    std::unique_ptr<UploadBatches> m_batches;  // of the upload under way
    UploadBatches::Batch m_batch;              // the batch the page is loaded for
    CompletionTally m_tally;
    int m_recordsDone = 0;  // records of the batches answered
    State m_state = State::Idle;
    Exit m_lastExit = Exit::None;
    QTimer m_timerOut;
    QTimer m_uploadTimerOut;
    bool m_timeOut = false;
    bool m_uploadTimeOut = false;
    bool m_completionLoaded = false;  // the page after the submission has loaded
    QTimer m_peekAgain;               // a look at a completion page still arriving
    QString m_peekedHtml;             // what Peeking read
};
