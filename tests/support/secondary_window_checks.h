#pragma once

// For the tests of the windows the main window's menu opens: a stand-in for
// the main window, the ways a player closes such a window, and running the
// deletes that closing queues.

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace SecondaryWindowChecks {

// How a window goes: its Close button, the title bar's close box (the window
// system asks the window to close), Escape, or deleted without being closed.
enum class Way { CloseButton, CloseBox, Escape, Deleted };

// The data-table tag of a way.
inline const char* wayName(Way way)
{
    switch (way) {
    case Way::CloseButton:
        return "Close button";
    case Way::CloseBox:
        return "close box";
    case Way::Escape:
        return "Escape";
    case Way::Deleted:
        break;
    }
    return "deleted without closing";
}

// A top-level window named like the main window, shown; wait for it to be
// exposed before opening a window over it.
inline std::unique_ptr<QWidget> showMainWindowStandIn()
{
    auto main = std::make_unique<QWidget>();
    main->setObjectName(QStringLiteral("Form1"));
    main->resize(640, 480);
    main->show();
    return main;
}

inline void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes `window` in `way`; its Close button is the QPushButton named
// `closeButton`. False when that button or the native window to close is missing.
[[nodiscard]] inline bool closeWindow(QWidget* window, Way way, const QString& closeButton)
{
    switch (way) {
    case Way::CloseButton: {
        auto* close = window->findChild<QPushButton*>(closeButton);
        if (!close)
            return false;
        QTest::mouseClick(close, Qt::LeftButton);
        return true;
    }
    case Way::CloseBox:
        if (!window->windowHandle())
            return false;
        window->windowHandle()->close();
        return true;
    case Way::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        return true;
    case Way::Deleted:
        delete window;
        return true;
    }
    return false;
}

} // namespace SecondaryWindowChecks
