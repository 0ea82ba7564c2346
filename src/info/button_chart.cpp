#include "info/button_chart.h"
#include <QCoreApplication>

#include "keyboard/note_naming.h"

#include "keyboard/bass_layout.h"
#include "sound/voicing.h"

using namespace BassLayout;

namespace {

// Picture geometry, in chart pixels. Columns keep the main window's diagonal
// (each row starts further right); rows are spaced a little wider, and wider
// still around the bass row, so the arrows have room between them.
constexpr qreal ColumnPitch = 39.0;                 // one column, 630 twips
constexpr qreal PixelsPerTwip = ColumnPitch / 630.0;
constexpr qreal KeyboardLeft = 116.0;               // the left edge of button 0
constexpr qreal FirstRowTop = 76.0;
constexpr qreal RowPitch = 46.0;
constexpr qreal ArrowRoom = 10.0;                   // extra above and below the bass row

qreal rowTop(int row)
{
    return FirstRowTop + row * RowPitch + (row >= 1 ? ArrowRoom : 0) + (row >= 2 ? ArrowRoom : 0);
}

// Chord suffixes as written after the root in the names, and the word shown
// on the chord buttons of the chart.
QString chordKindWord(const QString& suffix)
{
    if (suffix == QLatin1String("M"))
        return QCoreApplication::translate("ButtonChart", "maj");
    if (suffix == QLatin1String("m"))
        return QCoreApplication::translate("ButtonChart", "min");
    if (suffix == QLatin1String("7"))
        return QCoreApplication::translate("ButtonChart", "7th");
    if (suffix == QLatin1String("Dim"))
        return QCoreApplication::translate("ButtonChart", "dim");
    return suffix;
}

QString chordRowWord(const QString& suffix)
{
    if (suffix == QLatin1String("M"))
        return QCoreApplication::translate("ButtonChart", "Major");
    if (suffix == QLatin1String("m"))
        return QCoreApplication::translate("ButtonChart", "Minor");
    if (suffix == QLatin1String("7"))
        return QCoreApplication::translate("ButtonChart", "Seventh");
    if (suffix == QLatin1String("Dim"))
        return QCoreApplication::translate("ButtonChart", "Diminished");
    return suffix;
}

QString chordSuffixOf(int index)
{
    const QString& name = ButtonNames[index];
    return name.mid(ButtonChart::rootOf(name).size());
}

QString arrowText(int from, int to)
{
    return QStringLiteral("%1 \u2192 %2").arg(NoteNaming::shown(ButtonNames[from]), NoteNaming::shown(ButtonNames[to]));
}

} // namespace

ButtonChart::ButtonChart(ButtonMarks marks) : m_marks(marks)
{
    buildKeys();
    buildSteps();
}

const std::array<QStringList, ButtonChart::NoteCount>& ButtonChart::twelveNotes()
{
    static const std::array<QStringList, NoteCount> notes = {
        QStringList{QStringLiteral("C")},
        QStringList{QStringLiteral("C#"), QStringLiteral("Db")},
        QStringList{QStringLiteral("D")},
        QStringList{QStringLiteral("D#"), QStringLiteral("Eb")},
        QStringList{QStringLiteral("E")},
        QStringList{QStringLiteral("F")},
        QStringList{QStringLiteral("F#"), QStringLiteral("Gb")},
        QStringList{QStringLiteral("G")},
        QStringList{QStringLiteral("G#"), QStringLiteral("Ab")},
        QStringList{QStringLiteral("A")},
        QStringList{QStringLiteral("A#"), QStringLiteral("Bb")},
        QStringList{QStringLiteral("B")},
    };
    return notes;
}

QString ButtonChart::rootOf(const QString& buttonName)
{
    // A root is a letter, maybe followed by a sharp or a flat; no chord suffix
    // starts with either, so the longer note name is the root.
    for (int length : {2, 1}) {
        const QStringView root = QStringView(buttonName).left(length);
        if (root.size() == length && Voicing::pitchClassOf(root) >= 0)
            return root.toString();
    }
    return {};
}

int ButtonChart::noteNumber(const QString& buttonName)
{
    // Only names the keyboard uses are numbered; the number is the root's.
    if (Voicing::notesOfName(buttonName).isEmpty())
        return 0;
    return Voicing::rootPitchClassOf(buttonName) + 1;
}

int ButtonChart::semitonesUp(int fromIndex, int toIndex)
{
    const int from = noteNumber(ButtonNames[fromIndex]);
    const int to = noteNumber(ButtonNames[toIndex]);
    return ((to - from) % NoteCount + NoteCount) % NoteCount;
}

QPointF ButtonChart::centreOf(int index) const
{
    const QRect twips = buttonRectTwips(index);
    const qreal x = KeyboardLeft + (twips.center().x() - buttonRectTwips(0).left()) * PixelsPerTwip;
    const qreal y = rowTop(rowOf(index)) + FaceSize.height() / 2;
    return {x, y};
}

