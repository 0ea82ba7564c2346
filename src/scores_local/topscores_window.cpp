#include "scores_local/topscores_window.h"

#include "drill/game_engine.h"
#include "keyboard/bass_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QStyle>
#include <QWindow>

using BassLayout::TwipsPerPixel;
using BassLayout::twipsRect;

namespace {

// Client area 7455 x 5085 twips.
constexpr QSize ClientSize(7455 / TwipsPerPixel, 5085 / TwipsPerPixel);

// Table rows: row i (0..9) at Top 1125 + 360 i, Height 195; row 10 hidden
// level with the buttons. Columns: Left and Width of each label array.
constexpr int RowTopTwips = 1125;
constexpr int RowPitchTwips = 360;
constexpr int RowHeightTwips = 195;
constexpr int LookAheadTopTwips = 4725;
constexpr int HeadingTopTwips = 765;
constexpr int HeadingHeightTwips = 240;
struct Column
{
    int left;
    int width;
};
constexpr Column RankColumn{45, 1050};
constexpr Column ScoreColumn{1305, 1365};
constexpr Column PlayerColumn{2745, 2670};
constexpr Column DateColumn{5490, 1860};

// The grid: the heading band and ten row bands, 24 pixels each, with the row
// labels in their middle; the card spans the width of the window.
constexpr int GridLeft = 2;
constexpr int GridRight = ClientSize.width() - 3;
constexpr int GridHeadTop = HeadingTopTwips / TwipsPerPixel - 4;
constexpr int GridRowsTop = RowTopTwips / TwipsPerPixel - (RowPitchTwips / TwipsPerPixel - RowHeightTwips / TwipsPerPixel) / 2;
constexpr int GridBottom = GridRowsTop + TopscoresWindow::VisibleRows * (RowPitchTwips / TwipsPerPixel);

const QColor TextColour(0xf4, 0xea, 0xd5);
const QColor InkColour(0x2a, 0x0d, 0x0f);
const QColor RankColour(0x6b, 0x1f, 0x24);
const QColor PlayerColour(0x40, 0x35, 0xff);  // the blue of the player names
const QColor CardColour(0xf8, 0xf1, 0xe2);
const QColor CardStripeColour(0xef, 0xe4, 0xcc);
const QColor GridColour(0xcf, 0xbb, 0x90);

QFont designFont(const char* family, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLinearGradient goldGradient(qreal top, qreal bottom)
{
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, QColor(0xf7, 0xe3, 0xa1));
    gold.setColorAt(0.35, QColor(0xd8, 0xb2, 0x5c));
    gold.setColorAt(0.65, QColor(0xa9, 0x7d, 0x2c));
    gold.setColorAt(1.0, QColor(0xe8, 0xc9, 0x79));
    return gold;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A table cell: a name or date too long for its column ends in "…" on
// screen, keeping its whole text (and showing it as the tooltip).
class CellLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void setCellText(const QString& text)
    {
        setText(text);
        const bool cut = fontMetrics().horizontalAdvance(text) > contentsRect().width();
        setToolTip(cut ? text : QString());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

template <typename W>
W* place(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

} // namespace

TopscoresWindow* TopscoresWindow::open(QWidget* mainWindow, const QString& dataRoot)
{
    if (mainWindow)
        mainWindow->setEnabled(false);
    auto* window = new TopscoresWindow(mainWindow, dataRoot);
    // Kept above the main window also by window managers that give the
    // stays-on-top hint no weight.
    window->winId();
    if (mainWindow && mainWindow->window()->windowHandle())
        window->windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

TopscoresWindow::TopscoresWindow(QWidget* mainWindow, const QString& dataRoot)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow), m_dataRoot(dataRoot)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Topscores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize);
    buildControls();

    if (mainWindow)
        connect(mainWindow, &QObject::destroyed, this, &QWidget::close);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    m_gameMode->setCurrentIndex(0);
    GameMode_Click(0);
}

TopscoresWindow::~TopscoresWindow()
{
    // Also when the window is deleted without being closed.
    enableMainWindow();
}

void TopscoresWindow::buildControls()
{
    const QFont captionFont = designFont("Arial", 8.25, true);
    const QFont cellFont = designFont("Arial", 8.25, false);

    auto* label6 = place(new QLabel(QStringLiteral("Gamemode:"), this), QStringLiteral("Label6"),
                         45, 0, 2760, 240);
    label6->setFont(captionFont);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    setTextColour(label6, TextColour);

    m_gameMode = place(new QComboBox(this), QStringLiteral("GameMode"), 45, 225, 2670, 315);
    for (const QString& text : GameEngine::GameModeTexts)
        m_gameMode->addItem(text);
    connect(m_gameMode, &QComboBox::activated, this, &TopscoresWindow::GameMode_Click);

    m_totalEntries = place(new QLabel(QStringLiteral("Total Entries:"), this),
                           QStringLiteral("LBLTotalEntries"), 3510, 270, 2355, 285);
    m_totalEntries->setFont(designFont("Arial", 9.75, true));
    m_totalEntries->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_totalEntries, TextColour);

