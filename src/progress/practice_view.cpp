#include "progress/practice_view.h"

#include "keyboard/note_naming.h"

#include "practice/practice_tables.h"
#include "window_kit/window_look.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>

#include <cmath>

using PracticeFigures::Row;
using WindowLook::pixelFont;

namespace {

bool isPatterns(const Row& row)
{
    return row.drill == QLatin1String(PracticeLog::PatternsDrill);
}

// The names the player reads for what the log stores in English.
QString drillTitle(const Row& row)
{
    return isPatterns(row) ? PracticeView::tr("Patterns") : PracticeView::tr("Progressions");
}

QString itemTitle(const Row& row)
{
    const int pattern = int(Practice::patternIds().indexOf(row.item));
    if (isPatterns(row) && pattern >= 0)
        return Practice::patternTitle(Practice::patternFromIndex(pattern));
    const int progression = int(Practice::progressionIds().indexOf(row.item));
    if (!isPatterns(row) && progression >= 0)
        return Practice::progressionTitle(Practice::progressionFromIndex(progression));
    return row.item;
}

QString percent(double share)
{
    return QStringLiteral("%1 %").arg(std::lround(100 * share));
}

const char* const TableStyle =
    "QTableWidget { background: transparent; color: #f4ead5; border: none; gridline-color: rgba(216,178,92,40);"
    " font-family: Arial; font-size: 13px; }"
    "QTableWidget::item { padding: 0 6px; }"
    "QHeaderView::section { background: transparent; color: #d9c7a6; border: none;"
    " border-bottom: 1px solid rgba(216,178,92,120); font-family: Arial; font-weight: bold; font-size: 12px;"
    " padding: 2px 6px; }"
    "QTableCornerButton::section { background: transparent; border: none; }"
    "QHeaderView { background: transparent; border: none; }"
    "QScrollBar:vertical { background: rgba(255,255,255,18); width: 10px; margin: 0; border: none; }"
    "QScrollBar::handle:vertical { background: #a97d2c; border-radius: 4px; min-height: 24px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

PracticeView::PracticeView(const QString& dataRoot, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PracticeView"));
    m_reading = PracticeLog::read(dataRoot);
    m_rows = PracticeFigures::summarise(m_reading.sessions);

    m_summary = new QLabel(summaryText(), this);
    m_summary->setObjectName(QStringLiteral("PracticeSummary"));
    m_summary->setFont(pixelFont("Arial", 13, false));
    WindowLook::setTextColour(m_summary, WindowLook::SoftTextColour);
    m_summary->setWordWrap(true);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("PracticeTable"));
    m_table->setStyleSheet(QString::fromLatin1(TableStyle));
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("Drill"), tr("Pattern or progression"), tr("Key"), tr("Sessions"),
                                        tr("Played"), tr("Accuracy"), tr("On the beat"), tr("Mean time"),
                                        tr("Spread")});
    m_table->horizontalHeaderItem(Played)->setToolTip(tr("Beats (Patterns) or buttons (Progressions) asked"));
    m_table->horizontalHeaderItem(Accuracy)
        ->setToolTip(tr("Patterns: the right button within 120 ms of the beat. Progressions: right the first time."));
    m_table->horizontalHeaderItem(OnTheBeat)->setToolTip(tr("Patterns: the right button within 50 ms of the beat"));
    m_table->horizontalHeaderItem(MeanTime)
        ->setToolTip(tr("Patterns: early (\u2212) or late (+) on average. Progressions: time from one button to the next."));
    m_table->horizontalHeaderItem(Spread)->setToolTip(tr("How much the times vary (standard deviation): smaller is steadier"));
    for (int c = 0; c < ColumnCount; ++c)
        m_table->horizontalHeaderItem(c)->setTextAlignment(c >= Sessions ? Qt::AlignRight | Qt::AlignVCenter
                                                                         : Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(false);
    m_table->verticalHeader()->setDefaultSectionSize(22);
    fillTable();
}

QString PracticeView::summaryText() const
{
    QString text;
    if (!m_reading.error.isEmpty())
        text = tr("The practice log cannot be read: %1").arg(m_reading.error);
    else if (m_rows.isEmpty())
        text = tr("No practice yet: choose Patterns or Progressions in the game-mode list of the main window.");
    else
        text = (m_reading.sessions.size() == 1 ? tr("1 practice session.")
                                               : tr("%1 practice sessions.").arg(m_reading.sessions.size()))
               + QLatin1Char(' ') + tr("Practice is not ranked and never uploaded.");
    if (m_reading.skippedLines > 0)
        text += QLatin1Char(' ')
                + (m_reading.skippedLines == 1 ? tr("1 line of the log left out.")
                                               : tr("%1 lines of the log left out.").arg(m_reading.skippedLines));
    return text;
}

QString PracticeView::meanText(const Row& row)
{
    if (row.timing.count == 0)
        return QStringLiteral("\u2013");
    if (isPatterns(row)) {
        const long ms = std::lround(row.timing.meanMs);
        return tr("%1 ms").arg(ms > 0 ? QStringLiteral("+%1").arg(ms) : ms < 0 ? QStringLiteral("\u2212%1").arg(-ms)
                                                                                : QStringLiteral("0"));
    }
    return tr("%1 s").arg(QLocale().toString(row.timing.meanMs / 1000.0, 'f', 2));
}

QString PracticeView::spreadText(const Row& row)
{
    if (row.timing.count < 2)
        return QStringLiteral("\u2013");
    if (isPatterns(row))
        return tr("\u00b1%1 ms").arg(std::lround(row.timing.spreadMs));
    return tr("\u00b1%1 s").arg(QLocale().toString(row.timing.spreadMs / 1000.0, 'f', 2));
}

void PracticeView::fillTable()
{
    m_table->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        const QString cells[ColumnCount] = {
            drillTitle(row),
            itemTitle(row),
            NoteNaming::shown(row.key),
            QLocale().toString(row.sessions),
            QLocale().toString(row.steps),
            percent(row.accuracy()),
            isPatterns(row) ? percent(row.onTheBeat()) : QStringLiteral("\u2013"),
            meanText(row),
            spreadText(row),
        };
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c >= Sessions ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            if (c == Drill && r > 0 && m_rows[r - 1].drill == row.drill)
                item->setText(QString()); // the drill once, at the top of its rows
            m_table->setItem(r, c, item);
        }
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(Item, QHeaderView::Stretch);
    m_table->setVisible(!m_rows.isEmpty());
}

void PracticeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x05, 0x0b));
    p.drawPath(path);
    p.setPen(QPen(QBrush(WindowLook::goldGradient(r.top(), r.bottom())), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setFont(pixelFont("Verdana", 15, true));
    p.setPen(WindowLook::TextColour);
    p.drawText(QRectF(14, 10, width() - 28, 24), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Practice: Patterns and Progressions"));
}

void PracticeView::resizeEvent(QResizeEvent*)
{
    m_summary->setGeometry(14, 38, width() - 28, 22);
    m_table->setGeometry(10, 66, width() - 20, height() - 76);
}
