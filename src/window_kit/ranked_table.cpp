#include "window_kit/ranked_table.h"

#include "window_kit/window_look.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <utility>

using WindowLook::designFont;
using WindowLook::setTextColour;

namespace RankedTable {

namespace {

const QColor CardStripeColour(0xef, 0xe4, 0xcc);
const QColor GridColour(0xcf, 0xbb, 0x90);

QFont captionFont()
{
    return designFont("Arial", 8.25, true);
}

QFont cellFont()
{
    return designFont("Arial", 8.25, false);
}

} // namespace

Cell::Cell(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Cell::setCellText(const QString& text)
{
    setText(text);
    const bool cut = text.size() > ShownLength
        || fontMetrics().horizontalAdvance(text) > contentsRect().width();
    setToolTip(cut ? text : QString());
}

QString Cell::plainTip(const QString& text)
{
    const QString shown = text.size() > TipLength ? text.left(TipLength) + QChar(0x2026) : text;
    // Escaped inside a paragraph: the tooltip takes this for markup and shows
    // the text exactly, whatever it holds.
    return Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
}

bool Cell::event(QEvent* event)
{
    // A tooltip would render a text that looks like markup as such.
    if (event->type() == QEvent::ToolTip) {
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainTip(toolTip()),
                               this);
        }
        return true;
    }
    return QLabel::event(event);
}

void Cell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString whole = text();
    const QString start =
        whole.size() > ShownLength ? whole.left(ShownLength) + QChar(0x2026) : whole;
    const QString shown = fontMetrics().elidedText(start, Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

void addHeadings(QWidget* window, const Columns& columns, int top, int height)
{
    struct Heading
    {
        const char* name;
        const char* text;
        Column column;
        Qt::Alignment alignment;
    };
    const Heading headings[] = {
        {"Label4", "Rank", columns.rank, Qt::AlignCenter},
        {"Label1", "Score", columns.score, Qt::AlignLeft | Qt::AlignVCenter},
        {"Label2", "Player", columns.player, Qt::AlignLeft | Qt::AlignVCenter},
        {"Label3", "Date", columns.date, Qt::AlignLeft | Qt::AlignVCenter},
    };
    const QFont font = captionFont();
    for (const Heading& h : headings) {
        auto* heading = new QLabel(QString::fromLatin1(h.text), window);
        heading->setObjectName(QString::fromLatin1(h.name));
        heading->setGeometry(h.column.left, top, h.column.width, height);
        heading->setFont(font);
        heading->setAlignment(h.alignment);
        setTextColour(heading, WindowLook::TextColour);
    }
}

Row addRow(QWidget* window, const Columns& columns, int i, int top, int height)
{
    auto cell = [&](const char* name, Column column, const QString& text, const QFont& font,
                    const QColor& colour, Qt::Alignment alignment) {
        auto* label = new Cell(text, window);
        label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        label->setGeometry(column.left, top, column.width, height);
        label->setFont(font);
        label->setAlignment(alignment);
        setTextColour(label, colour);
        return label;
    };
    const QFont plain = cellFont();
    Row row;
    row.rank = cell("Rank", columns.rank, QString::number(i + 1), captionFont(), RankColour,
                    Qt::AlignCenter);
    row.score = cell("Score", columns.score, QStringLiteral("0"), plain, InkColour,
                     Qt::AlignLeft | Qt::AlignVCenter);
    row.player = cell("Player", columns.player, QStringLiteral("-"), plain, PlayerColour,
                      Qt::AlignLeft | Qt::AlignVCenter);
    row.date = cell("DateStamp", columns.date, QStringLiteral("-"), plain, InkColour,
                    Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

void paintCard(QPainter& p, const Grid& grid, const Columns& columns)
{
    const QRectF card(grid.left + 0.5, grid.headTop + 0.5, grid.right - grid.left,
                      grid.bottom() - grid.headTop);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 4, 4);
    p.save();
    p.setClipPath(cardPath);
    p.fillRect(card, CardColour);
    for (int i = 1; i < grid.rows; i += 2)
        p.fillRect(QRectF(card.left(), grid.rowsTop + i * grid.pitch, card.width(), grid.pitch),
                   CardStripeColour);
    QLinearGradient band(0, grid.headTop, 0, grid.rowsTop);
    band.setColorAt(0.0, QColor(0x6b, 0x1f, 0x2c));
    band.setColorAt(1.0, QColor(0x45, 0x10, 0x1d));
    p.fillRect(QRectF(card.left(), card.top(), card.width(), grid.rowsTop - card.top()), band);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(GridColour, 1));
    for (int i = 1; i < grid.rows; ++i)
        p.drawLine(grid.left, grid.rowsTop + i * grid.pitch, grid.right, grid.rowsTop + i * grid.pitch);
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x55), 1));
    p.drawLine(grid.left, grid.rowsTop, grid.right, grid.rowsTop);
    for (const auto& [left, right] : {std::pair{columns.rank, columns.score},
                                      std::pair{columns.score, columns.player},
                                      std::pair{columns.player, columns.date}}) {
        const int x = (left.left + left.width + right.left) / 2;
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x3a), 1));
        p.drawLine(x, grid.headTop + 1, x, grid.rowsTop - 1);
        p.setPen(QPen(GridColour, 1));
        p.drawLine(x, grid.rowsTop + 1, x, grid.bottom());
    }
    p.restore();
    p.setPen(QPen(QBrush(WindowLook::goldGradient(card.top(), card.bottom())), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardPath);
}

} // namespace RankedTable
