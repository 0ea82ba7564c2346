#pragma once

// The "Online Highscores" window: the score server's table of one game mode,
// ten rows at a time, the player's own entries with a jump to each, and the
// upload of the player's records of that mode. Fetches and the upload run on
// events (replies, page loads, timers); the window stays usable meanwhile.
// It keeps itself above the main window, which stays disabled until it closes.

#include "look/ranked_table.h"
#include "look/secondary_window.h"
#include "scores_online/online_table.h"

#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>

class MessageBoxes;
class QComboBox;
class QFrame;
class QLabel;
class QNetworkAccessManager;
class QPushButton;
class UploadBrowser;

// Time limits: each table request, loading the upload page, and the
// completion page after the submission.
struct OnlineScoresLimits
{
    int transferMs = 10000;
    int pageLoadMs = 10000;
    int completionMs = 30000;
};

class OnlineScoresWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int VisibleRows = OnlineScoresTable::VisibleRows;

    using Limits = OnlineScoresLimits;

    // How an upload ended.
    enum class UploadExit {
        None,            // no upload has ended yet
        PageTimedOut,    // the upload page did not load in time
        PageNotFound,    // another page loaded, or it lacked the form's elements
        NoRecords,       // no records of the game mode
        UnreadableRecord,
        TimedOut,        // no completion page in time
        Rejected,        // another page came after the submission
        Succeeded,
    };
    Q_ENUM(UploadExit)

    // What a click on "Online High Scores" does: disables `mainWindow`, then
    // creates the window (which loads the "Training" tables of `server` for
    // `playerName`; records are read from dataRoot/<game mode>) and shows it
    // above the others. The window deletes itself when it closes and enables
    // `mainWindow` again, however it is closed.
    static OnlineScoresWindow* open(QWidget* mainWindow, const QUrl& server,
                                    const QString& playerName, const QString& dataRoot,
                                    MessageBoxes& boxes, const Limits& limits = Limits());

    // Loads the "Training" tables at once. `mainWindow` (may be null) is
    // enabled again when this window closes; the window closes if the main
    // window goes away.
    OnlineScoresWindow(QWidget* mainWindow, const QUrl& server, const QString& playerName,
                       const QString& dataRoot, MessageBoxes& boxes,
                       const Limits& limits = Limits());
    ~OnlineScoresWindow() override;

    // Choosing list position `position` of `GameMode`: loads that mode's tables.
    void GameMode_Click(int position);
    // Shows the rows from rank `rankNo` and sets "Up" and "Down".
    void FocusTop(int rankNo);
    // Choosing item `index` of `CMBMyScores`: brings that own entry into view.
    void CMBMyScores_Click(int index);
    void Command1_Click();  // "Down"
    void Command2_Click();  // "Up"
    void Command3_Click();  // "Close"
    void CMDUpload_Click();

    const OnlineScoresTable& table() const { return m_table; }
    QString TXTOnlineHighScores() const { return m_onlineText; }
    QString TXTMyHighScores() const { return m_myText; }
    bool loading() const { return m_fetch != nullptr; }
    bool uploading() const { return m_uploadStage != UploadStage::Idle; }
    UploadExit lastUploadExit() const { return m_lastUploadExit; }
    // The hidden browser; null until the first upload.
    UploadBrowser* browser() const { return m_browser; }
    const QTimer& TimerOut() const { return m_timerOut; }
    const QTimer& UploadTimerOut() const { return m_uploadTimerOut; }

Q_SIGNALS:
    // Both replies are in and the window shows them.
    void tablesShown();
    // The all-scores reply did not count; the Retry/Cancel question was answered.
    void tablesFailed();
    void uploadEnded(OnlineScoresWindow::UploadExit exit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class UploadStage { Idle, LoadingPage, FillingForm, Submitting, Reading };

    void buildControls();
    void showRows();
    QString gameModeText() const;
    QString uploadCaption() const;

    void startFetch();
    void fetch(const QUrl& url, void (OnlineScoresWindow::*done)(const QString&));
    void allScoresFetched(const QString& text);
    void myScoresFetched(const QString& text);
    void fetchEnded();
    void stopFetch();

    UploadBrowser* ensureBrowser();
    void TimerOut_Timer();
    void UploadTimerOut_Timer();
    void uploadPageLoadEnded();
    void uploadPageReady();
    void uploadValueSet(bool found);
    void submitClicked(bool found);
    void completionWaitEnded();
    void completionBodyRead(const QString& html);
    void finishUpload(UploadExit exit, bool resetBrowser);
    // Shows a message with an OK button; false when the window went away meanwhile.
    bool tell(const QString& title, const QString& text, QMessageBox::Icon icon);

    QUrl m_server;
    QString m_playerName;
    QString m_dataRoot;
    MessageBoxes& m_boxes;
    Limits m_limits;
    bool m_closing = false;

    OnlineScoresTable m_table;
    QString m_onlineText;  // the raw replies
    QString m_myText;

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_fetch;
    QString m_fetchMode;  // the game mode being fetched

    UploadBrowser* m_browser = nullptr;
    UploadStage m_uploadStage = UploadStage::Idle;
    UploadExit m_lastUploadExit = UploadExit::None;
    QTimer m_timerOut;
    QTimer m_uploadTimerOut;
    bool m_timeOut = false;
    bool m_uploadTimeOut = false;

    QComboBox* m_gameMode = nullptr;
    QComboBox* m_myScores = nullptr;
    QLabel* m_totalEntries = nullptr;
    QFrame* m_loading = nullptr;
    std::array<RankedTable::Row, VisibleRows> m_rows{};
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_upload = nullptr;
};