void ButtonChart::buildKeys()
{
    m_keys.clear();
    for (int i = 0; i < ButtonCount; ++i) {
        Key key;
        key.index = i;
        const QPointF centre = centreOf(i);
        key.rect = QRectF(centre - QPointF(FaceSize.width() / 2, FaceSize.height() / 2), FaceSize);
        key.label = rowOf(i) <= Bass ? NoteNaming::shown(ButtonNames[i]) : chordKindWord(chordSuffixOf(i));
        key.face = restingFace(i, true, m_marks);
        m_keys.append(key);
    }
    m_rowNames = {QCoreApplication::translate("ButtonChart", "Counterbass"), QCoreApplication::translate("ButtonChart", "Bass")};
    for (int row = Major; row < RowCount; ++row) {
        const QString suffix = chordSuffixOf(row * ColumnCount);
        // The suffix as the naming writes it after a root.
        const QString shownSuffix = NoteNaming::shown(QStringLiteral("C") + suffix).mid(NoteNaming::shown(QStringLiteral("C")).size());
        m_rowNames.append(QStringLiteral("%1 (%2)").arg(chordRowWord(suffix), shownSuffix));
    }
}

void ButtonChart::buildSteps()
{
    m_steps.clear();
    auto index = [](int row, int column) { return row * ColumnCount + column; };
    auto add = [this](int from, int to, Colour colour, int bend) {
        Step step;
        step.from = from;
        step.to = to;
        step.colour = colour;
        step.bend = bend;
        step.semitones = semitonesUp(from, to);
        step.badge = QStringLiteral("+%1").arg(step.semitones);
        m_steps.append(step);
        return m_steps.size() - 1;
    };

    // The column of the home button: the bass note and its four chords.
    const int homeColumn = columnOf(HomeButton);
    m_chords.buttons.clear();
    for (int row = Bass; row < RowCount; ++row)
        m_chords.buttons.append(index(row, homeColumn));
    m_chords.colour = Colour::Chord;
    m_chords.note = tr("Each column slants down to the right and holds the chords built on its bass note: "
                       "beneath bass %1 lie %2, %3, %4 and %5.")
                        .arg(NoteNaming::shown(ButtonNames[m_chords.buttons[0]]), NoteNaming::shown(ButtonNames[m_chords.buttons[1]]),
                             NoteNaming::shown(ButtonNames[m_chords.buttons[2]]), NoteNaming::shown(ButtonNames[m_chords.buttons[3]]),
                             NoteNaming::shown(ButtonNames[m_chords.buttons[4]]));

    // Along the bass row, from A, three steps right of the home button, so
    // that the bows and their tags keep clear of the home column's arrows.
    const int fifthsFrom = index(Bass, homeColumn + 3);
    const int right = add(fifthsFrom, fifthsFrom + 1, Colour::Fifth, +1);
    const int left = add(fifthsFrom, fifthsFrom - 1, Colour::Fifth, -1);
    m_steps[right].note = tr("Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); "
                             "one button left is a fourth up (%3, %4).")
                              .arg(m_steps[right].badge, arrowText(fifthsFrom, fifthsFrom + 1),
                                   m_steps[left].badge, arrowText(fifthsFrom, fifthsFrom - 1));
    m_steps[left].note = m_steps[right].note;

    const int whole = add(index(Bass, 4), index(Bass, 6), Colour::WholeTone, -1);
    m_steps[whole].note = tr("Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.")
                              .arg(m_steps[whole].badge, arrowText(m_steps[whole].from, m_steps[whole].to));

    // The examples across the rows come from the home column, where every
    // spelling is plain: counterbass E over bass C, and E to F.
    const int counterbassOfHome = index(Counterbass, homeColumn);
    const int semitone = add(counterbassOfHome, index(Bass, homeColumn - 1), Colour::Semitone, -1);
    m_steps[semitone].note = tr("From a counterbass button, the bass button down and to the left is a "
                                "semitone up (%1, counterbass %2 \u2192 bass %3).")
                                 .arg(m_steps[semitone].badge, NoteNaming::shown(ButtonNames[m_steps[semitone].from]),
                                      NoteNaming::shown(ButtonNames[m_steps[semitone].to]));
    const int third = add(HomeButton, counterbassOfHome, Colour::Third, -1);
    m_steps[third].note = tr("From a bass button, the counterbass button up and to the left is a major third "
                             "up (%1, bass %2 \u2192 counterbass %3).")
                              .arg(m_steps[third].badge, NoteNaming::shown(ButtonNames[HomeButton]), NoteNaming::shown(ButtonNames[counterbassOfHome]));
}

QString ButtonChart::title() const
{
    return QCoreApplication::translate("ButtonChart", "The Stradella bass keyboard");
}

QString ButtonChart::subtitle() const
{
    return tr("On the instrument the picture's right is up, toward the chin, "
              "and the top row is the one nearest the bellows.");
}

QString ButtonChart::homeLegend() const
{
    return QCoreApplication::translate("ButtonChart", "home button %1").arg(NoteNaming::shown(ButtonNames[HomeButton]));
}

QString ButtonChart::markedLegend() const
{
    const QList<int> marked = m_marks.buttons();
    if (marked.size() != 2)
        return {};
    return tr("marked buttons %1 and %2").arg(NoteNaming::shown(ButtonNames[marked[0]]), NoteNaming::shown(ButtonNames[marked[1]]));
}

QList<ButtonChart::NoteLine> ButtonChart::noteLines() const
{
    QList<NoteLine> lines;
    lines.append({m_chords.colour, m_chords.note});
    for (const Step& step : m_steps) {
        if (lines.last().text != step.note)
            lines.append({step.colour, step.note});
    }
    lines.append({Colour::Text, tr("Each step also works backwards: the same interval down.")});
    return lines;
}

QString ButtonChart::noteTableHeading() const
{
    return tr("The twelve notes, numbered from %1").arg(NoteNaming::shown(twelveNotes()[0].first()));
}