    struct Heading
    {
        const char* name;
        const char* text;
        Column column;
        Qt::Alignment alignment;
    };
    const Heading headings[] = {
        {"Label4", "Rank", RankColumn, Qt::AlignCenter},
        {"Label1", "Score", ScoreColumn, Qt::AlignLeft | Qt::AlignVCenter},
        {"Label2", "Player", PlayerColumn, Qt::AlignLeft | Qt::AlignVCenter},
        {"Label3", "Date", DateColumn, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Heading& h : headings) {
        auto* heading = place(new QLabel(QString::fromLatin1(h.text), this),
                              QString::fromLatin1(h.name), h.column.left, HeadingTopTwips,
                              h.column.width, HeadingHeightTwips);
        heading->setFont(captionFont);
        heading->setAlignment(h.alignment);
        setTextColour(heading, TextColour);
    }

    for (int i = 0; i < RowCount; ++i) {
        const int top = i < VisibleRows ? RowTopTwips + RowPitchTwips * i : LookAheadTopTwips;
        auto cell = [&](const char* name, Column column, const QString& text, const QColor& colour,
                        Qt::Alignment alignment) {
            auto* label = place(new CellLabel(text, this),
                                QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i),
                                column.left, top, column.width, RowHeightTwips);
            label->setFont(cellFont);
            label->setAlignment(alignment);
            setTextColour(label, colour);
            label->setVisible(i < VisibleRows);
            return label;
        };
        m_rank[i] = cell("Rank", RankColumn, QString::number(i + 1), RankColour, Qt::AlignCenter);
        m_rank[i]->setFont(captionFont);
        m_score[i] = cell("Score", ScoreColumn, QStringLiteral("0"), InkColour,
                          Qt::AlignLeft | Qt::AlignVCenter);
        m_player[i] = cell("Player", PlayerColumn, QStringLiteral("-"), PlayerColour,
                           Qt::AlignLeft | Qt::AlignVCenter);
        m_dateStamp[i] = cell("DateStamp", DateColumn, QStringLiteral("-"), InkColour,
                              Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_up = place(new QPushButton(QStringLiteral("Up"), this), QStringLiteral("Command2"),
                 180, 4725, 870, 330);
    m_down = place(new QPushButton(QStringLiteral("Down"), this), QStringLiteral("Command1"),
                   1530, 4725, 870, 330);
    auto* label5 = place(new QLabel(QStringLiteral("(*) = This game was not finished."), this),
                         QStringLiteral("Label5"), 2880, 4770, 2580, 285);
    label5->setFont(designFont("Arial", 8.25, false));
    label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(label5, TextColour);
    m_close = place(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("Command3"),
                    5940, 4725, 870, 330);

    connect(m_down, &QPushButton::clicked, this, &TopscoresWindow::Command1_Click);
    connect(m_up, &QPushButton::clicked, this, &TopscoresWindow::Command2_Click);
    connect(m_close, &QPushButton::clicked, this, &TopscoresWindow::Command3_Click);
}

void TopscoresWindow::GameMode_Click(int position)
{
    if (position < 0 || position >= int(GameEngine::GameModeTexts.size()))
        return;
    if (m_gameMode->currentIndex() != position)
        m_gameMode->setCurrentIndex(position);
    m_scan = ScanGameMode(m_dataRoot, GameEngine::GameModeTexts[position]);
    m_totalEntries->setText(TotalEntriesText(m_scan.totalEntries()));
    m_table.setEntries(m_scan.entries);
    showRows();
}

void TopscoresWindow::Command1_Click()
{
    if (m_table.scrollDown())
        showRows();
}

void TopscoresWindow::Command2_Click()
{
    if (m_table.scrollUp())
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
        m_rank[i]->setText(row.rank);
        m_score[i]->setText(row.score);
        static_cast<CellLabel*>(m_player[i])->setCellText(row.player);
        static_cast<CellLabel*>(m_dateStamp[i])->setCellText(row.date);
    }
}

void TopscoresWindow::enableMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void TopscoresWindow::closeEvent(QCloseEvent* event)
{
    // Nothing cancels the closing.
    enableMainWindow();
    event->accept();
}

void TopscoresWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF client(rect());

