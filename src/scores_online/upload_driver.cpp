/*
 * Runs the upload of the player's records as a state machine driven by browser signals and two
 * timers. It loads the upload page, puts one batch into its data element and clicks submit. It
 * then waits for the completion page, reads the head of that page and goes on with the next batch
 * until none is left. Each handler first checks m_state, so a signal that comes late or in another
 * state is dropped. Every end goes through finish, which returns to Idle, drops the batches and
 * reports the exit.
 */
#include "scores_online/upload_driver.h"

#include "scores_online/message_boxes.h"
#include "scores_online/server_urls.h"
#include "scores_online/upload_browser.h"
#include "scores_online/upload_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <utility>

namespace {

// Texts of the upload's messages.
QString PageTimedOutText()
{
    // Each text is translated when it is called, in the "UploadDriver" context.
    return QCoreApplication::translate("UploadDriver",
    "Could not upload the scores (Timed out), please make sure you have an active internet "
    "connection.");
}
QString PageNotFoundText()
{
    return QCoreApplication::translate("UploadDriver",
    "Could not upload the scores (Page not found), please make sure you have an active "
    "internet connection.");
}
QString NoHighscoresTitle()
{
    return QCoreApplication::translate("UploadDriver", "No Highscores");
}
QString UploadFailedTitle()
{
    return QCoreApplication::translate("UploadDriver", "Upload Failed");
}
QString UploadTimedOutText()
{
    return QCoreApplication::translate("UploadDriver",
    "Upload timed out. Please try again later.\r\nThis might be caused by a slow internet "
    "connection.");
}
QString UploadRejectedText()
{
    return QCoreApplication::translate("UploadDriver", "Upload rejected. Please try again later.");
}
QString UploadSucceededTitle()
{
    return QCoreApplication::translate("UploadDriver", "Upload Succeeded");
}
QString UploadSucceededText()
{
    return QCoreApplication::translate("UploadDriver", "Your scores were uploaded successfully!");
}

// What the upload relies on in the server's pages.
const QString UploadPageTitle = QStringLiteral("Quintara Upload Loaded");
const QString CompletionPageTitle = QStringLiteral("Quintara Upload Completed");
// The browser looks these up by name first, then by id.
const QString UploadDataElement = QStringLiteral("uploaddata");
const QString SubmitElement = QStringLiteral("submitbutton");

} // namespace

UploadDriver::UploadDriver(QWidget* host, const QUrl& server, const QString& dataRoot,
                           CurrentGameMode gameMode, MessageBoxes& boxes, const Limits& limits)
    : QObject(host), m_host(host), m_server(server), m_dataRoot(dataRoot),
      m_gameMode(std::move(gameMode)), m_boxes(boxes), m_limits(limits)
{
    m_timerOut.setObjectName(QStringLiteral("TimerOut"));
    // Neither timer is single-shot. Each handler stops its own timer, so it fires once for each
    // start.
    m_timerOut.setInterval(m_limits.pageLoadMs);
    connect(&m_timerOut, &QTimer::timeout, this, &UploadDriver::TimerOut_Timer);
    m_uploadTimerOut.setObjectName(QStringLiteral("UploadTimerOut"));
    m_uploadTimerOut.setInterval(m_limits.completionMs);
    connect(&m_uploadTimerOut, &QTimer::timeout, this, &UploadDriver::UploadTimerOut_Timer);
    m_peekAgain.setSingleShot(true);
    m_peekAgain.setInterval(PeekMs);
    // The title is read again after PeekMs, because titleChanged does not fire a second time for a
    // page whose title is already set.
    connect(&m_peekAgain, &QTimer::timeout, this, [this] {
        if (m_browser)
            completionTitleSeen(m_browser->title());
    });
}

UploadDriver::~UploadDriver()
{
    // Nothing that is still under way may call back into a driver going away.
    m_state = State::Idle;
    m_timerOut.stop();
    m_uploadTimerOut.stop();
    m_peekAgain.stop();
    // The browser's parent is the host, not the driver, so it has to be deleted here by hand.
    delete m_browser.data();
}

