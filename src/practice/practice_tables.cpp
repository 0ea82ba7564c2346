/*
 * Builds the practice drills' questions from fixed tables. Each pattern or progression is a row of
 * column offsets and chord rows, and buttonAt turns a row and a column into a button number. Keys
 * are bass-row columns that nextKeyColumn walks around a circle of twelve. The ids and key names
 * listed here are also the only values the practice log accepts when it reads a result back, so
 * renaming a row's id or changing the key order changes what the log accepts.
 */
#include "practice/practice_tables.h"

#include <QCoreApplication>

using namespace BassLayout;

namespace Practice {

namespace {

// What a pattern beat plays, relative to the root's column.
enum class Part { Bass, Chord, CounterbassOrFifth };

struct PatternRow {
    const char* id;
    const char* title;
    QList<Part> beats;
};

// The rows are in Pattern enum order, because every lookup indexes them with int(pattern).
const std::array<PatternRow, PatternCount>& patternRows()
{
    static const std::array<PatternRow, PatternCount> rows = {{
        {"oom-pah", QT_TRANSLATE_NOOP("Practice", "2/4 oom-pah"), {Part::Bass, Part::Chord}},
        {"waltz", QT_TRANSLATE_NOOP("Practice", "3/4 waltz"), {Part::Bass, Part::Chord, Part::Chord}},
        {"alternating bass", QT_TRANSLATE_NOOP("Practice", "alternating bass"),
         {Part::Bass, Part::Chord, Part::CounterbassOrFifth, Part::Chord}},
    }};
    return rows;
}

// A change: its numeral, its column counted from the key's tonic (toward the
// sharps), and the chord row.
struct ChangeRow {
    const char* numeral;
    int columnOffset;
    Row row;
};

struct ProgressionRow {
    const char* id;
    const char* title;
    QList<ChangeRow> changes;
};

// The relative minor's tonic stands three columns right of the major's, its
// iv two and its V7 four.
const std::array<ProgressionRow, ProgressionCount>& progressionRows()
{
    // Each progression has four changes. Example in C (column 9): the minor progression plays i on
    // column 12, iv on 11 and V7 on 13. For F# (15), V7 lands on column 19.
    static const std::array<ProgressionRow, ProgressionCount> rows = {{
        {"I-IV-V7-I", QT_TRANSLATE_NOOP("Practice", "I\u2013IV\u2013V7\u2013I"),
         {{"I", 0, Major}, {"IV", -1, Major}, {"V7", 1, Seventh}, {"I", 0, Major}}},
        {"I-vi-ii-V7", QT_TRANSLATE_NOOP("Practice", "I\u2013vi\u2013ii\u2013V7"),
         {{"I", 0, Major}, {"vi", 3, Minor}, {"ii", 2, Minor}, {"V7", 1, Seventh}}},
        {"i-iv-V7-i", QT_TRANSLATE_NOOP("Practice", "i\u2013iv\u2013V7\u2013i"),
         {{"i", 3, Minor}, {"iv", 2, Minor}, {"V7", 4, Seventh}, {"i", 3, Minor}}},
    }};
    return rows;
}

} // namespace

int nextKeyColumn(int column, Direction direction)
{
    // Adding KeyCount keeps the left side non-negative for in-range columns, so % cannot go
    // negative. For Db (4) toward the flats: (4-4-1+12)%12 = 11, giving 15 (F#). For F# (15)
    // toward the sharps: 24%12 = 0, giving 4.
    const int offset = (column - FirstKeyColumn + int(direction) + KeyCount) % KeyCount;
    return FirstKeyColumn + offset;
}

QString keyName(int column)
{
    return ButtonNames[buttonAt(Bass, column)];
}

int relativeMinorColumn(int column)
{
    return column + 3;
}

int beatsPerBar(Pattern pattern)
{
    return int(patternRows()[int(pattern)].beats.size());
}

QList<PatternBeat> patternBeats(Pattern pattern, int rootColumn)
{
    QList<PatternBeat> beats;
    for (Part part : patternRows()[int(pattern)].beats) {
        switch (part) {
        case Part::Bass:
            beats.append({{buttonAt(Bass, rootColumn)}, BassFinger});
            break;
        case Part::Chord:
            beats.append({{buttonAt(Major, rootColumn)}, ChordFinger});
            break;
        // Both buttons are listed, and either one counts as right on this beat.
        case Part::CounterbassOrFifth:
            // The counterbass of the root's own column (its major third), or
            // the bass one column right (its fifth).
            beats.append({{buttonAt(Counterbass, rootColumn), buttonAt(Bass, rootColumn + 1)}, AlternateFinger});
            break;
        }
    }
    return beats;
}

QString patternId(Pattern pattern)
{
    return QString::fromLatin1(patternRows()[int(pattern)].id);
}

QString patternTitle(Pattern pattern)
{
    return QCoreApplication::translate("Practice", patternRows()[int(pattern)].title);
}

Pattern patternFromIndex(int position)
{
    // Out-of-range positions are clamped to the first or last pattern.
    return AllPatterns[qBound(0, position, PatternCount - 1)];
}

QList<Change> progressionChanges(Progression progression, int keyColumn)
{
    QList<Change> changes;
    for (const ChangeRow& row : progressionRows()[int(progression)].changes) {
        const int column = keyColumn + row.columnOffset;
        changes.append({QString::fromLatin1(row.numeral), buttonAt(Bass, column), buttonAt(row.row, column)});
    }
    return changes;
}

bool isMinor(Progression progression)
{
    // Only this progression is played in the relative minor.
    return progression == Progression::MinorOneFourFiveOne;
}

QString progressionKey(Progression progression, int keyColumn)
{
    // The minor-row button's name is used, so the stored key reads like "Gm" rather than the
    // tonic's bass name.
    if (isMinor(progression))
        return ButtonNames[buttonAt(Minor, relativeMinorColumn(keyColumn))];
    return keyName(keyColumn);
}

QString progressionId(Progression progression)
{
    return QString::fromLatin1(progressionRows()[int(progression)].id);
}

QString progressionTitle(Progression progression)
{
    return QCoreApplication::translate("Practice", progressionRows()[int(progression)].title);
}

Progression progressionFromIndex(int position)
{
    // The cast relies on the Progression enumerators being numbered in table order, 0 to
    // ProgressionCount-1.
    return Progression(qBound(0, position, ProgressionCount - 1));
}

QStringList patternIds()
{
    QStringList ids;
    for (const PatternRow& row : patternRows())
        ids.append(QString::fromLatin1(row.id));
    return ids;
}

QStringList progressionIds()
{
    QStringList ids;
    for (const ProgressionRow& row : progressionRows())
        ids.append(QString::fromLatin1(row.id));
    return ids;
}

QStringList keyNamesInOrder()
{
    // Twelve steps toward the flats starting from C come back to C, so each list has twelve names.
    // The result has 24 entries: all major keys, then their relative minors in the same order.
    QStringList major, minor;
    int column = HomeKeyColumn;
    for (int k = 0; k < KeyCount; ++k) {
        major.append(keyName(column));
        minor.append(progressionKey(Progression::MinorOneFourFiveOne, column));
        column = nextKeyColumn(column, Direction::TowardFlats);
    }
    return major + minor;
}

} // namespace Practice
