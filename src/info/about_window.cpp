#include "info/about_window.h"

#include "keyboard/face_pictures.h"
#include "window_kit/window_look.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using WindowLook::designFont;
using WindowLook::labelStyle;

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(labelStyle(WindowLook::TextColour));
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
    : SecondaryWindow(Kind::Dialog, mainWindow), m_website(website),
      m_openUrl(openUrl ? std::move(openUrl) : UrlOpener(&AboutWindow::openInDesktopBrowser))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("About Quintara"));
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

    auto* caption = makeLabel(this, "Label14", tr("Quintara website:"), QRect(30, 168, Width - 60, 22));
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
    m_link->setStyleSheet(labelStyle(QColor(0x8f, 0xd3, 0xff)));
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

    m_linkFailed = makeLabel(this, "LblLinkFailed", tr("No web browser could be opened for this address."),
                             QRect(30, 222, Width - 60, 20));
    m_linkFailed->setFont(designFont("Arial", 9, true));
    m_linkFailed->setAlignment(Qt::AlignCenter);
    m_linkFailed->setStyleSheet(labelStyle(QColor(0xff, 0xb4, 0xa2)));
    addShadow(m_linkFailed, 8);
    m_linkFailed->hide();

    auto* version = makeLabel(this, "Label18",
                              tr("Version: %1").arg(QCoreApplication::applicationVersion()),
                              QRect(36, 340, 300, 24));
    version->setFont(designFont("Arial", 8.25, true));
    version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(designFont("Arial", 9.75, true));
    m_close->setGeometry(Width - 36 - 90, 336, 90, 30);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &AboutWindow::Command1_Click);

    takeMainWindow();
}

AboutWindow* AboutWindow::open(QWidget* mainWindow, const QUrl& website, UrlOpener openUrl)
{
    // Above the main window only: the browser the link opens comes to the front.
    return openFor<AboutWindow>(mainWindow, website, std::move(openUrl));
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
    return SecondaryWindow::eventFilter(watched, event);
}