UploadBrowser* UploadDriver::ensureBrowser()
{
    // The browser is made at the first upload and kept for later ones. Each of its signals is
    // routed by the state the driver is in when the signal arrives.
    if (!m_browser) {
        m_browser = new UploadBrowser(m_host);
        connect(m_browser, &UploadBrowser::pageLoadEnded, this, [this] {
            // A load that ends while Peeking only marks the page as loaded. The body read under
            // way then decides what follows.
            if (m_state == State::LoadingPage)
                uploadPageLoadEnded();
            else if (m_state == State::Submitting)
                completionWaitEnded();
            else if (m_state == State::Peeking)
                m_completionLoaded = true;
        });
        connect(m_browser, &UploadBrowser::blankLoaded, this, [this] {
            if (m_state == State::Settling)
                completionSettled();
        });
        connect(m_browser, &UploadBrowser::titleChanged, this, &UploadDriver::completionTitleSeen);
        connect(m_browser, &UploadBrowser::elementValueSet, this, &UploadDriver::uploadValueSet);
        connect(m_browser, &UploadBrowser::elementClicked, this, &UploadDriver::submitClicked);
        connect(m_browser, &UploadBrowser::bodyHtmlRead, this, &UploadDriver::completionBodyRead);
    }
    return m_browser;
}

void UploadDriver::start()
{
    // A start while an upload is running is ignored. Dropping m_batches makes uploadPageReady read
    // the records again.
    if (m_state != State::Idle)
        return;
    m_batches.reset();
    m_batch = {};
    m_tally = CompletionTally();
    m_recordsDone = 0;
    Q_EMIT stageEntered(Stage::LoadingPage);
    loadUploadPage();
}

void UploadDriver::loadUploadPage()
{
    m_timeOut = false;
    // The flag is cleared for each load, so uploadPageLoadEnded can tell a page that ran out of
    // time from one with the wrong title.
    m_timerOut.start(m_limits.pageLoadMs);
    m_state = State::LoadingPage;
    ensureBrowser()->load(UploadPageUrl(m_server));
}

void UploadDriver::TimerOut_Timer()
{
    m_timeOut = true;
    m_timerOut.stop();
    if (m_state == State::LoadingPage)
        uploadPageLoadEnded();
}

void UploadDriver::UploadTimerOut_Timer()
{
    m_uploadTimeOut = true;
    m_uploadTimerOut.stop();
    // While Peeking, the body read under way decides.
    if (m_state == State::Submitting)
        completionWaitEnded();
    else if (m_state == State::Settling)
        completionSettled();
}

bool UploadDriver::tell(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    // If the driver is deleted during ask, tell returns false and each caller returns at once
    // without touching the driver.
    QPointer<UploadDriver> self(this);
    m_boxes.ask(m_host, title, text, icon, QMessageBox::Ok);
    return !self.isNull();
}

bool UploadDriver::tellFailure(const QString& title, const QString& text)
{
    // Once batches have gone, the count is added. Example: with 40 records sent out of 100, the
    // message ends "40 of your 100 records had been uploaded before this."
    if (batchesDone() == 0)
        return tell(title, text, QMessageBox::Warning);
    return tell(title,
                text + QStringLiteral("\r\n")
                    + tr("%1 of your %2 records had been uploaded before this.")
                          .arg(m_recordsDone)
                          .arg(m_batches->files().size()),
                QMessageBox::Warning);
}

QString UploadDriver::notSentLines() const
{
    // Names the first three files only. Example: five files give "a, b, c and 2 more".
    auto names = [](const QStringList& files) {
        constexpr int Named = 3;
        QString text = files.mid(0, Named).join(QStringLiteral(", "));
        if (files.size() > Named)
            text += tr(" and %1 more").arg(files.size() - Named);
        return text;
    };
    QStringList lines;
    if (!m_batches->tooLarge().isEmpty())
        lines << tr("Not sent, larger than 1 MB (a real record is a few KB): %1")
                     .arg(names(m_batches->tooLarge()));
    if (!m_batches->notRegular().isEmpty())
        lines << tr("Not sent, not a regular file (a link, say): %1")
                     .arg(names(m_batches->notRegular()));
    return lines.join(QStringLiteral("\r\n"));
}

