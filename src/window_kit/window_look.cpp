#include "window_kit/window_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRadialGradient>
#include <QWidget>

#include <cmath>

namespace WindowLook {

QFont designFont(const char* family, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont pixelFont(const char* family, qreal pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(int(std::lround(pixels)));
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QString labelStyle(const QColor& colour)
{
    return QStringLiteral("color: %1; background: transparent;").arg(colour.name());
}

QLinearGradient goldGradient(qreal top, qreal bottom)
{
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, QColor(0xf7, 0xe3, 0xa1));
    gold.setColorAt(0.35, GoldColour);
    gold.setColorAt(0.65, QColor(0xa9, 0x7d, 0x2c));
    gold.setColorAt(1.0, QColor(0xe8, 0xc9, 0x79));
    return gold;
}

QLinearGradient lacquerGradient(qreal top, qreal bottom)
{
    QLinearGradient lacquer(0, top, 0, bottom);
    lacquer.setColorAt(0.0, QColor(0x2e, 0x0a, 0x13));
    lacquer.setColorAt(0.45, QColor(0x3e, 0x0f, 0x1b));
    lacquer.setColorAt(1.0, QColor(0x1c, 0x06, 0x0c));
    return lacquer;
}

void paintLacquer(QPainter& p, const QRectF& client)
{
    p.fillRect(client, lacquerGradient(client.top(), client.bottom()));
    QRadialGradient sheen(client.left() + client.width() * 0.3, client.top() + client.height() * 0.05,
                          client.width() * 0.7);
    sheen.setColorAt(0.0, QColor(0xff, 0x9a, 0xa8, 26));
    sheen.setColorAt(0.5, QColor(0xff, 0x9a, 0xa8, 8));
    sheen.setColorAt(1.0, QColor(0xff, 0x9a, 0xa8, 0));
    p.fillRect(client, sheen);
    p.setPen(QPen(QBrush(goldGradient(client.top(), client.bottom())), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(client.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
}

void paintPanel(QPainter& painter, const QRectF& panel)
{
    QPainterPath path;
    path.addRoundedRect(panel, 7, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x03, 0x07, 150));
    painter.drawPath(path);
    painter.setPen(QPen(QBrush(goldGradient(panel.top(), panel.bottom())), 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void paintPanelHeading(QPainter& painter, const QPointF& at, const QString& text)
{
    painter.setFont(pixelFont("Verdana", 15, true));
    painter.setPen(TextColour);
    painter.drawText(QRectF(at.x(), at.y(), 400, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace WindowLook
