#include "keyboard/bass_layout.h"

#include <QCoreApplication>

namespace {

using namespace BassLayout;

// Roots use flats on the left half and sharps on the right half of the keyboard.
constexpr std::array<const char*, ColumnCount> CounterbassNotes = {
    "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E",
    "B", "F#", "C#", "G#", "D#", "A#", "F", "C", "G", "D"};
constexpr std::array<const char*, ColumnCount> BassNotes = {
    "A", "E", "B", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
    "G", "D", "A", "E", "B", "F#", "C#", "G#", "D#", "A#"};
// Chord rows: major, minor, seventh, diminished, written after the bass root.
constexpr std::array<const char*, 4> ChordSuffixes = {"M", "m", "7", "Dim"};

// The central eight columns are level 1; each level adds two columns a side.
constexpr qint16 levelOfColumn(int column)
{
    const int fromCentre = column < 10 ? 9 - column : column - 10; // 0..9
    if (fromCentre <= 3)
        return 1;
    return static_cast<qint16>(2 + (fromCentre - 4) / 2);
}

// Left edge of column 0 for each row; rows shift right, so columns run diagonally.
constexpr std::array<int, RowCount> FirstColumnLeft = {630, 945, 1305, 1620, 1935, 2250};
constexpr int FirstRowTop = 6840;
constexpr int ColumnPitch = 630;
constexpr int RowPitch = 585;

} // namespace

namespace {

std::array<QString, ButtonCount> buildNames()
{
    std::array<QString, ButtonCount> names;
    for (int index = 0; index < ButtonCount; ++index) {
        const int row = rowOf(index);
        const int column = columnOf(index);
        if (row == Counterbass)
            names[index] = QString::fromLatin1(CounterbassNotes[column]);
        else if (row == Bass)
            names[index] = QString::fromLatin1(BassNotes[column]);
        else
            names[index] = QString::fromLatin1(BassNotes[column])
                           + QString::fromLatin1(ChordSuffixes[row - Major]);
    }
    return names;
}

constexpr std::array<qint16, ButtonCount> buildLevels()
{
    std::array<qint16, ButtonCount> levels{};
    for (int index = 0; index < ButtonCount; ++index)
        levels[index] = levelOfColumn(columnOf(index));
    return levels;
}

} // namespace

// Both tables exist from the moment the program is loaded: the levels are
// worked out by the compiler, the names before main() runs.
const std::array<QString, BassLayout::ButtonCount> ButtonNames = buildNames();
constinit const std::array<qint16, BassLayout::ButtonCount> ButtonLevels = buildLevels();

namespace BassLayout {

const std::array<QString, DifficultyCount> DifficultyTexts = {
    QStringLiteral("Hardest (120)"), QStringLiteral("Hard (96)"),
    QStringLiteral("Starter (72)"), QStringLiteral("Easy (48)")};

QString difficultyDisplayText(int difficultyIndex)
{
    static constexpr const char* Texts[DifficultyCount] = {
        QT_TRANSLATE_NOOP("BassLayout", "Hardest (120)"), QT_TRANSLATE_NOOP("BassLayout", "Hard (96)"),
        QT_TRANSLATE_NOOP("BassLayout", "Starter (72)"), QT_TRANSLATE_NOOP("BassLayout", "Easy (48)")};
    if (difficultyIndex < 0 || difficultyIndex >= DifficultyCount)
        return {};
    return QCoreApplication::translate("BassLayout", Texts[difficultyIndex]);
}

bool isSpecial(int index)
{
    return index == HomeButton || index == MarkedButtonLow || index == MarkedButtonHigh;
}

bool isInPlay(int index, int difficultyIndex)
{
    return ButtonLevels[index] <= 4 - difficultyIndex;
}

int inPlayCount(int difficultyIndex)
{
    int count = 0;
    for (int i = 0; i < ButtonCount; ++i)
        count += isInPlay(i, difficultyIndex) ? 1 : 0;
    return count;
}

QList<int> buttonsNamed(const QString& name)
{
    QList<int> found;
    for (int i = 0; i < ButtonCount; ++i) {
        if (ButtonNames[i] == name)
            found.append(i);
    }
    return found;
}

QRect buttonRectTwips(int index)
{
    const int row = rowOf(index);
    return {FirstColumnLeft[row] + ColumnPitch * columnOf(index), FirstRowTop + RowPitch * row,
            ButtonWidthTwips, ButtonHeightTwips};
}

} // namespace BassLayout