void UploadDriver::uploadPageLoadEnded()
{
    // The wait for the upload page is over: loaded, failed, or out of time.
    m_timerOut.stop();
    // Leaving LoadingPage before any message box makes a later load end or timeout for this page
    // find nothing to act on.
    m_state = State::FillingForm;
    if (m_timeOut) {
        m_browser->stop();
        if (tellFailure(NoConnectionTitle(), PageTimedOutText()))
            finish(Exit::PageTimedOut, true);
        return;
    }
    if (m_browser->title() != UploadPageTitle) {
        if (tellFailure(NoConnectionTitle(), PageNotFoundText()))
            finish(Exit::PageNotFound, true);
        return;
    }
    uploadPageReady();
}

void UploadDriver::uploadPageReady()
{
    // The batches are built once per upload, when the first upload page has loaded, for the game
    // mode current then. Later batches reuse them.
    if (!m_batches) {
        Q_EMIT stageEntered(Stage::LoadingFiles);
        const GameMode mode = m_gameMode();
        m_batches = std::make_unique<UploadBatches>(m_dataRoot, mode, m_limits.batchBytes);
        if (m_batches->files().isEmpty()) {
            // The browser stays on the upload page.
            if (tell(NoHighscoresTitle(),
                     tr("You don't have any highscores for %1.").arg(mode.displayText()),
                     QMessageBox::NoIcon))
                finish(Exit::NoRecords, false);
            return;
        }
    }
    m_batch = m_batches->next();
    if (!m_batches->unreadableFile().isEmpty()) {
        if (tellFailure(UploadFailedTitle(),
                        tr("Could not read the score file %1.")
                            .arg(QDir::toNativeSeparators(m_batches->unreadableFile()))))
            finish(Exit::UnreadableRecord, true);
        return;
    }
    if (m_batch.files.isEmpty()) {
        // Every record left was passed over.
        if (batchesDone() > 0) {
            finishSucceeded();
            return;
        }
        if (tell(UploadFailedTitle(),
                 tr("None of your %1 records could be sent.").arg(m_batches->files().size())
                     + QStringLiteral("\r\n") + notSentLines(),
                 QMessageBox::Warning))
            finish(Exit::NothingToSend, true);
        return;
    }
    m_browser->setElementValue(UploadDataElement, m_batch.text);
}

void UploadDriver::uploadValueSet(bool found)
{
    if (m_state != State::FillingForm)
        return;
    // The batch's text is in the page now.
    m_batch.text = QString();
    if (!found) {
        // A page of the right title without the form.
        if (tellFailure(NoConnectionTitle(), PageNotFoundText()))
            finish(Exit::PageNotFound, true);
        return;
    }
    // One completion wait covers the click, the page load and the peeks. m_completionLoaded starts
    // out false for each batch.
    m_uploadTimeOut = false;
    m_completionLoaded = false;
    m_uploadTimerOut.start(m_limits.completionMs);
    Q_EMIT stageEntered(Stage::Uploading);
    Q_EMIT batchSubmitted(m_batches->sent(), int(m_batches->files().size()));
    m_state = State::Submitting;
    m_browser->clickElement(SubmitElement);
}

void UploadDriver::submitClicked(bool found)
{
    // A found button leaves the rest to the page load, the title or the timer. Only a missing
    // button is handled here.
    if (m_state != State::Submitting || found)
        return;
    m_uploadTimerOut.stop();
    m_state = State::Reading;
    if (tellFailure(NoConnectionTitle(), PageNotFoundText()))
        finish(Exit::PageNotFound, true);
}

