#include "scores_online/online_scores_window.h"

#include "records/game_mode.h"
#include "scores_online/message_boxes.h"
#include "scores_online/table_fetcher.h"
#include "window_kit/twips.h"
#include "window_kit/window_look.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using RankedTable::CardColour;
using RankedTable::InkColour;
using WindowLook::designFont;
using WindowLook::setTextColour;
using WindowLook::TextColour;

namespace {

// Texts of the window and its messages.
QString WindowTitle()
{
    return QCoreApplication::translate("OnlineScoresWindow", "Online Highscores");
}
QString YourHighscores()
{
    return QCoreApplication::translate("OnlineScoresWindow", "Your Highscores");
}
QString NoConnectionText()
{
    return QCoreApplication::translate("OnlineScoresWindow",
    "Couldn't retrieve online highscores.\r\nPlease make sure you have an internet connection!");
}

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

// The most of an own entry's text (from the server) the list shows.
constexpr qsizetype OwnEntryLength = 200;

QString listText(const QString& text)
{
    return text.size() > OwnEntryLength ? text.left(OwnEntryLength) + QChar(0x2026) : text;
}

constexpr RankedTable::Columns Columns{{10, 52}, {74, 88}, {174, 208}, {394, 136}};
constexpr RankedTable::Grid Grid{GridLeft, GridRight, HeadTop, RowsTop, RowPitch, RowCount};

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
    : SecondaryWindow(Kind::OnTop, mainWindow), m_boxes(boxes)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(WindowTitle());
    setFixedSize(ClientSize);
    buildControls();

    m_fetcher = new TableFetcher(server, playerName, limits.transferMs, this, limits.replyBytes);
    connect(m_fetcher, &TableFetcher::fetched, this, &OnlineScoresWindow::fetchEnded);

    // The upload reads the game mode when it reads the records.
    m_uploadDriver = new UploadDriver(this, server, dataRoot, [this] { return gameMode(); },
                                      boxes,
                                      {limits.pageLoadMs, limits.completionMs, limits.uploadBatchBytes});
    connect(m_uploadDriver, &UploadDriver::stageEntered, this,
            &OnlineScoresWindow::uploadStageEntered);
    connect(m_uploadDriver, &UploadDriver::batchSubmitted, this,
            &OnlineScoresWindow::uploadBatchSubmitted);
    connect(m_uploadDriver, &UploadDriver::ended, this, &OnlineScoresWindow::uploadFinished);

    centreOnScreen();

    GameMode_Click(0);
    m_myScores->setCurrentIndex(0);
}

OnlineScoresWindow::~OnlineScoresWindow()
{
    // Nothing that is still under way may call back into a window going away.
    m_closing = true;
    delete m_uploadDriver;
    m_uploadDriver = nullptr;
    m_fetcher->abort();
}

void OnlineScoresWindow::buildControls()
{
    const QFont captionFont = designFont("Arial", 8.25, true);

    auto caption = [&](const QString& name, const QString& text, int left, int width) {
        auto* label = place(new QLabel(text, this), name, QRect(left, 4, width, 18));
        label->setFont(captionFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setTextColour(label, TextColour);
    };
    caption(QStringLiteral("Label6"), tr("Gamemode:"), 8, 170);
    caption(QStringLiteral("Label7"), tr("Your scores:"), 188, 196);

    m_gameMode = place(new QComboBox(this), QStringLiteral("GameMode"), QRect(8, 24, 170, 26));
    // Only the modes the server ranks: Focus games are for the player alone.
    for (GameMode mode : GameMode::rankedOnline())
        m_gameMode->addItem(mode.displayText());
    connect(m_gameMode, &QComboBox::activated, this, &OnlineScoresWindow::GameMode_Click);

    m_myScores = place(new QComboBox(this), QStringLiteral("CMBMyScores"), QRect(188, 24, 196, 26));
    m_myScores->addItem(YourHighscores());
    connect(m_myScores, &QComboBox::activated, this, &OnlineScoresWindow::CMBMyScores_Click);

    m_totalEntries = place(new QLabel(tr("Total Entries:"), this),
                           QStringLiteral("LBLTotalEntries"), QRect(396, 24, 136, 26));
    m_totalEntries->setFont(designFont("Arial", 9.75, true));
    m_totalEntries->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_totalEntries, TextColour);

    // "Loading..." over the game-mode list while the tables are fetched.
    m_loading = place(new QFrame(this), QStringLiteral("PicLoading"), QRect(8, 24, 170, 26));
    m_loading->setAutoFillBackground(true);
    m_loading->setFrameShape(QFrame::Box);
    QPalette loadingPalette = m_loading->palette();
    loadingPalette.setColor(QPalette::Window, CardColour);
    loadingPalette.setColor(QPalette::WindowText, QColor(0xc9, 0xa2, 0x55));
    m_loading->setPalette(loadingPalette);
    auto* loadingLabel = new QLabel(tr("Loading..."), m_loading);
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

    m_up = place(new QPushButton(tr("Up"), this),
                  QStringLiteral("Command2"), QRect(8, ButtonsTop, 70, ButtonHeight));
    m_up->setEnabled(false);
    m_down = place(new QPushButton(tr("Down"), this),
                    QStringLiteral("Command1"), QRect(86, ButtonsTop, 70, ButtonHeight));
    m_upload = place(new QPushButton(this),
                      QStringLiteral("CMDUpload"), QRect(168, ButtonsTop, 244, ButtonHeight));
    m_close = place(new QPushButton(tr("Close"), this),
                     QStringLiteral("Command3"), QRect(ClientSize.width() - 8 - 70, ButtonsTop, 70, ButtonHeight));

    connect(m_down, &QPushButton::clicked, this, &OnlineScoresWindow::Command1_Click);
    connect(m_up, &QPushButton::clicked, this, &OnlineScoresWindow::Command2_Click);
    connect(m_close, &QPushButton::clicked, this, &OnlineScoresWindow::Command3_Click);
    connect(m_upload, &QPushButton::clicked, this, &OnlineScoresWindow::CMDUpload_Click);
}

