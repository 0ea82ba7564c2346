#include "window_kit/secondary_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace {

Qt::WindowFlags flagsOf(SecondaryWindow::Kind kind)
{
    const Qt::WindowFlags frame = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (kind == SecondaryWindow::Kind::OnTop)
        return Qt::Window | Qt::CustomizeWindowHint | frame | Qt::WindowStaysOnTopHint;
    return Qt::Dialog | frame;
}

} // namespace

SecondaryWindow::SecondaryWindow(Kind kind, QWidget* mainWindow)
    : QWidget(nullptr, flagsOf(kind)), m_kind(kind), m_mainWindow(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (!mainWindow)
        return;
    // The main window ends the program; a window left open goes with it.
    if (kind == Kind::OnTop)
        connect(mainWindow, &QObject::destroyed, this, &QWidget::close);
    else
        connect(mainWindow, &QObject::destroyed, this, &QObject::deleteLater);
}

SecondaryWindow::~SecondaryWindow()
{
    giveBackMainWindow(); // also when the window goes without a close event
}

void SecondaryWindow::takeMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
}

void SecondaryWindow::giveBackMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void SecondaryWindow::centreOnScreen()
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void SecondaryWindow::keepAboveMainWindow()
{
    winId();
    if (m_mainWindow && m_mainWindow->window()->windowHandle())
        windowHandle()->setTransientParent(m_mainWindow->window()->windowHandle());
}

void SecondaryWindow::showAboveMainWindow()
{
    if (m_kind == Kind::OnTop) {
        keepAboveMainWindow();
    } else if (m_mainWindow && m_mainWindow->isVisible()) {
        move(m_mainWindow->frameGeometry().center() - rect().center());
        keepAboveMainWindow();
    } else {
        centreOnScreen();
    }
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::closeEvent(QCloseEvent* event)
{
    // Nothing cancels the closing.
    giveBackMainWindow();
    event->accept();
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_kind == Kind::Dialog && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
