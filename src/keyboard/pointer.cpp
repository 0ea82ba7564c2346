#include "keyboard/pointer.h"

#include "base/rounding.h"
#include "keyboard/bass_layout.h"
#include "window_kit/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

bool MoveCursorTo(QWidget* window, int xTwips, int yTwips)
{
    if (!window || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QPoint client(static_cast<int>(roundHalfEven(double(xTwips) / Twips::PerPixel)),
                        static_cast<int>(roundHalfEven(double(yTwips) / Twips::PerPixel)));
    const QPoint target = window->mapToGlobal(client);
    QCursor::setPos(window->screen(), target);
    return QCursor::pos(window->screen()) == target;
}
