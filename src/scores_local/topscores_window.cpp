#include "scores_local/topscores_window.h"

#include "keyboard/bass_layout.h"
#include "records/game_mode.h"
#include "window_kit/twips.h"
#include "window_kit/window_look.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

using WindowLook::designFont;
using WindowLook::setTextColour;
using WindowLook::TextColour;

namespace {

// Client area 7455 x 5085 twips.
constexpr QSize ClientSize(Twips::toPixels(7455), Twips::toPixels(5085));

// Table rows: row i (0..9) at Top 1125 + 360 i, Height 195; row 10 hidden
// level with the buttons. Columns: Left and Width of each label array.
constexpr int RowTopTwips = 1125;
constexpr int RowPitchTwips = 360;
constexpr int RowHeightTwips = 195;
constexpr int LookAheadTopTwips = 4725;
constexpr int HeadingTopTwips = 765;
constexpr int HeadingHeightTwips = 240;

// Records read between two looks at the clock.
constexpr int SliceRecords = 50;

constexpr RankedTable::Column twipsColumn(int left, int width)
{
    return {Twips::toPixels(left), Twips::toPixels(width)};
}
constexpr RankedTable::Columns Columns{twipsColumn(45, 1050), twipsColumn(1305, 1365),
                                       twipsColumn(2745, 2670), twipsColumn(5490, 1860)};

// The grid: the heading band and ten row bands, 24 pixels each, with the row
// labels in their middle; the card spans the width of the window.
constexpr int RowPitch = Twips::toPixels(RowPitchTwips);
constexpr RankedTable::Grid Grid{
    2,
    ClientSize.width() - 3,
    Twips::toPixels(HeadingTopTwips) - 4,
    Twips::toPixels(RowTopTwips) - (RowPitch - Twips::toPixels(RowHeightTwips)) / 2,
    RowPitch,
    TopscoresWindow::VisibleRows,
};

} // namespace

TopscoresWindow* TopscoresWindow::open(QWidget* mainWindow, const QString& dataRoot)
{
    return openFor<TopscoresWindow>(mainWindow, dataRoot);
}

TopscoresWindow::TopscoresWindow(QWidget* mainWindow, const QString& dataRoot)
    : SecondaryWindow(Kind::OnTop, mainWindow), m_dataRoot(dataRoot)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Topscores"));
    setFixedSize(ClientSize);
    buildControls();
    centreOnScreen();

    m_scanTimer.setSingleShot(true);
    m_scanTimer.setInterval(0);
    connect(&m_scanTimer, &QTimer::timeout, this, [this] { continueScan(m_sliceMs); });

    m_gameMode->setCurrentIndex(0);
    GameMode_Click(0);
}

