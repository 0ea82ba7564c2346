#include "info/button_chart_window.h"

#include "keyboard/bass_layout.h"
#include "keyboard/face_pictures.h"
#include "look/window_look.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

using namespace BassLayout;
using WindowLook::GoldColour;
using WindowLook::pixelFont;
using WindowLook::SoftTextColour;
using WindowLook::TextColour;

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
constexpr QSizeF FaceSize(33.0, 35.0);
constexpr qreal FaceRadius = 16.5;

const QColor KeyTextColour(0x2a, 0x0d, 0x0f);
const QColor ChordKindColour(0x5a, 0x22, 0x1c);

const QColor ChordColour(0xf2, 0xc1, 0x4e);
const QColor FifthColour(0x6c, 0xc7, 0xf5);
const QColor WholeToneColour(0x7d, 0xdc, 0x8a);
const QColor HalfToneColour(0xde, 0x9c, 0xf7);
const QColor ThirdColour(0xff, 0x9f, 0x55);

constexpr QRectF BoardRect(12, 62, ButtonChart::Width - 24, 326);
constexpr qreal NotesTop = 393;
constexpr qreal NoteLineHeight = 21;
constexpr QRectF NoteTableRect(12, 524, ButtonChart::Width - 24, 64);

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

void paintArrowHead(QPainter& painter, QPointF tip, QPointF direction, const QColor& colour, qreal size)
{
    const qreal length = std::hypot(direction.x(), direction.y());
    if (length <= 0)
        return;
    const QPointF u = direction / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.55);
    head.lineTo(tip - u * size * 0.72);
    head.lineTo(tip - u * size - n * size * 0.55);
    head.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 0, 170), 1.2));
    painter.setBrush(colour);
    painter.drawPath(head);
}

} // namespace

// ---------------------------------------------------------------- the model

ButtonChart::ButtonChart()
{
    if (ButtonNames[0].isEmpty())
        InitButtons();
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
    // starts with either, so the longer match is the root.
    for (int length : {2, 1}) {
        if (buttonName.size() < length)
            continue;
        const QString root = buttonName.left(length);
        for (const QStringList& names : twelveNotes()) {
            if (names.contains(root))
                return root;
        }
    }
    return {};
}

int ButtonChart::noteNumber(const QString& buttonName)
{
    const QString root = rootOf(buttonName);
    for (int n = 0; n < NoteCount; ++n) {
        if (!root.isEmpty() && twelveNotes()[n].contains(root))
            return n + 1;
    }
    return 0;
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
    m_stepBends.clear();
    auto index = [](int row, int column) { return row * ColumnCount + column; };
    auto add = [this](int from, int to, const QColor& colour, int bend) {
        Step step;
        step.from = from;
        step.to = to;
        step.colour = colour;
        step.halfTones = signedHalfTones(halfTonesUp(from, to));
        step.badge = signedText(step.halfTones);
        m_steps.append(step);
        m_stepBends.append(bend);
        return m_steps.size() - 1;
    };

    // The column of the home button: the bass note and its four chords.
    const int homeColumn = columnOf(HomeButton);
    m_chords.buttons.clear();
    for (int row = Bass; row < RowCount; ++row)
        m_chords.buttons.append(index(row, homeColumn));
    m_chords.colour = ChordColour;
    m_chords.note = QStringLiteral("The bass row repeats downward: beneath each bass note lie its major, minor, "
                                   "seventh and diminished chords (%1: %2, %3, %4, %5).")
                        .arg(ButtonNames[m_chords.buttons[0]], ButtonNames[m_chords.buttons[1]],
                             ButtonNames[m_chords.buttons[2]], ButtonNames[m_chords.buttons[3]],
                             ButtonNames[m_chords.buttons[4]]);

    // Along the bass row, around its A: one to the left, one to the right.
    const int fifthsFrom = index(Bass, 12);
    const int left = add(fifthsFrom, fifthsFrom - 1, FifthColour, -1);
    const int right = add(fifthsFrom, fifthsFrom + 1, FifthColour, +1);
    m_steps[left].note = QStringLiteral("Along the bass row one button to the left %1 (%2); one to the right %3, "
                                        "or said the other way, %4 (%5).")
                             .arg(stepPhrase(m_steps[left].halfTones, false), arrowText(fifthsFrom, fifthsFrom - 1),
                                  stepPhrase(m_steps[right].halfTones, false),
                                  stepPhrase(halfTonesUp(fifthsFrom, fifthsFrom + 1), false),
                                  arrowText(fifthsFrom, fifthsFrom + 1));
    m_steps[right].note = m_steps[left].note;

    const int whole = add(index(Bass, 4), index(Bass, 6), WholeToneColour, -1);
    m_steps[whole].note = QStringLiteral("Two buttons to the right %1, a whole tone (%2).")
                              .arg(stepPhrase(m_steps[whole].halfTones, true),
                                   arrowText(m_steps[whole].from, m_steps[whole].to));

    const int half = add(index(Counterbass, 16), index(Bass, 15), HalfToneColour, +1);
    m_steps[half].note = QStringLiteral("From the top row, one button down and to the left %1 (%2).")
                             .arg(stepPhrase(m_steps[half].halfTones, false),
                                  arrowText(m_steps[half].from, m_steps[half].to));

    const int third = add(index(Counterbass, 2), index(Bass, 2), ThirdColour, -1);
    m_steps[third].note = QStringLiteral("From the top row, one button down and to the right %1 (%2): "
                                         "each top-row note is a major third above the bass note below it.")
                              .arg(stepPhrase(m_steps[third].halfTones, false),
                                   arrowText(m_steps[third].from, m_steps[third].to));
}

