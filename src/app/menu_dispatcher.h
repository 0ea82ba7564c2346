#pragma once

#include "app/app_options.h"
#include "app/menu_strip.h"

class MainWindow;

// Opens the window of a menu-strip entry; each window keeps the main window
// disabled while it is open and enables it again when it closes.
void openMenuWindow(MenuEntry entry, MainWindow* mainWindow, const AppOptions& options);
