// Time from a click on a keyboard button to the pressed faces being painted,
// over many clicks. Prints median and 99th percentile; run with
// QT_QPA_PLATFORM=offscreen: bench_click_latency [clicks]
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes when the button has painted its pressed face.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int clicks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;

    MonotonicAnswerClock clock;
    SeededRandomSource random(7);
    SystemWallClock wallClock;
    QTemporaryDir dataRoot;
    GameEngine engine(clock, random, wallClock);
    AppOptions options;
    options.dataRoot = dataRoot.path();
    MainWindow window(engine, options);
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> micros;
    micros.reserve(clicks);
    QElapsedTimer timer;
    for (int n = 0; n < clicks; ++n) {
        const int index = n % 120;
        auto* button = window.findChild<KeyboardButton*>(QStringLiteral("Button_%1").arg(index));
        engine.releasePressedButtons(); // all at rest
        QCoreApplication::processEvents();
        PaintWatch watch;
        button->installEventFilter(&watch);
        const QPointF at(15, 16);
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        timer.start();
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        button->removeEventFilter(&watch);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
    std::printf("click to pressed face painted, %d clicks on '%s': median %.3f ms, 99th %.3f ms, max %.3f ms\n",
                clicks, qPrintable(QGuiApplication::platformName()), at(0.5) / 1000, at(0.99) / 1000,
                micros.back() / 1000);
    return 0;
}
