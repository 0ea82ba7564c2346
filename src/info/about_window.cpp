#include "info/about_window.h"

#include "keyboard/face_pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

const QString TextStyle = QStringLiteral("color: #f4ead5; background: transparent;");

QFont designFont(const char* family, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(TextStyle);
    return label;
}

void addShadow(QLabel* label, qreal blur)
{
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 220));
    label->setGraphicsEffect(shadow);
}

} // namespace

AboutWindow::AboutWindow(QWidget* mainWindow, const QUrl& website, UrlOpener openUrl)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow), m_website(website),
      m_openUrl(openUrl ? std::move(openUrl) : UrlOpener(&AboutWindow::openInDesktopBrowser))
{
    // No Qt parent: a child window would be disabled together with the main window.
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("About Quintara"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Width, Height);

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(0, 0, Width, Height);
    background->setPixmap(renderSvg(QStringLiteral(":/assets/about_background.svg"), QSize(Width, Height),
                                    devicePixelRatioF()));

    auto* title = makeLabel(this, "Label4", QStringLiteral("Quintara"), QRect(30, 52, Width - 60, 64));
    title->setFont(designFont("Verdana", 32, true));
    title->setAlignment(Qt::AlignCenter);
    addShadow(title, 18);

    auto* caption = makeLabel(this, "Label14", QStringLiteral("Quintara website:"), QRect(30, 168, Width - 60, 22));
    caption->setFont(designFont("Arial", 11, true));
    caption->setAlignment(Qt::AlignCenter);
    addShadow(caption, 10);

    // The link is only as wide as its text, so only the address itself answers.
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("Label15"));
    QFont linkFont = designFont("Arial", 11, false);
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setStyleSheet(QStringLiteral("color: #8fd3ff; background: transparent;"));
    const int widest = Width - 80;
    const QString address = m_website.toDisplayString();
    const QString shown = m_link->fontMetrics().elidedText(address, Qt::ElideMiddle, widest - 8);
    m_link->setText(shown);
    if (shown != address)
        m_link->setToolTip(address);
    const int linkWidth = qMin(widest, m_link->fontMetrics().horizontalAdvance(shown) + 12);
    m_link->setGeometry((Width - linkWidth) / 2, 194, linkWidth, 26);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setFocusPolicy(Qt::StrongFocus);
    m_link->installEventFilter(this);
    addShadow(m_link, 10);

    m_linkFailed = makeLabel(this, "LblLinkFailed", QStringLiteral("No web browser could be opened for this address."),
                             QRect(30, 222, Width - 60, 20));
    m_linkFailed->setFont(designFont("Arial", 9, true));
    m_linkFailed->setAlignment(Qt::AlignCenter);
    m_linkFailed->setStyleSheet(QStringLiteral("color: #ffb4a2; background: transparent;"));
    addShadow(m_linkFailed, 8);
    m_linkFailed->hide();

    auto* version = makeLabel(this, "Label18",
                              QStringLiteral("Version: ") + QCoreApplication::applicationVersion(),
                              QRect(36, 340, 300, 24));
    version->setFont(designFont("Arial", 8.25, true));
    version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(designFont("Arial", 9.75, true));
    m_close->setGeometry(Width - 36 - 90, 336, 90, 30);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &AboutWindow::Command1_Click);

    if (mainWindow) {
        mainWindow->setEnabled(false);
        // The main window ends the program; an about window left open goes with it.
        connect(mainWindow, &QObject::destroyed, this, &QObject::deleteLater);
    }
}

AboutWindow::~AboutWindow()
{
    giveBackMainWindow(); // also when the window goes without a close event
}

AboutWindow* AboutWindow::open(QWidget* mainWindow, const QUrl& website, UrlOpener openUrl)
{
    auto* window = new AboutWindow(mainWindow, website, std::move(openUrl));
    if (mainWindow && mainWindow->isVisible()) {
        window->move(mainWindow->frameGeometry().center() - window->rect().center());
        // Kept above the main window by the window manager, not above every
        // program on the desktop (the browser the link opens comes to the front).
        window->winId();
        if (QWindow* own = window->windowHandle(); own && mainWindow->windowHandle())
            own->setTransientParent(mainWindow->windowHandle());
    } else if (const QScreen* screen = window->screen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->show();
    window->activateWindow();
    return window;
}

bool AboutWindow::openInDesktopBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void AboutWindow::Label15_Click()
{
    const bool opened = m_website.isValid() && !m_website.isEmpty() && m_openUrl(m_website);
    m_linkFailed->setVisible(!opened);
}

void AboutWindow::Command1_Click()
{
    close();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    giveBackMainWindow();
    event->accept();
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_link) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_link->rect().contains(mouse->position().toPoint())) {
                Label15_Click();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Label15_Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::giveBackMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}
