#include "app/secondary_windows.h"

#include "app/main_window.h"
#include "drill/game_engine.h"
#include "info/about_window.h"
#include "info/button_chart_window.h"
#include "scores_local/topscores_window.h"

#include <QUrl>

void openSecondaryWindow(int entry, MainWindow* mainWindow, const AppOptions& options)
{
    switch (entry) {
    case 0:
        TopscoresWindow::open(mainWindow, mainWindow->engine().dataRoot());
        break;
    case 2:
        ButtonChartWindow::open(mainWindow);
        break;
    case 3:
        AboutWindow::open(mainWindow, QUrl(options.serverUrl));
        break;
    default:
        break;
    }
}
