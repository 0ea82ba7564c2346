#pragma once

class QWidget;

// Puts the mouse pointer on a point of a window's client area, given in
// twips. False where the platform refuses (for example under Wayland);
// callers go on either way.
bool MoveCursorTo(QWidget* window, int xTwips, int yTwips);
