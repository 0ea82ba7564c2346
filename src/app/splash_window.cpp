#include "app/splash_window.h"

#include "keyboard/face_pictures.h"

#include <QLabel>
#include <QScreen>

SplashWindow::SplashWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 200);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(0, 0, 600, 200);
    image->setPixmap(renderSvg(QStringLiteral(":/assets/splash.svg"), QSize(600, 200),
                               devicePixelRatioF()));

    m_label1 = new QLabel(tr("Loading"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(3, 180, 595, 16);
    m_label1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_label1->setFont(font);
    m_label1->setStyleSheet(QStringLiteral("color: #f4ead5; background: transparent;"));

    m_timer1.setSingleShot(true);
    m_timer1.setInterval(2000);
    m_timer2.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    connect(&m_timer2, &QTimer::timeout, this, &SplashWindow::Timer2_Timer);
    m_timer1.start();
    m_timer2.start();

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QString SplashWindow::caption() const
{
    return m_label1->text();
}

void SplashWindow::Timer2_Timer()
{
    m_label1->setText(QLatin1Char('.') + m_label1->text() + QLatin1Char('.'));
}

void SplashWindow::Timer1_Timer()
{
    m_mainWindow->show();
    m_timer1.stop();
    m_timer2.stop();
    close();
}
