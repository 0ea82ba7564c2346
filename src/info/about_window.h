#pragma once

#include "window_kit/secondary_window.h"

#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

// The about window: title, version and the website link. The link is the
// score server's home page, where the online tables can be seen in a browser.
// It disables the main window when it is created and gives it back when it
// closes in any way (Close, the window's close box, Escape).
class AboutWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 500;
    static constexpr int Height = 400;

    // Opens an address in the user's browser; true when it was handed over.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // An empty `openUrl` uses the desktop's default browser.
    AboutWindow(QWidget* mainWindow, const QUrl& website, UrlOpener openUrl = {});

    // What the menu's "About" entry does: disables the main window, then shows
    // a new about window above it without waiting. An about window created
    // directly disables the main window itself.
    static AboutWindow* open(QWidget* mainWindow, const QUrl& website, UrlOpener openUrl = {});

    static bool openInDesktopBrowser(const QUrl& url);

    QUrl website() const { return m_website; }
    // The link: opens the website; the about window stays open.
    void Label15_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl m_website;
    UrlOpener m_openUrl;
    QLabel* m_link = nullptr;
    QLabel* m_linkFailed = nullptr;
    QPushButton* m_close = nullptr;
};
