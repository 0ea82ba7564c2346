#include "app/secondary_windows.h"

#include "app/main_window.h"
#include "drill/game_engine.h"
#include "scores_local/topscores_window.h"

void openSecondaryWindow(int entry, MainWindow* mainWindow, const AppOptions& options)
{
    switch (entry) {
    case 0:
        TopscoresWindow::open(mainWindow, mainWindow->engine().dataRoot());
        break;
    default:
        break;
    }
    Q_UNUSED(options);
}