void TopscoresWindow::buildControls()
{
    const QFont captionFont = designFont("Arial", 8.25, true);

    auto* label6 = place(new QLabel(tr("Gamemode:"), this),
                          QStringLiteral("Label6"), Twips::toPixels(45, 0, 2760, 240));
    label6->setFont(captionFont);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    setTextColour(label6, TextColour);

    m_gameMode = place(new QComboBox(this), QStringLiteral("GameMode"),
                       Twips::toPixels(45, 225, 2670, 315));
    for (const QString& text : GameMode::displayTexts())
        m_gameMode->addItem(text);
    connect(m_gameMode, &QComboBox::activated, this, &TopscoresWindow::GameMode_Click);

    m_totalEntries = place(new QLabel(tr("Total Entries:"), this),
                           QStringLiteral("LBLTotalEntries"), Twips::toPixels(3510, 270, 2355, 285));
    m_totalEntries->setFont(designFont("Arial", 9.75, true));
    m_totalEntries->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_totalEntries, TextColour);

    RankedTable::addHeadings(this, Columns, Twips::toPixels(HeadingTopTwips),
                             Twips::toPixels(HeadingHeightTwips));
    for (int i = 0; i < RowCount; ++i) {
        const int top = i < VisibleRows ? RowTopTwips + RowPitchTwips * i : LookAheadTopTwips;
        m_rows[i] = RankedTable::addRow(this, Columns, i, Twips::toPixels(top),
                                        Twips::toPixels(RowHeightTwips));
        for (QLabel* cell : {m_rows[i].rank, m_rows[i].score, m_rows[i].player, m_rows[i].date})
            cell->setVisible(i < VisibleRows);
    }

    m_up = place(new QPushButton(tr("Up"), this),
                  QStringLiteral("Command2"), Twips::toPixels(180, 4725, 870, 330));
    m_down = place(new QPushButton(tr("Down"), this),
                    QStringLiteral("Command1"), Twips::toPixels(1530, 4725, 870, 330));
    auto* label5 = place(new QLabel(tr("(*) = This game was not finished."), this),
                         QStringLiteral("Label5"), Twips::toPixels(2880, 4770, 2580, 285));
    label5->setFont(designFont("Arial", 8.25, false));
    label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(label5, TextColour);
    m_close = place(new QPushButton(tr("Close"), this),
                     QStringLiteral("Command3"), Twips::toPixels(5940, 4725, 870, 330));

    // Over the middle of the table while a large folder is read.
    m_progress = place(new QProgressBar(this), QStringLiteral("ScanProgress"),
                       Twips::toPixels(405, 2505, 6645, 330));
    m_progress->setFont(designFont("Arial", 8.25, true));
    m_progress->setFormat(tr("Reading records: %v of %m"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->hide();

    connect(m_down, &QPushButton::clicked, this, &TopscoresWindow::Command1_Click);
    connect(m_up, &QPushButton::clicked, this, &TopscoresWindow::Command2_Click);
    connect(m_close, &QPushButton::clicked, this, &TopscoresWindow::Command3_Click);
}

void TopscoresWindow::GameMode_Click(int position)
{
    if (position < 0 || position >= GameMode::Count)
        return;
    if (m_gameMode->currentIndex() != position)
        m_gameMode->setCurrentIndex(position);
    // A scan under way (of this or another mode) is dropped; this one starts afresh.
    m_scanTimer.stop();
    m_scanning = std::make_unique<ModeScan>(m_dataRoot, GameMode::all()[position]);
    continueScan(m_firstSliceMs);
}

void TopscoresWindow::continueScan(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_scanning->step(SliceRecords)) {
        if (clock.elapsed() >= budgetMs) {
            showScanProgress();
            m_scanTimer.start();
            return;
        }
    }
    finishScan();
}

void TopscoresWindow::showScanProgress()
{
    if (m_progress->isHidden()) {
        // No rows of another mode meanwhile.
        m_scan = ScanResult();
        m_table.setEntries({});
        showRows();
        m_totalEntries->setText(tr("Total Entries:"));
        m_up->setEnabled(false);
        m_down->setEnabled(false);
        m_progress->show();
        m_progress->raise();
    }
    m_progress->setRange(0, m_scanning->fileCount());
    m_progress->setValue(m_scanning->filesRead());
}

void TopscoresWindow::finishScan()
{
    m_scan = m_scanning->result();
    m_scanning.reset();
    m_progress->hide();
    m_up->setEnabled(true);
    m_down->setEnabled(true);
    m_totalEntries->setText(TotalEntriesText(m_scan.totalEntries()));
    m_table.setEntries(m_scan.entries);
    showRows();
    Q_EMIT scanFinished();
}

void TopscoresWindow::Command1_Click()
{
    if (!m_scanning && m_table.scrollDown())
        showRows();
}

void TopscoresWindow::Command2_Click()
{
    if (!m_scanning && m_table.scrollUp())
        showRows();
}

void TopscoresWindow::Command3_Click()
{
    close();
}

void TopscoresWindow::showRows()
{
    for (int i = 0; i < RowCount; ++i) {
        const TopscoresTable::Row row = m_table.row(i);
        m_rows[i].rank->setText(row.rank);
        m_rows[i].score->setText(row.score);
        m_rows[i].player->setCellText(row.player);
        m_rows[i].date->setCellText(row.date);
    }
}

void TopscoresWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    WindowLook::paintLacquer(p, QRectF(rect()));
    RankedTable::paintCard(p, Grid, Columns);
}