    // Burgundy lacquer with a soft sheen and a gold edge.
    QLinearGradient lacquer(0, 0, 0, client.height());
    lacquer.setColorAt(0.0, QColor(0x2e, 0x0a, 0x13));
    lacquer.setColorAt(0.45, QColor(0x3e, 0x0f, 0x1b));
    lacquer.setColorAt(1.0, QColor(0x1c, 0x06, 0x0c));
    p.fillRect(client, lacquer);
    QRadialGradient sheen(client.width() * 0.3, client.height() * 0.05, client.width() * 0.7);
    sheen.setColorAt(0.0, QColor(0xff, 0x9a, 0xa8, 26));
    sheen.setColorAt(0.5, QColor(0xff, 0x9a, 0xa8, 8));
    sheen.setColorAt(1.0, QColor(0xff, 0x9a, 0xa8, 0));
    p.fillRect(client, sheen);
    p.setPen(QPen(QBrush(goldGradient(0, client.height())), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(client.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);

    // The table: an ivory card with a lacquered heading band and thin lines.
    const QRectF card(GridLeft + 0.5, GridHeadTop + 0.5, GridRight - GridLeft,
                      GridBottom - GridHeadTop);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 4, 4);
    p.save();
    p.setClipPath(cardPath);
    p.fillRect(card, CardColour);
    const int pitch = RowPitchTwips / TwipsPerPixel;
    for (int i = 1; i < VisibleRows; i += 2)
        p.fillRect(QRectF(card.left(), GridRowsTop + i * pitch, card.width(), pitch),
                   CardStripeColour);
    QLinearGradient band(0, GridHeadTop, 0, GridRowsTop);
    band.setColorAt(0.0, QColor(0x6b, 0x1f, 0x2c));
    band.setColorAt(1.0, QColor(0x45, 0x10, 0x1d));
    p.fillRect(QRectF(card.left(), card.top(), card.width(), GridRowsTop - card.top()), band);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(GridColour, 1));
    for (int i = 1; i < VisibleRows; ++i)
        p.drawLine(GridLeft, GridRowsTop + i * pitch, GridRight, GridRowsTop + i * pitch);
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x55), 1));
    p.drawLine(GridLeft, GridRowsTop, GridRight, GridRowsTop);
    // Column lines halfway between neighbouring columns.
    for (const auto& [left, right] : {std::pair{RankColumn, ScoreColumn},
                                      std::pair{ScoreColumn, PlayerColumn},
                                      std::pair{PlayerColumn, DateColumn}}) {
        const int x = (left.left + left.width + right.left) / 2 / TwipsPerPixel;
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x3a), 1));
        p.drawLine(x, GridHeadTop + 1, x, GridRowsTop - 1);
        p.setPen(QPen(GridColour, 1));
        p.drawLine(x, GridRowsTop + 1, x, GridBottom);
    }
    p.restore();
    p.setPen(QPen(QBrush(goldGradient(card.top(), card.bottom())), 1.2));
    p.drawPath(cardPath);
}
