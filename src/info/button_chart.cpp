#include "info/button_chart.h"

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

constexpr int PitchClassOfA = 9;                    // the note table counts from A

qreal rowTop(int row)
{
    return FirstRowTop + row * RowPitch + (row >= 1 ? ArrowRoom : 0) + (row >= 2 ? ArrowRoom : 0);
}

// Chord suffixes as written after the root in the names, and the word shown
// on the chord buttons of the chart.
QString chordKindWord(const QString& suffix)
{
    if (suffix == QLatin1String("M"))
        return QStringLiteral("maj");
    if (suffix == QLatin1String("m"))
        return QStringLiteral("min");
    if (suffix == QLatin1String("7"))
        return QStringLiteral("7th");
    if (suffix == QLatin1String("Dim"))
        return QStringLiteral("dim");
    return suffix;
}

QString chordRowWord(const QString& suffix)
{
    if (suffix == QLatin1String("M"))
        return QStringLiteral("Major");
    if (suffix == QLatin1String("m"))
        return QStringLiteral("Minor");
    if (suffix == QLatin1String("7"))
        return QStringLiteral("Seventh");
    if (suffix == QLatin1String("Dim"))
        return QStringLiteral("Diminished");
    return suffix;
}

QString chordSuffixOf(int index)
{
    const QString& name = ButtonNames[index];
    return name.mid(ButtonChart::rootOf(name).size());
}

// "+5", "−4" with a true minus sign.
QString signedText(int halfTones)
{
    if (halfTones > 0)
        return QStringLiteral("+%1").arg(halfTones);
    if (halfTones < 0)
        return QStringLiteral("\u2212%1").arg(-halfTones);
    return QStringLiteral("0");
}

int signedHalfTones(int halfTonesUp)
{
    return halfTonesUp <= 6 ? halfTonesUp : halfTonesUp - 12;
}

QString halfTonesText(int count)
{
    return count == 1 ? QStringLiteral("1 half tone") : QStringLiteral("%1 half tones").arg(count);
}

// "adds 5 half tones" or "takes 4 half tones away"; `plural` for a plural subject.
QString stepPhrase(int halfTones, bool plural)
{
    if (halfTones >= 0)
        return (plural ? QStringLiteral("add ") : QStringLiteral("adds ")) + halfTonesText(halfTones);
    return (plural ? QStringLiteral("take ") : QStringLiteral("takes ")) + halfTonesText(-halfTones)
           + QStringLiteral(" away");
}

QString arrowText(int from, int to)
{
    return QStringLiteral("%1 \u2192 %2").arg(ButtonNames[from], ButtonNames[to]);
}

} // namespace

ButtonChart::ButtonChart()
{
    buildKeys();
    buildSteps();
}

