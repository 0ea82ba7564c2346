#include "scores_online/online_scores_window.h"

#include "look/window_look.h"
#include "records/game_mode.h"
#include "scores_online/message_boxes.h"
#include "scores_online/server_urls.h"
#include "scores_online/upload_browser.h"
#include "scores_online/upload_text.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPushButton>

using RankedTable::CardColour;
using RankedTable::InkColour;
using WindowLook::designFont;
using WindowLook::setTextColour;
using WindowLook::TextColour;

namespace {

// Texts of the window and its messages.
const QString WindowTitle = QStringLiteral("Online Highscores");
const QString YourHighscores = QStringLiteral("Your Highscores");
const QString NoConnectionTitle = QStringLiteral("No Internet Connection");
const QString NoConnectionText = QStringLiteral(
    "Couldn't retrieve online highscores.\r\nPlease make sure you have an internet connection!");
const QString PageTimedOutText = QStringLiteral(
    "Could not upload the scores (Timed out), please make sure you have an active internet "
    "connection.");
const QString PageNotFoundText = QStringLiteral(
    "Could not upload the scores (Page not found), please make sure you have an active "
    "internet connection.");
const QString NoHighscoresTitle = QStringLiteral("No Highscores");
const QString UploadFailedTitle = QStringLiteral("Upload Failed");
const QString UploadTimedOutText = QStringLiteral(
    "Upload timed out. Please try again later.\r\nThis might be caused by a slow internet "
    "connection.");
const QString UploadRejectedText = QStringLiteral("Upload rejected. Please try again later.");
const QString UploadSucceededTitle = QStringLiteral("Upload Succeeded");
const QString UploadSucceededText = QStringLiteral("Your scores were uploaded successfully!");

// What the upload relies on in the server's pages.
const QString UploadPageTitle = QStringLiteral("Quintara Upload Loaded");
const QString CompletionPageTitle = QStringLiteral("Quintara Upload Completed");
const QString UploadDataElement = QStringLiteral("uploaddata");
const QString SubmitElement = QStringLiteral("submitbutton");

// Layout in pixels.
constexpr QSize ClientSize(540, 378);
constexpr int RowCount = OnlineScoresWindow::VisibleRows;
constexpr int HeadTop = 62;
constexpr int RowsTop = HeadTop + 24;
constexpr int RowPitch = 24;
constexpr int GridLeft = 6;
constexpr int GridRight = ClientSize.width() - 7;
constexpr int GridBottom = RowsTop + RowCount * RowPitch;
constexpr int ButtonsTop = GridBottom + 12;
constexpr int ButtonHeight = 26;

constexpr RankedTable::Columns Columns{{10, 52}, {74, 88}, {174, 208}, {394, 136}};
constexpr RankedTable::Grid Grid{GridLeft, GridRight, HeadTop, RowsTop, RowPitch, RowCount};

template <typename W>
W* place(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

OnlineScoresWindow* OnlineScoresWindow::open(QWidget* mainWindow, const QUrl& server,
                                             const QString& playerName, const QString& dataRoot,
                                             MessageBoxes& boxes, const Limits& limits)
{
    return openFor<OnlineScoresWindow>(mainWindow, server, playerName, dataRoot, boxes, limits);
}

OnlineScoresWindow::OnlineScoresWindow(QWidget* mainWindow, const QUrl& server,
                                       const QString& playerName, const QString& dataRoot,
                                       MessageBoxes& boxes, const Limits& limits)
    : SecondaryWindow(Kind::OnTop, mainWindow), m_server(server), m_playerName(playerName),
      m_dataRoot(dataRoot), m_boxes(boxes), m_limits(limits)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(WindowTitle);
    setFixedSize(ClientSize);
    buildControls();

    m_network = new QNetworkAccessManager(this);

    m_timerOut.setObjectName(QStringLiteral("TimerOut"));
    m_timerOut.setInterval(m_limits.pageLoadMs);
    connect(&m_timerOut, &QTimer::timeout, this, &OnlineScoresWindow::TimerOut_Timer);
    m_uploadTimerOut.setObjectName(QStringLiteral("UploadTimerOut"));
    m_uploadTimerOut.setInterval(m_limits.completionMs);
    connect(&m_uploadTimerOut, &QTimer::timeout, this, &OnlineScoresWindow::UploadTimerOut_Timer);

    centreOnScreen();

    GameMode_Click(0);
    m_myScores->setCurrentIndex(0);
}

OnlineScoresWindow::~OnlineScoresWindow()
{
    // Nothing that is still under way may call back into a window going away.
    m_closing = true;
    m_uploadStage = UploadStage::Idle;
    m_timerOut.stop();
    m_uploadTimerOut.stop();
    stopFetch();
    delete m_browser;
    m_browser = nullptr;
}

void OnlineScoresWindow::buildControls()
{
    const QFont captionFont = designFont("Arial", 8.25, true);

    auto caption = [&](const QString& name, const QString& text, int left, int width) {
        auto* label = place(new QLabel(text, this), name, left, 4, width, 18);
        label->setFont(captionFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setTextColour(label, TextColour);
    };
    caption(QStringLiteral("Label6"), QStringLiteral("Gamemode:"), 8, 170);
    caption(QStringLiteral("Label7"), QStringLiteral("Your scores:"), 188, 196);

    m_gameMode = place(new QComboBox(this), QStringLiteral("GameMode"), 8, 24, 170, 26);
    for (const QString& text : GameMode::texts())
        m_gameMode->addItem(text);
    connect(m_gameMode, &QComboBox::activated, this, &OnlineScoresWindow::GameMode_Click);

    m_myScores = place(new QComboBox(this), QStringLiteral("CMBMyScores"), 188, 24, 196, 26);
    m_myScores->addItem(YourHighscores);
    connect(m_myScores, &QComboBox::activated, this, &OnlineScoresWindow::CMBMyScores_Click);

    m_totalEntries = place(new QLabel(QStringLiteral("Total Entries:"), this),
                           QStringLiteral("LBLTotalEntries"), 396, 24, 136, 26);
    m_totalEntries->setFont(designFont("Arial", 9.75, true));
    m_totalEntries->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_totalEntries, TextColour);

    // "Loading..." over the game-mode list while the tables are fetched.
    m_loading = place(new QFrame(this), QStringLiteral("PicLoading"), 8, 24, 170, 26);
    m_loading->setAutoFillBackground(true);
    m_loading->setFrameShape(QFrame::Box);
    QPalette loadingPalette = m_loading->palette();
    loadingPalette.setColor(QPalette::Window, CardColour);
    loadingPalette.setColor(QPalette::WindowText, QColor(0xc9, 0xa2, 0x55));
    m_loading->setPalette(loadingPalette);
    auto* loadingLabel = new QLabel(QStringLiteral("Loading..."), m_loading);
    loadingLabel->setObjectName(QStringLiteral("LBLLoading"));
    loadingLabel->setFont(captionFont);
    loadingLabel->setAlignment(Qt::AlignCenter);
    setTextColour(loadingLabel, InkColour);
    auto* loadingLayout = new QHBoxLayout(m_loading);
    loadingLayout->setContentsMargins(2, 2, 2, 2);
    loadingLayout->addWidget(loadingLabel);
    m_loading->hide();

    RankedTable::addHeadings(this, Columns, HeadTop, RowsTop - HeadTop);
    for (int i = 0; i < RowCount; ++i)
        m_rows[i] = RankedTable::addRow(this, Columns, i, RowsTop + RowPitch * i, RowPitch);

    m_up = place(new QPushButton(QStringLiteral("Up"), this), QStringLiteral("Command2"), 8,
                 ButtonsTop, 70, ButtonHeight);
    m_up->setEnabled(false);
    m_down = place(new QPushButton(QStringLiteral("Down"), this), QStringLiteral("Command1"), 86,
                   ButtonsTop, 70, ButtonHeight);
    m_upload = place(new QPushButton(this), QStringLiteral("CMDUpload"), 168, ButtonsTop, 244,
                     ButtonHeight);
    m_close = place(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("Command3"),
                    ClientSize.width() - 8 - 70, ButtonsTop, 70, ButtonHeight);

    connect(m_down, &QPushButton::clicked, this, &OnlineScoresWindow::Command1_Click);
    connect(m_up, &QPushButton::clicked, this, &OnlineScoresWindow::Command2_Click);
    connect(m_close, &QPushButton::clicked, this, &OnlineScoresWindow::Command3_Click);
    connect(m_upload, &QPushButton::clicked, this, &OnlineScoresWindow::CMDUpload_Click);
}

QString OnlineScoresWindow::gameModeText() const
{
    return m_gameMode->currentText();
}

QString OnlineScoresWindow::uploadCaption() const
{
    return QStringLiteral("Upload my ") + gameModeText() + QStringLiteral(" scores");
}

// --- The tables -----------------------------------------------------------

void OnlineScoresWindow::GameMode_Click(int position)
{
    if (position < 0 || position >= m_gameMode->count())
        return;
    if (m_gameMode->currentIndex() != position)
        m_gameMode->setCurrentIndex(position);
    // While an upload runs the button shows its stage; it gets the caption
    // of the mode then chosen when the upload ends.
    if (m_uploadStage == UploadStage::Idle)
        m_upload->setText(uploadCaption());
    startFetch();
}

void OnlineScoresWindow::startFetch()
{
    stopFetch();
    m_gameMode->setEnabled(false);
    m_loading->show();
    m_loading->raise();
    m_fetchMode = gameModeText();
    fetch(AllScoresUrl(m_server, m_fetchMode), &OnlineScoresWindow::allScoresFetched);
}

void OnlineScoresWindow::fetch(const QUrl& url, void (OnlineScoresWindow::*done)(const QString&))
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_limits.transferMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network->get(request);
    m_fetch = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        if (reply != m_fetch)
            return;
        m_fetch = nullptr;
        // A failed transfer (refused, timed out, an error status) gives no text.
        const QString text = reply->error() == QNetworkReply::NoError
                                 ? QString::fromUtf8(reply->readAll())
                                 : QString();
        (this->*done)(text);
    });
}

