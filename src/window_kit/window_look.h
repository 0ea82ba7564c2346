#pragma once

// The look the secondary windows share with the main window: burgundy
// lacquer with a soft sheen and a gold edge, light text on it, and the fonts
// asked for by family and size.

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace WindowLook {

// The light text on the lacquer, a quieter one for notes, and the gold of
// edges and lines.
inline constexpr QColor TextColour(0xf4, 0xea, 0xd5);
inline constexpr QColor SoftTextColour(0xd9, 0xc7, 0xa6);
inline constexpr QColor GoldColour(0xd8, 0xb2, 0x5c);

// `family` at `points` points.
QFont designFont(const char* family, qreal points, bool bold);
// `family` at `pixels` pixels (rounded to whole pixels).
QFont pixelFont(const char* family, qreal pixels, bool bold);

// A label's text colour, through its palette.
void setTextColour(QWidget* widget, const QColor& colour);
// The style sheet of a label that shows `colour` on whatever lies behind it.
QString labelStyle(const QColor& colour);

// Gold from light to dark and back, top to bottom.
QLinearGradient goldGradient(qreal top, qreal bottom);
// The lacquer's colours, top to bottom.
QLinearGradient lacquerGradient(qreal top, qreal bottom);
// A panel on the lacquer: a dark, rounded, gold-edged inset.
void paintPanel(QPainter& painter, const QRectF& panel);
// A panel's heading, its text's top-left corner at `at`.
void paintPanelHeading(QPainter& painter, const QPointF& at, const QString& text);
// A window's client area: the lacquer, a soft sheen from the upper left and
// a gold edge with rounded corners. Leaves the painter without a brush.
void paintLacquer(QPainter& painter, const QRectF& client);

} // namespace WindowLook