const std::array<QStringList, ButtonChart::NoteCount>& ButtonChart::twelveNotes()
{
    static const std::array<QStringList, NoteCount> notes = {
        QStringList{QStringLiteral("A")},
        QStringList{QStringLiteral("A#"), QStringLiteral("Bb")},
        QStringList{QStringLiteral("B")},
        QStringList{QStringLiteral("C")},
        QStringList{QStringLiteral("C#"), QStringLiteral("Db")},
        QStringList{QStringLiteral("D")},
        QStringList{QStringLiteral("D#"), QStringLiteral("Eb")},
        QStringList{QStringLiteral("E")},
        QStringList{QStringLiteral("F")},
        QStringList{QStringLiteral("F#"), QStringLiteral("Gb")},
        QStringList{QStringLiteral("G")},
        QStringList{QStringLiteral("G#"), QStringLiteral("Ab")},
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
    // The lowest note a button sounds is its root.
    const QList<int> notes = Voicing::notesOfName(buttonName);
    if (notes.isEmpty())
        return 0;
    return (notes.first() - PitchClassOfA) % NoteCount + 1;
}

int ButtonChart::halfTonesUp(int fromIndex, int toIndex)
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
        key.label = rowOf(i) <= Bass ? ButtonNames[i] : chordKindWord(chordSuffixOf(i));
        key.face = restingFace(i, true);
        m_keys.append(key);
    }
    m_rowNames = {QStringLiteral("Counterbass"), QStringLiteral("Bass")};
    for (int row = Major; row < RowCount; ++row) {
        const QString suffix = chordSuffixOf(row * ColumnCount);
        m_rowNames.append(QStringLiteral("%1 (%2)").arg(chordRowWord(suffix), suffix));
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
        step.halfTones = signedHalfTones(halfTonesUp(from, to));
        step.badge = signedText(step.halfTones);
        m_steps.append(step);
        return m_steps.size() - 1;
    };

    // The column of the home button: the bass note and its four chords.
    const int homeColumn = columnOf(HomeButton);
    m_chords.buttons.clear();
    for (int row = Bass; row < RowCount; ++row)
        m_chords.buttons.append(index(row, homeColumn));
    m_chords.colour = Colour::Chord;
    m_chords.note = QStringLiteral("The bass row repeats downward: beneath each bass note lie its major, minor, "
                                   "seventh and diminished chords (%1: %2, %3, %4, %5).")
                        .arg(ButtonNames[m_chords.buttons[0]], ButtonNames[m_chords.buttons[1]],
                             ButtonNames[m_chords.buttons[2]], ButtonNames[m_chords.buttons[3]],
                             ButtonNames[m_chords.buttons[4]]);

    // Along the bass row, around its A: one to the left, one to the right.
    const int fifthsFrom = index(Bass, 12);
    const int left = add(fifthsFrom, fifthsFrom - 1, Colour::Fifth, -1);
    const int right = add(fifthsFrom, fifthsFrom + 1, Colour::Fifth, +1);
    m_steps[left].note = QStringLiteral("Along the bass row one button to the left %1 (%2); one to the right %3, "
                                        "or said the other way, %4 (%5).")
                             .arg(stepPhrase(m_steps[left].halfTones, false), arrowText(fifthsFrom, fifthsFrom - 1),
                                  stepPhrase(m_steps[right].halfTones, false),
                                  stepPhrase(halfTonesUp(fifthsFrom, fifthsFrom + 1), false),
                                  arrowText(fifthsFrom, fifthsFrom + 1));
    m_steps[right].note = m_steps[left].note;

    const int whole = add(index(Bass, 4), index(Bass, 6), Colour::WholeTone, -1);
    m_steps[whole].note = QStringLiteral("Two buttons to the right %1, a whole tone (%2).")
                              .arg(stepPhrase(m_steps[whole].halfTones, true),
                                   arrowText(m_steps[whole].from, m_steps[whole].to));

    const int half = add(index(Counterbass, 16), index(Bass, 15), Colour::HalfTone, +1);
    m_steps[half].note = QStringLiteral("From the top row, one button down and to the left %1 (%2).")
                             .arg(stepPhrase(m_steps[half].halfTones, false),
                                  arrowText(m_steps[half].from, m_steps[half].to));

    const int third = add(index(Counterbass, 2), index(Bass, 2), Colour::Third, -1);
    m_steps[third].note = QStringLiteral("From the top row, one button down and to the right %1 (%2): "
                                         "each top-row note is a major third above the bass note below it.")
                              .arg(stepPhrase(m_steps[third].halfTones, false),
                                   arrowText(m_steps[third].from, m_steps[third].to));
}

QString ButtonChart::title() const
{
    return QStringLiteral("The Stradella bass keyboard");
}

QString ButtonChart::subtitle() const
{
    return QStringLiteral("%1 buttons in %2 rows; the %3 columns follow the circle of fifths")
        .arg(ButtonCount)
        .arg(RowCount)
        .arg(ColumnCount);
}

QString ButtonChart::homeLegend() const
{
    return QStringLiteral("home button %1").arg(ButtonNames[HomeButton]);
}

QString ButtonChart::markedLegend() const
{
    return QStringLiteral("marked buttons %1 and %2")
        .arg(ButtonNames[MarkedButtonLow], ButtonNames[MarkedButtonHigh]);
}

QList<ButtonChart::NoteLine> ButtonChart::noteLines() const
{
    QList<NoteLine> lines;
    lines.append({m_chords.colour, m_chords.note});
    for (const Step& step : m_steps) {
        if (lines.last().text != step.note)
            lines.append({step.colour, step.note});
    }
    lines.append({Colour::Text, QStringLiteral("Each step also works backwards, with the opposite sign.")});
    return lines;
}

QString ButtonChart::noteTableHeading() const
{
    return QStringLiteral("The twelve notes, numbered from %1").arg(twelveNotes()[0].first());
}
