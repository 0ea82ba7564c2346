#include "app/menu_dispatcher.h"

#include "app/main_window.h"
#include "drill/game_engine.h"
#include "info/about_window.h"
#include "info/button_chart_window.h"
#include "midi/instrument_window.h"
#include "progress/progress_window.h"
#include "scores_local/topscores_window.h"
#include "scores_online/message_boxes.h"
#include "scores_online/online_scores_window.h"

#include <QUrl>

void openMenuWindow(MenuEntry entry, MainWindow* mainWindow, const AppOptions& options)
{
    const QString dataRoot = mainWindow->engine().dataRoot();
    switch (entry) {
    case MenuEntry::LocalHighScores:
        TopscoresWindow::open(mainWindow, dataRoot);
        break;
    case MenuEntry::OnlineHighScores: {
        static QtMessageBoxes boxes;
        OnlineScoresWindow::open(mainWindow, QUrl(options.serverUrl), mainWindow->engine().playerName(),
                                 dataRoot, boxes);
        break;
    }
    case MenuEntry::ButtonChart:
        ButtonChartWindow::open(mainWindow, mainWindow->engine().buttonMarks());
        break;
    case MenuEntry::About:
        AboutWindow::open(mainWindow, QUrl(options.serverUrl));
        break;
    case MenuEntry::Progress:
        ProgressWindow::open(mainWindow, dataRoot, mainWindow->engine().playerName());
        break;
    case MenuEntry::Instrument:
        if (InstrumentInput* instrument = mainWindow->instrument())
            InstrumentWindow::open(mainWindow, *instrument);
        break;
    }
}