void OnlineScoresWindow::stopFetch()
{
    if (QNetworkReply* reply = m_fetch.data()) {
        m_fetch = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void OnlineScoresWindow::allScoresFetched(const QString& text)
{
    m_onlineText = text;
    // The player's entries are fetched whatever the first reply was.
    fetch(MyScoresUrl(m_server, m_playerName, m_fetchMode), &OnlineScoresWindow::myScoresFetched);
}

void OnlineScoresWindow::myScoresFetched(const QString& text)
{
    m_myText = text;
    fetchEnded();
}

void OnlineScoresWindow::fetchEnded()
{
    m_gameMode->setEnabled(true);
    m_loading->hide();

    const AllScoresReply reply = ParseAllScores(m_onlineText);
    if (!reply.loaded) {
        QPointer<OnlineScoresWindow> self(this);
        const QMessageBox::StandardButton answer =
            m_boxes.ask(this, NoConnectionTitle, NoConnectionText, QMessageBox::Information,
                        QMessageBox::Retry | QMessageBox::Cancel);
        if (!self || m_closing)
            return;
        Q_EMIT tablesFailed();
        if (answer == QMessageBox::Retry)
            startFetch();
        else
            close();
        return;
    }

    m_table.load(reply.entries);
    m_totalEntries->setText(OnlineTotalEntriesText(m_table.entryCount()));
    m_myScores->clear();
    m_myScores->addItem(YourHighscores);
    m_myScores->setCurrentIndex(0);
    for (const OwnEntry& own : ParseMyScores(m_myText))
        m_myScores->addItem(own.text);
    showRows();
    Q_EMIT tablesShown();
}

void OnlineScoresWindow::FocusTop(int rankNo)
{
    m_table.FocusTop(rankNo);
    showRows();
}

void OnlineScoresWindow::CMBMyScores_Click(int index)
{
    if (index < 0 || index >= m_myScores->count())
        return;
    const QString text = m_myScores->itemText(index);
    if (text.isEmpty() || text == YourHighscores)
        return;
    if (const std::optional<int> rank = OwnEntryRank(text)) {
        m_table.focusOwnEntry(*rank);
        showRows();
    }
}

void OnlineScoresWindow::Command1_Click()
{
    m_table.scrollDown();
    showRows();
}

void OnlineScoresWindow::Command2_Click()
{
    m_table.scrollUp();
    showRows();
}

void OnlineScoresWindow::Command3_Click()
{
    close();
}

void OnlineScoresWindow::showRows()
{
    for (int i = 0; i < RowCount; ++i) {
        const OnlineScoresTable::Row& row = m_table.row(i);
        m_rows[i].rank->setText(QString::number(row.rank));
        m_rows[i].score->setCellText(row.score);
        m_rows[i].player->setCellText(row.player);
        m_rows[i].date->setCellText(row.date);
    }
    m_down->setEnabled(m_table.downEnabled());
    m_up->setEnabled(m_table.upEnabled());
}

// --- The upload -------------------------------------------------------------

UploadBrowser* OnlineScoresWindow::ensureBrowser()
{
    if (!m_browser) {
        m_browser = new UploadBrowser(this);
        connect(m_browser, &UploadBrowser::pageLoadEnded, this, [this] {
            if (m_uploadStage == UploadStage::LoadingPage)
                uploadPageLoadEnded();
            else if (m_uploadStage == UploadStage::Submitting)
                completionWaitEnded();
        });
        connect(m_browser, &UploadBrowser::elementValueSet, this,
                &OnlineScoresWindow::uploadValueSet);
        connect(m_browser, &UploadBrowser::elementClicked, this,
                &OnlineScoresWindow::submitClicked);
        connect(m_browser, &UploadBrowser::bodyHtmlRead, this,
                &OnlineScoresWindow::completionBodyRead);
    }
    return m_browser;
}

void OnlineScoresWindow::CMDUpload_Click()
{
    if (m_uploadStage != UploadStage::Idle || m_closing)
        return;
    m_timeOut = false;
    m_timerOut.start(m_limits.pageLoadMs);
    m_upload->setText(QStringLiteral("Loading..."));
    m_upload->setEnabled(false);
    m_uploadStage = UploadStage::LoadingPage;
    ensureBrowser()->load(UploadPageUrl(m_server));
}

void OnlineScoresWindow::TimerOut_Timer()
{
    m_timeOut = true;
    m_timerOut.stop();
    if (m_uploadStage == UploadStage::LoadingPage)
        uploadPageLoadEnded();
}

void OnlineScoresWindow::UploadTimerOut_Timer()
{
    m_uploadTimeOut = true;
    m_uploadTimerOut.stop();
    if (m_uploadStage == UploadStage::Submitting)
        completionWaitEnded();
}

bool OnlineScoresWindow::tell(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    QPointer<OnlineScoresWindow> self(this);
    m_boxes.ask(this, title, text, icon, QMessageBox::Ok);
    return self && !m_closing;
}

void OnlineScoresWindow::uploadPageLoadEnded()
{
    // The wait for the upload page is over: loaded, failed, or out of time.
    m_timerOut.stop();
    m_uploadStage = UploadStage::FillingForm;
    if (m_timeOut) {
        m_browser->stop();
        if (tell(NoConnectionTitle, PageTimedOutText, QMessageBox::Warning))
            finishUpload(UploadExit::PageTimedOut, true);
        return;
    }
    if (m_browser->title() != UploadPageTitle) {
        if (tell(NoConnectionTitle, PageNotFoundText, QMessageBox::Warning))
            finishUpload(UploadExit::PageNotFound, true);
        return;
    }
    uploadPageReady();
}

void OnlineScoresWindow::uploadPageReady()
{
    m_upload->setText(QStringLiteral("Loading Files..."));
    const GameMode mode = GameMode::all()[m_gameMode->currentIndex()];
    const UploadText upload = BuildUploadText(m_dataRoot, mode);
    if (upload.files.isEmpty()) {
        // The browser stays on the upload page.
        if (tell(NoHighscoresTitle,
                 QStringLiteral("You don't have any highscores for ") + mode.text() + QLatin1Char('.'),
                 QMessageBox::NoIcon))
            finishUpload(UploadExit::NoRecords, false);
        return;
    }
    if (!upload.ok()) {
        if (tell(UploadFailedTitle,
                 QStringLiteral("Could not read the score file ")
                     + QDir::toNativeSeparators(upload.unreadableFile) + QLatin1Char('.'),
                 QMessageBox::Warning))
            finishUpload(UploadExit::UnreadableRecord, true);
        return;
    }
    m_browser->setElementValue(UploadDataElement, upload.text);
}

void OnlineScoresWindow::uploadValueSet(bool found)
{
    if (m_uploadStage != UploadStage::FillingForm)
        return;
    if (!found) {
        // A page of the right title without the form.
        if (tell(NoConnectionTitle, PageNotFoundText, QMessageBox::Warning))
            finishUpload(UploadExit::PageNotFound, true);
        return;
    }
    m_uploadTimeOut = false;
    m_uploadTimerOut.start(m_limits.completionMs);
    m_upload->setText(QStringLiteral("Uploading..."));
    m_uploadStage = UploadStage::Submitting;
    m_browser->clickElement(SubmitElement);
}

void OnlineScoresWindow::submitClicked(bool found)
{
    if (m_uploadStage != UploadStage::Submitting || found)
        return;
    m_uploadTimerOut.stop();
    m_uploadStage = UploadStage::Reading;
    if (tell(NoConnectionTitle, PageNotFoundText, QMessageBox::Warning))
        finishUpload(UploadExit::PageNotFound, true);
}

void OnlineScoresWindow::completionWaitEnded()
{
    // A page has loaded after the submission, or the time is up.
    m_uploadTimerOut.stop();
    m_uploadStage = UploadStage::Reading;
    const bool timedOut = m_uploadTimeOut;
    if (timedOut) {
        m_browser->stop();
        if (!tell(UploadFailedTitle, UploadTimedOutText, QMessageBox::Warning))
            return;
    }
    if (m_browser->title() != CompletionPageTitle) {
        if (tell(UploadFailedTitle, UploadRejectedText, QMessageBox::Warning))
            finishUpload(timedOut ? UploadExit::TimedOut : UploadExit::Rejected, true);
        return;
    }
    if (timedOut) {
        finishUpload(UploadExit::TimedOut, true);
        return;
    }
    m_browser->readBodyHtml();
}

void OnlineScoresWindow::completionBodyRead(const QString& html)
{
    if (m_uploadStage != UploadStage::Reading)
        return;
    if (!tell(UploadSucceededTitle,
              UploadSucceededText + QStringLiteral("\r\n") + CompletionMessageLines(html),
              QMessageBox::Information))
        return;
    // The new scores are on the server: load the tables again.
    GameMode_Click(m_gameMode->currentIndex());
    finishUpload(UploadExit::Succeeded, true);
}

void OnlineScoresWindow::finishUpload(UploadExit exit, bool resetBrowser)
{
    m_uploadStage = UploadStage::Idle;
    m_upload->setText(uploadCaption());
    m_upload->setEnabled(true);
    if (resetBrowser && m_browser)
        m_browser->reset();
    m_lastUploadExit = exit;
    Q_EMIT uploadEnded(exit);
}

void OnlineScoresWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    WindowLook::paintLacquer(p, QRectF(rect()));
    RankedTable::paintCard(p, Grid, Columns);
}
