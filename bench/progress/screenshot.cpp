// Writes a picture of the Progress window over a generated year of practice.
//
//   progress_screenshot OUT.png [N] [speed]
//
// N records (default 1500, about four games a day); "speed" shows the speed
// map instead of the accuracy map. Run with QT_QPA_PLATFORM=offscreen (or
// under xvfb-run) on a machine without a display.

#include "practice_year.h"

#include "progress/keyboard_heat_map.h"
#include "progress/progress_window.h"
#include "records/pass_phrases.h"

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [number of records] [speed]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1500;
    const bool speed = argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("speed");
    if (count < 0) {
        std::fprintf(stderr, "the number of records cannot be negative\n");
        return 2;
    }

    // As the game itself asks for its fonts.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));

    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    InitKeyIds();
    PracticeYear::Player player(7);
    const PracticeYear::Summary written =
        player.writeYear(root.path(), count, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 200);

    ProgressWindow* window = ProgressWindow::open(nullptr, root.path());
    if (speed)
        window->showSpeed();
    QApplication::processEvents();
    if (!window->grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%d records (%d damaged) -> %s\n", written.records, written.damaged, qPrintable(out));

    // The tooltip of the first button of the weakest name, beside the picture.
    const QList<Progress::NameFigures> weakest = window->weakestNames()->names();
    if (!weakest.isEmpty()) {
        KeyboardHeatMap* map = window->heatMap();
        const QPoint at = map->buttonRect(weakest.first().buttons.first()).center().toPoint();
        QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
        QApplication::sendEvent(map, &help);
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                QString tipOut = out;
                tipOut.replace(QLatin1String(".png"), QLatin1String("-tooltip.png"));
                top->grab().save(tipOut);
                std::printf("tooltip of %s -> %s\n", qPrintable(weakest.first().name), qPrintable(tipOut));
            }
        }
    }
    window->close();
    return 0;
}
