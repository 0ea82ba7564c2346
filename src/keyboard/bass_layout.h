#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <array>

// The 120-button Stradella bass keyboard: six rows of twenty buttons whose
// columns follow the circle of fifths. Button index = row * 20 + column.
namespace BassLayout {

inline constexpr int ButtonCount = 120;
inline constexpr int ColumnCount = 20;
inline constexpr int RowCount = 6;
inline constexpr int HomeButton = 29;   // bass "C": red, the pointer's home
inline constexpr int MarkedButtonLow = 26;  // bass "Eb"
inline constexpr int MarkedButtonHigh = 33; // bass "E"
inline constexpr int DifficultyCount = 4;

// Window design unit: positions and sizes are given in twips, 15 per pixel.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int ButtonWidthTwips = 450;
inline constexpr int ButtonHeightTwips = 480;

enum Row { Counterbass, Bass, Major, Minor, Seventh, Diminished };

} // namespace BassLayout

// Filled once by InitButtons and never changed afterwards.
extern std::array<QString, BassLayout::ButtonCount> ButtonNames;
extern std::array<qint16, BassLayout::ButtonCount> ButtonLevels;

void InitButtons();

namespace BassLayout {

inline int rowOf(int index) { return index / ColumnCount; }
inline int columnOf(int index) { return index % ColumnCount; }

bool isSpecial(int index);
// Being in play: the button's level is within the chosen difficulty (0..3).
bool isInPlay(int index, int difficultyIndex);
int inPlayCount(int difficultyIndex);
// Every button carrying exactly this name (case-sensitive).
QList<int> buttonsNamed(const QString& name);

// Top-left corner and size of a keyboard button on the main window, in twips.
QRect buttonRectTwips(int index);
// The same in logical pixels.
QRect buttonRect(int index);

inline int twipsToPixels(int twips) { return twips / TwipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);

extern const std::array<QString, DifficultyCount> DifficultyTexts;

} // namespace BassLayout
