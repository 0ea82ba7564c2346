#include "midi/bass_monitor.h"

#include "keyboard/note_naming.h"

#include "window_kit/window_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace BassLayout;
using WindowLook::GoldColour;
using WindowLook::TextColour;

namespace {

// Keyboard extent in twips: button 0's corner to the far corner of button 119.
constexpr int KeyboardLeftTwips = 630;
constexpr int KeyboardTopTwips = 6840;
constexpr int KeyboardWidthTwips = 2250 + 19 * 630 + ButtonWidthTwips - KeyboardLeftTwips;
constexpr int KeyboardHeightTwips = 5 * 585 + ButtonHeightTwips;
constexpr int Margin = 10;
constexpr int TagRoom = 18; // above the top row, for the name tag of a lit button
constexpr qint64 NeverLit = -1'000'000;

const QColor CapColour(0xf3, 0xec, 0xdc);
const QColor HomeColour(0xc8, 0x1e, 0x24);
const QColor InkColour(0x2a, 0x0d, 0x0f);
const QColor LitColour(0xff, 0xc8, 0x3d);

} // namespace

BassMonitor::BassMonitor(QWidget* parent) : QWidget(parent)
{
    m_clock.start();
    m_litAt.fill(NeverLit);
    m_fade.setInterval(50);
    connect(&m_fade, &QTimer::timeout, this, [this] {
        bool any = false;
        for (int i = 0; i < ButtonCount && !any; ++i)
            any = isLit(i);
        if (!any)
            m_fade.stop();
        update();
    });
    setFixedSize(sizeHint());
}

QSize BassMonitor::sizeHint() const
{
    return {int(std::ceil(KeyboardWidthTwips * PixelsPerTwip)) + 2 * Margin,
            int(std::ceil(KeyboardHeightTwips * PixelsPerTwip)) + 2 * Margin + TagRoom};
}

QRectF BassMonitor::buttonRect(int index) const
{
    const QRect twips = buttonRectTwips(index);
    return {Margin + (twips.left() - KeyboardLeftTwips) * PixelsPerTwip,
            Margin + TagRoom + (twips.top() - KeyboardTopTwips) * PixelsPerTwip,
            twips.width() * PixelsPerTwip, twips.width() * PixelsPerTwip};
}

void BassMonitor::light(int index)
{
    if (index < 0 || index >= ButtonCount)
        return;
    m_litAt[index] = m_clock.elapsed();
    if (!m_fade.isActive())
        m_fade.start();
    update();
}

qreal BassMonitor::glow(int index) const
{
    const qint64 since = m_clock.elapsed() - m_litAt[index];
    return since >= LitMs ? 0.0 : 1.0 - qreal(since) / LitMs;
}

bool BassMonitor::isLit(int index) const
{
    return glow(index) > 0;
}

void BassMonitor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The board, slanted like the main window's.
    const QRectF first = buttonRect(0);
    const QRectF last = buttonRect(ButtonCount - 1);
    const QRectF lowLeft = buttonRect(5 * ColumnCount);
    const QRectF topRight = buttonRect(ColumnCount - 1);
    QPainterPath board;
    board.moveTo(first.topLeft() + QPointF(-7, -6));
    board.lineTo(topRight.topRight() + QPointF(7, -6));
    board.lineTo(last.bottomRight() + QPointF(7, 6));
    board.lineTo(lowLeft.bottomLeft() + QPointF(-7, 6));
    board.closeSubpath();
    p.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 150), 1));
    p.setBrush(QColor(0x0c, 0x03, 0x05, 230));
    p.drawPath(board);

    for (int i = 0; i < ButtonCount; ++i) {
        const QRectF r = buttonRect(i);
        const bool marked = i == MarkedButtonLow || i == MarkedButtonHigh;
        QRadialGradient cap(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.7);
        const QColor base = i == HomeButton ? HomeColour : CapColour;
        cap.setColorAt(0, base.lighter(118));
        cap.setColorAt(1, base.darker(125));
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
        p.setBrush(cap);
        p.drawEllipse(r);
        if (marked) {
            p.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25));
        }
    }

    // Lit buttons on top, each with its name in a tag above it.
    p.setFont(WindowLook::pixelFont("Arial", 11, true));
    const QFontMetricsF metrics(p.font());
    for (int i = 0; i < ButtonCount; ++i) {
        const qreal g = glow(i);
        if (g <= 0)
            continue;
        const QRectF r = buttonRect(i);
        QColor halo = LitColour;
        halo.setAlphaF(float(0.55 * g));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(r.center(), r.width() * 0.85, r.height() * 0.85);
        QColor lit = LitColour;
        lit.setAlphaF(float(0.35 + 0.65 * g));
        p.setPen(QPen(InkColour, 1));
        p.setBrush(lit);
        p.drawEllipse(r);

        const QString name = NoteNaming::shown(ButtonNames[i]);
        const QSizeF size(metrics.horizontalAdvance(name) + 8, metrics.height() + 2);
        const QRectF tag(QPointF(r.center().x() - size.width() / 2, r.top() - size.height() - 2), size);
        QColor tagColour = TextColour;
        tagColour.setAlphaF(float(0.4 + 0.6 * g));
        p.setPen(QPen(InkColour, 1));
        p.setBrush(tagColour);
        p.drawRoundedRect(tag, 4, 4);
        p.setPen(InkColour);
        p.drawText(tag, Qt::AlignCenter, name);
    }
}
