#include "progress/focus_boxes_view.h"

#include "keyboard/note_naming.h"

#include "window_kit/window_look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numeric>

using WindowLook::goldGradient;
using WindowLook::GoldColour;
using WindowLook::pixelFont;
using WindowLook::SoftTextColour;
using WindowLook::TextColour;

namespace {

const QColor DueColour(0xe8, 0x5a, 0x3c);

} // namespace

FocusBoxesView::FocusBoxesView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(368, 226);
}

void FocusBoxesView::setSchedule(const FocusSchedule& schedule)
{
    m_counts = schedule.boxCounts();
    m_due.fill(0);
    m_dueNames = schedule.dueToday();
    for (const QString& name : std::as_const(m_dueNames))
        ++m_due[schedule.box(name) - 1];
    update();
}

QString FocusBoxesView::intervalText(int box)
{
    const int days = FocusSchedule::intervalDays(box);
    return days == 1 ? tr("every day") : tr("every %1 days").arg(days);
}

QString FocusBoxesView::emptyText()
{
    return tr("No names met yet: play Training or Focus, and each name you meet gets a box.");
}

QString FocusBoxesView::dueText() const
{
    if (m_dueNames.isEmpty())
        return tr("Nothing is due today: a Focus game asks your slowest names.");
    return tr("Due today (%1): %2").arg(m_dueNames.size()).arg(NoteNaming::shown(m_dueNames).join(QStringLiteral(", ")));
}

void FocusBoxesView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const int total = std::accumulate(m_counts.cbegin(), m_counts.cend(), 0);
    if (total == 0) {
        p.setFont(pixelFont("Arial", 13, false));
        p.setPen(TextColour);
        p.drawText(QRectF(8, 40, w - 16, 80), Qt::AlignCenter | Qt::TextWordWrap, emptyText());
        return;
    }

    // Five columns: the box, its interval, the count, a bar of its names
    // with the due part at the bottom, the due count below.
    constexpr qreal gap = 8, barTop = 58, barHeight = 86;
    const qreal columnWidth = (w - gap * (FocusSchedule::BoxCount - 1)) / FocusSchedule::BoxCount;
    const int largest = std::max(1, *std::max_element(m_counts.cbegin(), m_counts.cend()));
    for (int k = 0; k < FocusSchedule::BoxCount; ++k) {
        const qreal x = k * (columnWidth + gap);
        p.setFont(pixelFont("Verdana", 13, true));
        p.setPen(TextColour);
        p.drawText(QRectF(x, 0, columnWidth, 18), Qt::AlignCenter, tr("Box %1").arg(k + 1));
        p.setFont(pixelFont("Arial", 11, false));
        p.setPen(SoftTextColour);
        p.drawText(QRectF(x, 18, columnWidth, 16), Qt::AlignCenter, intervalText(k + 1));

        const QRectF track(x + columnWidth * 0.2, barTop, columnWidth * 0.6, barHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xff, 0xff, 18));
        p.drawRoundedRect(track, 4, 4);
        const qreal filled = barHeight * m_counts[k] / largest;
        if (m_counts[k] > 0) {
            const qreal height = std::max(filled, 3.0);
            const QRectF bar(track.left(), track.bottom() - height, track.width(), height);
            p.setBrush(goldGradient(bar.top(), bar.bottom()));
            p.drawRoundedRect(bar, 4, 4);
            if (m_due[k] > 0) {
                const qreal dueHeight = std::max(bar.height() * m_due[k] / m_counts[k], 3.0);
                p.setBrush(DueColour);
                p.drawRoundedRect(QRectF(bar.left(), bar.bottom() - dueHeight, bar.width(), dueHeight), 4, 4);
            }
        }
        p.setFont(pixelFont("Arial", 15, true));
        p.setPen(TextColour);
        p.drawText(QRectF(x, barTop - 22, columnWidth, 20), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(m_counts[k]));
        p.setFont(pixelFont("Arial", 12, m_due[k] > 0));
        p.setPen(m_due[k] > 0 ? DueColour.lighter(125) : SoftTextColour);
        p.drawText(QRectF(x, barTop + barHeight + 4, columnWidth, 18), Qt::AlignCenter,
                   tr("%1 due").arg(m_due[k]));
    }

    p.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 120), 1));
    const qreal lineY = barTop + barHeight + 28;
    p.drawLine(QPointF(0, lineY), QPointF(w, lineY));
    p.setFont(pixelFont("Arial", 13, false));
    p.setPen(TextColour);
    const QRectF dueArea(0, lineY + 6, w, height() - lineY - 6);
    // As many lines as fit; a list longer than that ends in an ellipsis.
    const QFontMetricsF metrics(p.font());
    const int lines = int(dueArea.height() / metrics.lineSpacing());
    auto tooTall = [&](const QString& t) {
        return metrics.boundingRect(dueArea, Qt::TextWordWrap, t).height() > lines * metrics.lineSpacing();
    };
    QString text = dueText();
    for (qsizetype shown = m_dueNames.size() - 1; shown > 0 && tooTall(text); --shown)
        text = tr("Due today (%1): %2")
                   .arg(m_dueNames.size())
                   .arg(NoteNaming::shown(m_dueNames.mid(0, shown)).join(QStringLiteral(", ")) + QStringLiteral(", \u2026"));
    p.drawText(dueArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}