GameMode OnlineScoresWindow::gameMode() const
{
    return GameMode::rankedOnline().value(m_gameMode->currentIndex(), GameMode::Training);
}

QString OnlineScoresWindow::uploadCaption() const
{
    return tr("Upload my %1 scores").arg(gameMode().displayText());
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
    if (!m_uploadDriver->running())
        m_upload->setText(uploadCaption());
    startFetch();
}

bool OnlineScoresWindow::loading() const
{
    return m_fetcher->busy();
}

void OnlineScoresWindow::startFetch()
{
    m_fetcher->abort();
    m_gameMode->setEnabled(false);
    m_loading->show();
    m_loading->raise();
    m_fetcher->fetch(gameMode().text());
}

void OnlineScoresWindow::fetchEnded(const QString& allScoresText, const QString& myScoresText)
{
    m_onlineText = allScoresText;
    m_myText = myScoresText;
    m_gameMode->setEnabled(true);
    m_loading->hide();

    const AllScoresReply reply = ParseAllScores(m_onlineText);
    if (!reply.loaded) {
        QPointer<OnlineScoresWindow> self(this);
        const QMessageBox::StandardButton answer =
            m_boxes.ask(this, NoConnectionTitle(), NoConnectionText(), QMessageBox::Information,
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
    m_myScores->addItem(YourHighscores());
    m_myScores->setCurrentIndex(0);
    for (const OwnEntry& own : ParseMyScores(m_myText))
        m_myScores->addItem(listText(own.text));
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
    if (index == 0 || text.isEmpty())
        return; // the heading, "Your Highscores"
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

void OnlineScoresWindow::CMDUpload_Click()
{
    if (!m_closing)
        m_uploadDriver->start();
}

void OnlineScoresWindow::uploadStageEntered(UploadDriver::Stage stage)
{
    switch (stage) {
    case UploadDriver::Stage::LoadingPage:
        m_upload->setText(tr("Loading..."));
        m_upload->setEnabled(false);
        break;
    case UploadDriver::Stage::LoadingFiles:
        m_upload->setText(tr("Loading Files..."));
        break;
    case UploadDriver::Stage::Uploading:
        m_upload->setText(tr("Uploading..."));
        break;
    }
}

void OnlineScoresWindow::uploadBatchSubmitted(int sent, int records)
{
    // A mode's records in several batches: how far the upload has come.
    if (sent < records || m_uploadDriver->batchesDone() > 0)
        m_upload->setText(tr("Uploading %1 of %2...").arg(sent).arg(records));
}

void OnlineScoresWindow::uploadFinished(UploadDriver::Exit exit)
{
    // The new scores are on the server (all, or those of the batches that
    // went up before a failure): load the tables again.
    if (exit == UploadDriver::Exit::Succeeded || m_uploadDriver->batchesDone() > 0)
        GameMode_Click(m_gameMode->currentIndex());
    m_upload->setText(uploadCaption());
    m_upload->setEnabled(true);
    Q_EMIT uploadEnded(exit);
}

void OnlineScoresWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    WindowLook::paintLacquer(p, QRectF(rect()));
    RankedTable::paintCard(p, Grid, Columns);
}
