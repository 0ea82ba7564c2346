#pragma once

// The "Online Highscores" window: the score server's table of one game mode,
// ten rows at a time, the player's own entries with a jump to each, and the
// upload of the player's records of that mode. A TableFetcher brings the
// tables and an UploadDriver runs the upload, both on events (replies, page
// loads, timers); the window shows what they report and stays usable
// meanwhile. It keeps itself above the main window, which stays disabled
// until it closes.

#include "window_kit/ranked_table.h"
#include "window_kit/secondary_window.h"
#include "records/game_mode.h"
#include "scores_online/online_table.h"
#include "scores_online/upload_driver.h"

#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>

class MessageBoxes;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TableFetcher;

// Time limits: each table request from its start to its end, loading the
// upload page, and the completion page after the submission; and the size
// of a table reply and of an upload batch's form body.
struct OnlineScoresLimits
{
    int transferMs = 10000;
    int pageLoadMs = 10000;
    int completionMs = 30000;
    qint64 replyBytes = 64 * 1024 * 1024;
    qint64 uploadBatchBytes = UploadBatchBytes;
};

class OnlineScoresWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int VisibleRows = OnlineScoresTable::VisibleRows;

    using Limits = OnlineScoresLimits;

    // How an upload ended.
    using UploadExit = UploadDriver::Exit;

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
    bool loading() const;
    bool uploading() const { return m_uploadDriver->running(); }
    UploadExit lastUploadExit() const { return m_uploadDriver->lastExit(); }
    // The hidden browser; null until the first upload.
    UploadBrowser* browser() const { return m_uploadDriver->browser(); }
    const QTimer& TimerOut() const { return m_uploadDriver->TimerOut(); }
    const QTimer& UploadTimerOut() const { return m_uploadDriver->UploadTimerOut(); }

Q_SIGNALS:
    // Both replies are in and the window shows them.
    void tablesShown();
    // The all-scores reply did not count; the Retry/Cancel question was answered.
    void tablesFailed();
    void uploadEnded(UploadDriver::Exit exit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void showRows();
    GameMode gameMode() const;
    QString uploadCaption() const;

    void startFetch();
    void fetchEnded(const QString& allScoresText, const QString& myScoresText);

    void uploadStageEntered(UploadDriver::Stage stage);
    void uploadBatchSubmitted(int sent, int records);
    void uploadFinished(UploadDriver::Exit exit);

    MessageBoxes& m_boxes;
    bool m_closing = false;

    OnlineScoresTable m_table;
    QString m_onlineText;  // the raw replies
    QString m_myText;

    TableFetcher* m_fetcher = nullptr;
    UploadDriver* m_uploadDriver = nullptr;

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
