#pragma once

// The ranked table of the high-score windows: the headings "Rank", "Score",
// "Player" and "Date" over rows of labels Rank_i, Score_i, Player_i and
// DateStamp_i, on an ivory card with a lacquered heading band and thin lines.

#include <QColor>
#include <QLabel>

class QPainter;
class QWidget;

namespace RankedTable {

inline constexpr QColor InkColour(0x2a, 0x0d, 0x0f);
inline constexpr QColor RankColour(0x6b, 0x1f, 0x24);
inline constexpr QColor PlayerColour(0x40, 0x35, 0xff); // the blue of the player names
inline constexpr QColor CardColour(0xf8, 0xf1, 0xe2);

// A column's left edge and width, in window pixels.
struct Column
{
    int left;
    int width;
};

struct Columns
{
    Column rank;
    Column score;
    Column player;
    Column date;
};

// The card: the heading band from `headTop` down to `rowsTop`, then `rows`
// bands of `pitch` pixels, from `left` to `right`.
struct Grid
{
    int left;
    int right;
    int headTop;
    int rowsTop;
    int pitch;
    int rows;

    constexpr int bottom() const { return rowsTop + rows * pitch; }
};

// A table cell. Its texts come from records and from the score server, so
// they are shown as plain text, never as markup: the cell and its tooltip
// show every "<" as it stands. Set with setCellText, a text too long for its
// column ends in "…" on screen, keeps its whole text as the toolTip() and
// shows it (its first TipLength characters) when the pointer rests on it.
class Cell : public QLabel
{
public:
    // No column is wide enough for more characters than this; a longer text
    // is measured and drawn from its start only.
    static constexpr qsizetype ShownLength = 512;
    // The most of a cut text the tooltip shows, ending in "…".
    static constexpr qsizetype TipLength = 1000;

    Cell(const QString& text, QWidget* parent);
    void setCellText(const QString& text);

    // The tooltip for `text`: markup that shows it exactly as it stands.
    static QString plainTip(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

struct Row
{
    Cell* rank = nullptr;
    Cell* score = nullptr;
    Cell* player = nullptr;
    Cell* date = nullptr;
};

// The headings Label4 "Rank", Label1 "Score", Label2 "Player" and Label3
// "Date" of `window`, `height` pixels high from `top`.
void addHeadings(QWidget* window, const Columns& columns, int top, int height);

// The cells of row `i` of `window`, `height` pixels high from `top`, showing
// rank i + 1, score "0", player "-" and date "-".
Row addRow(QWidget* window, const Columns& columns, int i, int top, int height);

// The card behind the headings and the rows, with a line between each two
// rows and halfway between neighbouring columns.
void paintCard(QPainter& painter, const Grid& grid, const Columns& columns);

} // namespace RankedTable
