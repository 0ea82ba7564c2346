#include "app/secondary_windows.h"

#include "app/main_window.h"
#include "drill/game_engine.h"
#include "info/about_window.h"
#include "info/button_chart_window.h"
#include "progress/progress_window.h"
#include "scores_online/message_boxes.h"
#include "scores_online/online_scores_window.h"
#include "scores_local/topscores_window.h"

#include <QUrl>

void openSecondaryWindow(int entry, MainWindow* mainWindow, const AppOptions& options)
{
    switch (entry) {
    case 0:
        TopscoresWindow::open(mainWindow, mainWindow->engine().dataRoot());
        break;
    case 1: {
        static QtMessageBoxes boxes;
        OnlineScoresWindow::open(mainWindow, QUrl(options.serverUrl), mainWindow->engine().playerName(),
                                 mainWindow->engine().dataRoot(), boxes);
        break;
    }
    case 2:
        ButtonChartWindow::open(mainWindow);
        break;
    case 3:
        AboutWindow::open(mainWindow, QUrl(options.serverUrl));
        break;
    case 4:
        ProgressWindow::open(mainWindow, mainWindow->engine().dataRoot());
        break;
    default:
        break;
    }
}