// ---------------------------------------------------------------- painting

QImage ButtonChart::image(qreal devicePixelRatio) const
{
    QImage image(QSize(Width, Height) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void ButtonChart::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(painter);
    paintTitle(painter);
    paintChordColumn(painter);
    paintRows(painter);
    paintChordArrow(painter);
    for (int k = 0; k < m_steps.size(); ++k)
        paintStep(painter, m_steps[k], m_stepBends[k]);
    paintNotes(painter);
    paintNoteTable(painter);
    painter.restore();
}

void ButtonChart::paintBackground(QPainter& painter) const
{
    painter.fillRect(QRectF(0, 0, Width, Height), WindowLook::lacquerGradient(0, Height));
    QRadialGradient sheen(QPointF(Width * 0.3, 40), Width * 0.7);
    sheen.setColorAt(0, QColor(0xff, 0x9a, 0xa8, 26));
    sheen.setColorAt(1, QColor(0xff, 0x9a, 0xa8, 0));
    painter.fillRect(QRectF(0, 0, Width, Height), sheen);

    // The keyboard lies on a dark board with a thin gold edge.
    QLinearGradient board(0, BoardRect.top(), 0, BoardRect.bottom());
    board.setColorAt(0, QColor(0x0a, 0x02, 0x04, 235));
    board.setColorAt(0.5, QColor(0x15, 0x05, 0x08, 235));
    board.setColorAt(1, QColor(0x0c, 0x03, 0x05, 235));
    painter.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 150), 1));
    painter.setBrush(board);
    painter.drawRoundedRect(BoardRect, 10, 10);
}

