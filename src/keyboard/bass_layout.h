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

// Button positions and sizes are given in twips, the window design's unit.
inline constexpr int ButtonWidthTwips = 450;
inline constexpr int ButtonHeightTwips = 480;

enum Row { Counterbass, Bass, Major, Minor, Seventh, Diminished };

} // namespace BassLayout

// The name of every button, and the lowest difficulty level (1..4) in which
// it is in play; fixed tables, there from the start.
extern const std::array<QString, BassLayout::ButtonCount> ButtonNames;
extern const std::array<qint16, BassLayout::ButtonCount> ButtonLevels;

namespace BassLayout {

constexpr int rowOf(int index) { return index / ColumnCount; }
constexpr int columnOf(int index) { return index % ColumnCount; }

bool isSpecial(int index);
// Being in play: the button's level is within the chosen difficulty (0..3).
bool isInPlay(int index, int difficultyIndex);
int inPlayCount(int difficultyIndex);
// Every button carrying exactly this name (case-sensitive).
QList<int> buttonsNamed(const QString& name);

// Top-left corner and size of a keyboard button on the main window, in twips.
QRect buttonRectTwips(int index);

// As records and the score server name the difficulties.
extern const std::array<QString, DifficultyCount> DifficultyTexts;
// As the player reads them, in the chosen language.
QString difficultyDisplayText(int difficultyIndex);

} // namespace BassLayout
