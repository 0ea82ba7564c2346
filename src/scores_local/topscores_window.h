#pragma once

// The "Topscores" window: the local high scores of one game mode as a ranked
// table, ten rows at a time. Choosing a mode scans its folder (records that do
// not count are moved to quarantine) and shows the table from rank 1; "Up" and
// "Down" scroll one rank. A scan that takes longer than a moment goes on in
// slices between the window's events, with a progress bar, so the window
// never stops answering. The window keeps itself above the main window,
// which stays disabled until this window closes.

#include "window_kit/ranked_table.h"
#include "window_kit/secondary_window.h"
#include "scores_local/ranking.h"
#include "scores_local/score_scan.h"

#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TopscoresWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int RowCount = TopscoresTable::RowCount;        // rows 0..10
    static constexpr int VisibleRows = TopscoresTable::VisibleRows;  // row 10 is the look-ahead row

    // What a click on "Local High Scores" does: disables `mainWindow`, then
    // creates the window for the records under `dataRoot` (which scans
    // "Training") and shows it. The window deletes itself when it closes and
    // enables `mainWindow` again, however it is closed.
    static TopscoresWindow* open(QWidget* mainWindow, const QString& dataRoot);

    // Scans "Training" at once. `mainWindow` (may be null) is enabled again
    // when this window closes; the window closes if the main window goes away.
    TopscoresWindow(QWidget* mainWindow, const QString& dataRoot);

    // A scan reads this long at once before it shows its progress and goes
    // on between events, and then this long between two events.
    static constexpr int FirstSliceMs = 100;
    static constexpr int SliceMs = 30;

    // Choosing list position `position` of `GameMode`: scans that mode's
    // folder and shows its table from rank 1. A small folder is read before
    // this returns; a large one goes on afterwards (scanning()), and
    // scanFinished() tells when its table is shown.
    void GameMode_Click(int position);
    void Command1_Click();  // "Down"
    void Command2_Click();  // "Up"
    void Command3_Click();  // "Close"

    const ScanResult& lastScan() const { return m_scan; }
    const TopscoresTable& table() const { return m_table; }
    bool scanning() const { return m_scanning != nullptr; }
    // How long a scan reads at once, first and then between events (for
    // tests: 0 reads one slice of records, then lets events in).
    void setSliceMs(int firstMs, int laterMs)
    {
        m_firstSliceMs = firstMs;
        m_sliceMs = laterMs;
    }

Q_SIGNALS:
    void scanFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void showRows();
    // Reads slices of the scan for up to `budgetMs`; then shows the table,
    // or its progress and goes on after the next events.
    void continueScan(int budgetMs);
    void showScanProgress();
    void finishScan();

    QString m_dataRoot;
    std::unique_ptr<ModeScan> m_scanning;  // the scan under way
    QTimer m_scanTimer;
    int m_firstSliceMs = FirstSliceMs;
    int m_sliceMs = SliceMs;
    ScanResult m_scan;
    TopscoresTable m_table;

    QComboBox* m_gameMode = nullptr;
    QLabel* m_totalEntries = nullptr;
    std::array<RankedTable::Row, RowCount> m_rows{};
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_close = nullptr;
    QProgressBar* m_progress = nullptr;
};