void ButtonChart::paintTitle(QPainter& painter) const
{
    painter.setPen(TextColour);
    painter.setFont(pixelFont("Verdana", 22, true));
    painter.drawText(QRectF(22, 8, 560, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("The Stradella bass keyboard"));
    painter.setPen(SoftTextColour);
    painter.setFont(pixelFont("Arial", 13, false));
    painter.drawText(QRectF(24, 38, 620, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 buttons in %2 rows; the %3 columns follow the circle of fifths")
                         .arg(ButtonCount)
                         .arg(RowCount)
                         .arg(ColumnCount));

    // Legend of the special buttons, at the right of the title.
    QSvgRenderer home(FacePictures::resourceOf(Face::RedButtonUnPressed));
    QSvgRenderer marked(FacePictures::resourceOf(Face::picEUnPressed));
    const QSizeF small(24, 25.6);
    const QFont legendFont = pixelFont("Arial", 13, true);
    const QFontMetricsF metrics(legendFont);
    const QString homeText = QStringLiteral("home button %1").arg(ButtonNames[HomeButton]);
    const QString markedText = QStringLiteral("marked buttons %1 and %2")
                                   .arg(ButtonNames[MarkedButtonLow], ButtonNames[MarkedButtonHigh]);
    const qreal gap = 6;
    const qreal markedWidth = small.width() + gap + metrics.horizontalAdvance(markedText);
    const qreal homeWidth = small.width() + gap + metrics.horizontalAdvance(homeText);
    qreal x = Width - 22 - markedWidth;
    const qreal y = 22;
    painter.setFont(legendFont);
    painter.setPen(TextColour);
    marked.render(&painter, QRectF(QPointF(x, y), small));
    painter.drawText(QRectF(x + small.width() + gap, y, markedWidth, small.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, markedText);
    x -= 22 + homeWidth;
    home.render(&painter, QRectF(QPointF(x, y), small));
    painter.drawText(QRectF(x + small.width() + gap, y, homeWidth, small.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, homeText);
}

void ButtonChart::paintChordColumn(QPainter& painter) const
{
    if (m_chords.buttons.size() < 2)
        return;
    // A soft glow behind the bass button and its chords; rings and the arrow
    // itself are drawn over the faces (paintChordArrow).
    QPainterPath lane;
    lane.moveTo(centreOf(m_chords.buttons.first()));
    for (int k = 1; k < m_chords.buttons.size(); ++k)
        lane.lineTo(centreOf(m_chords.buttons[k]));
    QColor glow = m_chords.colour;
    glow.setAlpha(46);
    painter.setPen(QPen(glow, FaceSize.width() + 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lane);
}

void ButtonChart::paintChordArrow(QPainter& painter) const
{
    if (m_chords.buttons.size() < 2)
        return;
    const QColor shadow(0, 0, 0, 190);
    for (int k = 0; k < m_chords.buttons.size(); ++k) {
        const QPointF c = centreOf(m_chords.buttons[k]);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(shadow, 4.5));
        painter.drawEllipse(c, FaceRadius + 2, FaceRadius + 2);
        painter.setPen(QPen(m_chords.colour, 2.5));
        painter.drawEllipse(c, FaceRadius + 2, FaceRadius + 2);
        // From this ring down to the next one, or on past the last.
        const bool last = k == m_chords.buttons.size() - 1;
        const QPointF next = last ? c + (c - centreOf(m_chords.buttons[k - 1])) : centreOf(m_chords.buttons[k + 1]);
        const QPointF v = next - c;
        const QPointF u = v / std::hypot(v.x(), v.y());
        const QPointF from = c + u * (FaceRadius + 3.5);
        const QPointF to = last ? c + u * (FaceRadius + 22) : next - u * (FaceRadius + 3.5);
        painter.setPen(QPen(shadow, 5.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, last ? to - u * 6 : to);
        painter.setPen(QPen(m_chords.colour, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, last ? to - u * 6 : to);
        if (last)
            paintArrowHead(painter, to, u, m_chords.colour, 11);
    }
}

void ButtonChart::paintRows(QPainter& painter) const
{
    std::array<std::unique_ptr<QSvgRenderer>, FaceCount> faces;
    const QFont rowFont = pixelFont("Arial", 13, true);
    const QFont noteFont = pixelFont("Arial", 12, true);
    const QFont kindFont = pixelFont("Arial", 10, true);

    for (int row = 0; row < RowCount; ++row) {
        const QRectF first = m_keys[row * ColumnCount].rect;
        const QRectF caption(BoardRect.left() + 4, first.top(), first.left() - BoardRect.left() - 14, first.height());
        painter.setFont(rowFont);
        painter.setPen(row == Bass ? TextColour : SoftTextColour);
        painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, m_rowNames.value(row));
    }

    for (const Key& key : m_keys) {
        auto& renderer = faces[static_cast<int>(key.face)];
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(FacePictures::resourceOf(key.face));
        renderer->render(&painter, key.rect);

        // The cap of a face sits a little above the middle of its picture.
        const QRectF cap(key.rect.left(), key.rect.top() + 2, key.rect.width(), key.rect.height() - 6);
        const bool note = rowOf(key.index) <= Bass;
        painter.setFont(note ? noteFont : kindFont);
        if (key.face == Face::picEUnPressed) {
            // A cream halo keeps the name clear of the ring pattern.
            painter.setPen(QColor(0xfa, 0xf5, 0xec));
            for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
                painter.drawText(cap.translated(offset), Qt::AlignCenter, key.label);
        }
        painter.setPen(key.face == Face::RedButtonUnPressed ? QColor(Qt::white)
                       : note                               ? KeyTextColour
                                                            : ChordKindColour);
        painter.drawText(cap, Qt::AlignCenter, key.label);
    }
}

void ButtonChart::paintStep(QPainter& painter, const Step& step, int bend) const
{
    const QPointF a = centreOf(step.from);
    const QPointF b = centreOf(step.to);
    const QPointF mid = (a + b) / 2;
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    QPointF normal(-d.y() / length, d.x() / length);
    // Bend -1 bows the arrow upward (to the left of a steep one), +1 the other way.
    if (normal.y() > 0 || (qFuzzyIsNull(normal.y()) && normal.x() > 0))
        normal = -normal;
    if (bend > 0)
        normal = -normal;
    // Along a row the arrow bows into the gap between rows; across rows it
    // runs through that gap almost straight.
    const bool alongRow = rowOf(step.from) == rowOf(step.to);
    const QPointF control = mid + normal * (alongRow ? 40.0 : 10.0);

    auto towards = [](QPointF from, QPointF to, qreal distance) {
        const QPointF v = to - from;
        return from + v / std::hypot(v.x(), v.y()) * distance;
    };
    const QPointF start = towards(a, alongRow ? control : b, FaceRadius + 1.5);
    const QPointF tip = towards(b, alongRow ? control : a, FaceRadius + 1.5);
    QPainterPath path;
    path.moveTo(start);
    path.quadTo(control, tip);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    painter.setPen(QPen(step.colour, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    paintArrowHead(painter, tip, tip - control, step.colour, 11);

    // The half-tone count in a small tag: on top of a long bow, past the end
    // of a short one, beside a slanted arrow; always in the gap between rows.
    const QFont badgeFont = pixelFont("Arial", 11, true);
    const QFontMetricsF metrics(badgeFont);
    const QSizeF size(metrics.horizontalAdvance(step.badge) + 10, metrics.height() + 1);
    const QPointF apex = (start + tip) / 4 + control / 2;
    const qreal halfBow = std::abs(tip.x() - start.x()) / 2;
    QPointF centre;
    if (!alongRow)
        centre = QPointF(mid.x() + (normal.x() > 0 ? 1 : -1) * (size.width() / 2 + 9), mid.y());
    else if (halfBow * 2 > size.width() + 16)
        centre = apex;
    else
        centre = apex + QPointF((d.x() > 0 ? 1 : -1) * (halfBow + size.width() / 2 + 5), 0);
    const QRectF tag(centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setPen(QPen(QColor(0, 0, 0, 220), 1.2));
    painter.setBrush(step.colour);
    painter.drawRoundedRect(tag, 5, 5);
    painter.setFont(badgeFont);
    painter.setPen(KeyTextColour);
    painter.drawText(tag, Qt::AlignCenter, step.badge);
}

void ButtonChart::paintNotes(QPainter& painter) const
{
    struct Line {
        QColor colour;
        QString text;
    };
    QList<Line> lines;
    lines.append({m_chords.colour, m_chords.note});
    for (const Step& step : m_steps) {
        if (lines.last().text != step.note)
            lines.append({step.colour, step.note});
    }
    lines.append({TextColour, QStringLiteral("Each step also works backwards, with the opposite sign.")});

    QFont font = pixelFont("Arial", 13, false);
    const qreal textLeft = 56;
    const qreal textWidth = Width - textLeft - 20;
    // Keep every line whole: a narrower font rather than a cut sentence.
    for (const Line& line : lines) {
        while (font.pixelSize() > 9 && QFontMetricsF(font).horizontalAdvance(line.text) > textWidth)
            font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    for (int k = 0; k < lines.size(); ++k) {
        const qreal y = NotesTop + k * NoteLineHeight;
        const qreal middle = y + NoteLineHeight / 2;
        if (k < lines.size() - 1) {
            painter.setPen(QPen(QColor(0, 0, 0, 170), 5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(24, middle), QPointF(40, middle));
            painter.setPen(QPen(lines[k].colour, 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(24, middle), QPointF(40, middle));
            paintArrowHead(painter, QPointF(48, middle), QPointF(1, 0), lines[k].colour, 9);
        }
        painter.setPen(lines[k].colour);
        painter.drawText(QRectF(textLeft, y, textWidth, NoteLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[k].text);
    }
}

void ButtonChart::paintNoteTable(QPainter& painter) const
{
    const QRectF r = NoteTableRect;
    painter.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 150), 1));
    painter.setBrush(QColor(0x0a, 0x02, 0x04, 200));
    painter.drawRoundedRect(r, 8, 8);

    const qreal headerWidth = 128;
    const QRectF header(r.left() + 10, r.top(), headerWidth - 10, r.height());
    painter.setPen(TextColour);
    painter.setFont(pixelFont("Arial", 13, true));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("The twelve notes, numbered from %1").arg(twelveNotes()[0].first()));

    const qreal cellWidth = (r.width() - headerWidth - 8) / NoteCount;
    const QFont numberFont = pixelFont("Verdana", 14, true);
    const QFont nameFont = pixelFont("Arial", 13, true);
    for (int n = 0; n < NoteCount; ++n) {
        const QRectF cell(r.left() + headerWidth + n * cellWidth, r.top() + 6, cellWidth, r.height() - 12);
        if (n > 0) {
            painter.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 70), 1));
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
        }
        painter.setFont(numberFont);
        painter.setPen(GoldColour);
        painter.drawText(QRectF(cell.left(), cell.top(), cell.width(), cell.height() / 2), Qt::AlignCenter,
                         QString::number(n + 1));
        painter.setFont(nameFont);
        painter.setPen(TextColour);
        painter.drawText(QRectF(cell.left(), cell.center().y(), cell.width(), cell.height() / 2), Qt::AlignCenter,
                         twelveNotes()[n].join(QStringLiteral(" or ")));
    }
}

// ---------------------------------------------------------------- the view

ButtonChartView::ButtonChartView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(ButtonChart::Width, ButtonChart::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ButtonChartView::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr))
        m_cache = m_chart.image(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_cache);
}

// ---------------------------------------------------------------- the window

ButtonChartWindow::ButtonChartWindow(QWidget* mainWindow) : SecondaryWindow(Kind::Dialog, mainWindow)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Button Chart"));
    setFixedSize(ButtonChart::Width, ButtonChart::Height + ButtonStripHeight);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(0x1c, 0x06, 0x0c));
    setPalette(strip);
    setAutoFillBackground(true);

    m_view = new ButtonChartView(this);
    m_view->setObjectName(QStringLiteral("Image1"));
    m_view->move(0, 0);

    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(WindowLook::designFont("Arial", 9.75, true));
    m_close->setGeometry(ButtonChart::Width - 12 - 100, ButtonChart::Height + 9, 100, 30);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &ButtonChartWindow::Command1_Click);
}

ButtonChartWindow* ButtonChartWindow::open(QWidget* mainWindow)
{
    return openFor<ButtonChartWindow>(mainWindow);
}

void ButtonChartWindow::Command1_Click()
{
    close();
}
