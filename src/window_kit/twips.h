#pragma once

// The windows were designed in twips (1/1440 inch) at 15 twips per pixel;
// their controls are placed from those design figures.

#include <QPoint>
#include <QRect>
#include <QString>

namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips) { return twips / PerPixel; }
constexpr int fromPixels(int pixels) { return pixels * PerPixel; }
constexpr QPoint fromPixels(QPoint pixels) { return pixels * PerPixel; }
constexpr QRect toPixels(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
constexpr QRect toPixels(const QRect& twips)
{
    return toPixels(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace Twips

// Names a control (its objectName, which tests find it by) and puts it at
// `geometry`, in pixels; the design's twips go through Twips::toPixels.
template <typename W>
W* place(W* widget, const QString& name, const QRect& geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}
