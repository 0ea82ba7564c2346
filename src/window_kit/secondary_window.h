#pragma once

// A window the main window's menu opens. While it is open the main window
// takes no input; however the window goes (Close, the close box, Escape where
// it listens for it, deleted without closing, the main window going away) the
// main window is given back. The window has no Qt parent: a child window would
// be disabled together with the main window. It deletes itself when it closes.

#include <QPointer>
#include <QWidget>

#include <utility>

class SecondaryWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Kind {
        // Above every window on the desktop (the stays-on-top hint) and the
        // main window's transient child besides, for window managers that give
        // the hint no weight; centred on the screen; closes when the main
        // window goes away.
        OnTop,
        // A dialog of the main window: its transient child only, not above
        // other programs; centred over it when it is shown; Escape closes it;
        // deleted when the main window goes away.
        Dialog,
    };

    ~SecondaryWindow() override;

protected:
    // `mainWindow` may be null. The main window is left as it is.
    SecondaryWindow(Kind kind, QWidget* mainWindow);

    // What a menu entry does: disables `mainWindow`, creates a `W` for it
    // (whose constructor takes the main window first, then `args`) and shows
    // it above the main window without waiting.
    template <typename W, typename... Args>
    static W* openFor(QWidget* mainWindow, Args&&... args)
    {
        if (mainWindow)
            mainWindow->setEnabled(false);
        auto* window = new W(mainWindow, std::forward<Args>(args)...);
        window->showAboveMainWindow();
        return window;
    }

    // Disables the main window from the window itself.
    void takeMainWindow();
    void giveBackMainWindow();
    // Moves the window to the middle of its screen's free area.
    void centreOnScreen();
    void showAboveMainWindow();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepAboveMainWindow();

    const Kind m_kind;
    QPointer<QWidget> m_mainWindow;
};