void UploadDriver::completionWaitEnded()
{
    // A page has loaded after the submission, or the time is up.
    m_uploadTimerOut.stop();
    // The state changes to Reading before any box is shown, so load or title signals that come
    // meanwhile are ignored. Reading waits only for the body.
    m_state = State::Reading;
    const bool timedOut = m_uploadTimeOut;
    // After a timeout, the title decides. A page other than the completion page adds a second,
    // "rejected" box and ends with TimedOut. The completion page also ends with TimedOut, and its
    // body is not read.
    if (timedOut) {
        m_browser->stop();
        if (!tell(UploadFailedTitle(), UploadTimedOutText(), QMessageBox::Warning))
            return;
    }
    if (m_browser->title() != CompletionPageTitle) {
        if (tellFailure(UploadFailedTitle(), UploadRejectedText()))
            finish(timedOut ? Exit::TimedOut : Exit::Rejected, true);
        return;
    }
    if (timedOut) {
        finish(Exit::TimedOut, true);
        return;
    }
    // Only the head of the page: a server may send megabytes of it.
    m_browser->readBodyHtml(CompletionReadLength);
}

void UploadDriver::completionTitleSeen(const QString& title)
{
    if (m_state != State::Submitting || title != CompletionPageTitle)
        return;
    m_state = State::Peeking;
    m_browser->readBodyHtml(CompletionReadLength);
}

void UploadDriver::completionBodyRead(const QString& html)
{
    if (m_state == State::Peeking) {
        // Enough of the page is there: its message is whole, or longer than
        // would be read anyway. Otherwise the load (or the time) decides.
        if (html.contains(QLatin1String("ENDOFSTATS")) || html.size() >= CompletionReadLength) {
            // This head is what completionSettled will count. While Settling, the browser goes to
            // the blank page, and its blankLoaded or the timer settles the wait.
            m_peekedHtml = html;
            m_state = State::Settling;
            // Out of time already: no timer is left to end the wait for the blank page.
            if (m_completionLoaded || m_uploadTimeOut)
                completionSettled();
            else
                m_browser->reset();
        } else if (m_completionLoaded || m_uploadTimeOut) {
            completionWaitEnded();
        } else {
            // Still arriving: the load's end, the time, or another look decides.
            m_state = State::Submitting;
            m_peekAgain.start();
        }
        return;
    }
    if (m_state == State::Reading)
        completionAccepted(html);
}

void UploadDriver::completionSettled()
{
    m_uploadTimerOut.stop();
    // The peeked head is used as it was read, because the page has since been replaced by the
    // blank page.
    const QString html = std::exchange(m_peekedHtml, QString());
    completionAccepted(html);
}

void UploadDriver::completionAccepted(const QString& html)
{
    m_state = State::Reading;
    m_tally.add(CompletionMessageLines(html.left(CompletionReadLength)));
    // Records count as done batch by batch, one for each file: a batch of 12 files adds 12.
    m_recordsDone += int(m_batch.files.size());
    m_batch = {};
    // For the batches left, loadUploadPage runs again, and m_batches, m_tally and m_recordsDone
    // are kept.
    if (m_batches->atEnd())
        finishSucceeded();
    else
        loadUploadPage();
}

void UploadDriver::finishSucceeded()
{
    m_state = State::Reading;
    QString text = UploadSucceededText() + QStringLiteral("\r\n")
        + ShortenedMessage(m_tally.lines(), CompletionLines, CompletionLineLength);
    // Example: 250 records in 3 pages add "250 records sent in 3 parts." A single page adds no
    // such line.
    if (m_tally.pages() > 1)
        text += QStringLiteral("\r\n")
            + tr("%1 records sent in %2 parts.").arg(m_recordsDone).arg(m_tally.pages());
    const QString notSent = notSentLines();
    if (!notSent.isEmpty())
        text += QStringLiteral("\r\n") + notSent;
    if (tell(UploadSucceededTitle(), text, QMessageBox::Information))
        finish(Exit::Succeeded, true);
}

void UploadDriver::finish(Exit exit, bool resetBrowser)
{
    // Idle comes first, so signals of anything still under way are ignored. The browser goes to
    // the blank page unless the caller keeps it on the upload page.
    m_state = State::Idle;
    m_peekAgain.stop();
    m_batches.reset();
    m_batch = {};
    if (resetBrowser && m_browser)
        m_browser->reset();
    m_lastExit = exit;
    Q_EMIT ended(exit);
}
