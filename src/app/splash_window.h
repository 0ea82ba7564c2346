#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The start-up picture: "Loading" grows a dot on each side every 100 ms;
// after two seconds the main window appears and the splash goes away.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* mainWindow);

    QString caption() const;
    const QTimer& endTimer() const { return m_timer1; }
    const QTimer& dotTimer() const { return m_timer2; }

    void Timer1_Timer();  // end of the splash
    void Timer2_Timer();  // one more dot on each side

private:
    QWidget* m_mainWindow;
    QLabel* m_label1;
    QTimer m_timer1;
    QTimer m_timer2;
};
