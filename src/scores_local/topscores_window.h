#pragma once

// The "Topscores" window: the local high scores of one game mode as a ranked
// table, ten rows at a time. Choosing a mode scans its folder (records that do
// not count are moved to quarantine) and shows the table from rank 1; "Up" and
// "Down" scroll one rank. The window keeps itself above the main window, which
// stays disabled until this window closes.

#include "window_kit/ranked_table.h"
#include "window_kit/secondary_window.h"
#include "scores_local/ranking.h"
#include "scores_local/score_scan.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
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

    // Choosing list position `position` of `GameMode`: scans that mode's
    // folder and shows its table from rank 1.
    void GameMode_Click(int position);
    void Command1_Click();  // "Down"
    void Command2_Click();  // "Up"
    void Command3_Click();  // "Close"

    const ScanResult& lastScan() const { return m_scan; }
    const TopscoresTable& table() const { return m_table; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void showRows();

    QString m_dataRoot;
    ScanResult m_scan;
    TopscoresTable m_table;

    QComboBox* m_gameMode = nullptr;
    QLabel* m_totalEntries = nullptr;
    std::array<RankedTable::Row, RowCount> m_rows{};
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_close = nullptr;
};
