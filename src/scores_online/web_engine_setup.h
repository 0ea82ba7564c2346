#pragma once

// Chromium refuses to start its sandbox as root. Called before the
// QApplication is made: when the program runs as root and
// QTWEBENGINE_CHROMIUM_FLAGS is not set, sets it to "--no-sandbox" so that
// the upload's hidden browser can start.
void AllowWebEngineAsRoot();
