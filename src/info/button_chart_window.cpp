#include "info/button_chart_window.h"

#include "keyboard/note_naming.h"

#include "keyboard/bass_layout.h"
#include "keyboard/face_pictures.h"
#include "window_kit/window_look.h"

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

constexpr qreal FaceWidth = ButtonChart::FaceSize.width();
constexpr qreal FaceRadius = FaceWidth / 2;

const QColor KeyTextColour(0x2a, 0x0d, 0x0f);
const QColor ChordKindColour(0x5a, 0x22, 0x1c);

QColor colourOf(ButtonChart::Colour colour)
{
    switch (colour) {
    case ButtonChart::Colour::Chord:
        return QColor(0xf2, 0xc1, 0x4e);
    case ButtonChart::Colour::Fifth:
        return QColor(0x6c, 0xc7, 0xf5);
    case ButtonChart::Colour::WholeTone:
        return QColor(0x7d, 0xdc, 0x8a);
    case ButtonChart::Colour::Semitone:
        return QColor(0xde, 0x9c, 0xf7);
    case ButtonChart::Colour::Third:
        return QColor(0xff, 0x9f, 0x55);
    case ButtonChart::Colour::Text:
        break;
    }
    return TextColour;
}

constexpr QRectF BoardRect(12, 62, ButtonChart::Width - 24, 326);
constexpr qreal NotesTop = 393;
constexpr qreal NoteLineHeight = 21;
constexpr QRectF NoteTableRect(12, 524, ButtonChart::Width - 24, 64);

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

// ---------------------------------------------------------------- painting

QImage ButtonChartPicture::image(qreal devicePixelRatio) const
{
    QImage image(QSize(ButtonChart::Width, ButtonChart::Height) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void ButtonChartPicture::paint(QPainter& painter) const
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
    for (const ButtonChart::Step& step : m_chart.steps())
        paintStep(painter, step);
    paintNotes(painter);
    paintNoteTable(painter);
    painter.restore();
}

void ButtonChartPicture::paintBackground(QPainter& painter) const
{
    constexpr qreal Width = ButtonChart::Width;
    constexpr qreal Height = ButtonChart::Height;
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

void ButtonChartPicture::paintTitle(QPainter& painter) const
{
    painter.setPen(TextColour);
    painter.setFont(pixelFont("Verdana", 22, true));
    painter.drawText(QRectF(22, 8, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, m_chart.title());
    painter.setPen(SoftTextColour);
    painter.setFont(pixelFont("Arial", 13, false));
    painter.drawText(QRectF(24, 38, 620, 20), Qt::AlignLeft | Qt::AlignVCenter, m_chart.subtitle());

    // Legend of the special buttons, at the right of the title.
    QSvgRenderer home(FacePictures::resourceOf(Face::RedButtonUnPressed));
    QSvgRenderer marked(FacePictures::resourceOf(Face::picEUnPressed));
    const QSizeF small(24, 25.6);
    const QFont legendFont = pixelFont("Arial", 13, true);
    const QFontMetricsF metrics(legendFont);
    const QString homeText = m_chart.homeLegend();
    const QString markedText = m_chart.markedLegend();
    const qreal gap = 6;
    const qreal markedWidth = small.width() + gap + metrics.horizontalAdvance(markedText);
    const qreal homeWidth = small.width() + gap + metrics.horizontalAdvance(homeText);
    qreal x = ButtonChart::Width - 22;
    const qreal y = 22;
    painter.setFont(legendFont);
    painter.setPen(TextColour);
    if (!markedText.isEmpty()) { // no marked buttons besides C: no legend for them
        x -= markedWidth;
        marked.render(&painter, QRectF(QPointF(x, y), small));
        painter.drawText(QRectF(x + small.width() + gap, y, markedWidth, small.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, markedText);
        x -= 22;
    }
    x -= homeWidth;
    home.render(&painter, QRectF(QPointF(x, y), small));
    painter.drawText(QRectF(x + small.width() + gap, y, homeWidth, small.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, homeText);
}

void ButtonChartPicture::paintChordColumn(QPainter& painter) const
{
    const ButtonChart::ChordColumn& chords = m_chart.chordColumn();
    if (chords.buttons.size() < 2)
        return;
    // A soft glow behind the bass button and its chords; rings and the arrow
    // itself are drawn over the faces (paintChordArrow).
    QPainterPath lane;
    lane.moveTo(m_chart.centreOf(chords.buttons.first()));
    for (int k = 1; k < chords.buttons.size(); ++k)
        lane.lineTo(m_chart.centreOf(chords.buttons[k]));
    QColor glow = colourOf(chords.colour);
    glow.setAlpha(46);
    painter.setPen(QPen(glow, FaceWidth + 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lane);
}

void ButtonChartPicture::paintChordArrow(QPainter& painter) const
{
    const ButtonChart::ChordColumn& chords = m_chart.chordColumn();
    if (chords.buttons.size() < 2)
        return;
    const QColor colour = colourOf(chords.colour);
    const QColor shadow(0, 0, 0, 190);
    for (int k = 0; k < chords.buttons.size(); ++k) {
        const QPointF c = m_chart.centreOf(chords.buttons[k]);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(shadow, 4.5));
        painter.drawEllipse(c, FaceRadius + 2, FaceRadius + 2);
        painter.setPen(QPen(colour, 2.5));
        painter.drawEllipse(c, FaceRadius + 2, FaceRadius + 2);
        // From this ring down to the next one, or on past the last.
        const bool last = k == chords.buttons.size() - 1;
        const QPointF next = last ? c + (c - m_chart.centreOf(chords.buttons[k - 1]))
                                  : m_chart.centreOf(chords.buttons[k + 1]);
        const QPointF v = next - c;
        const QPointF u = v / std::hypot(v.x(), v.y());
        const QPointF from = c + u * (FaceRadius + 3.5);
        const QPointF to = last ? c + u * (FaceRadius + 22) : next - u * (FaceRadius + 3.5);
        painter.setPen(QPen(shadow, 5.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, last ? to - u * 6 : to);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, last ? to - u * 6 : to);
        if (last)
            paintArrowHead(painter, to, u, colour, 11);
    }
}

void ButtonChartPicture::paintRows(QPainter& painter) const
{
    std::array<std::unique_ptr<QSvgRenderer>, FaceCount> faces;
    const QFont rowFont = pixelFont("Arial", 13, true);
    const QFont noteFont = pixelFont("Arial", 12, true);
    const QFont kindFont = pixelFont("Arial", 10, true);

    for (int row = 0; row < RowCount; ++row) {
        const QRectF first = m_chart.keys()[row * ColumnCount].rect;
        const QRectF caption(BoardRect.left() + 4, first.top(), first.left() - BoardRect.left() - 14, first.height());
        painter.setFont(rowFont);
        painter.setPen(row == Bass ? TextColour : SoftTextColour);
        painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, m_chart.rowNames().value(row));
    }

    for (const ButtonChart::Key& key : m_chart.keys()) {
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

void ButtonChartPicture::paintStep(QPainter& painter, const ButtonChart::Step& step) const
{
    const QColor colour = colourOf(step.colour);
    const QPointF a = m_chart.centreOf(step.from);
    const QPointF b = m_chart.centreOf(step.to);
    const QPointF mid = (a + b) / 2;
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    QPointF normal(-d.y() / length, d.x() / length);
    // Bend -1 bows the arrow upward (to the left of a steep one), +1 the other way.
    if (normal.y() > 0 || (qFuzzyIsNull(normal.y()) && normal.x() > 0))
        normal = -normal;
    if (step.bend > 0)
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
    painter.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    paintArrowHead(painter, tip, tip - control, colour, 11);

    // The semitone count in a small tag: on top of a long bow, past the end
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
    painter.setBrush(colour);
    painter.drawRoundedRect(tag, 5, 5);
    painter.setFont(badgeFont);
    painter.setPen(KeyTextColour);
    painter.drawText(tag, Qt::AlignCenter, step.badge);
}

void ButtonChartPicture::paintNotes(QPainter& painter) const
{
    const QList<ButtonChart::NoteLine> lines = m_chart.noteLines();
    QFont font = pixelFont("Arial", 13, false);
    const qreal textLeft = 56;
    const qreal textWidth = ButtonChart::Width - textLeft - 20;
    // Keep every line whole: a narrower font rather than a cut sentence.
    for (const ButtonChart::NoteLine& line : lines) {
        while (font.pixelSize() > 9 && QFontMetricsF(font).horizontalAdvance(line.text) > textWidth)
            font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    for (int k = 0; k < lines.size(); ++k) {
        const QColor colour = colourOf(lines[k].colour);
        const qreal y = NotesTop + k * NoteLineHeight;
        const qreal middle = y + NoteLineHeight / 2;
        // Every line but the closing one explains an arrow of its colour.
        if (k < lines.size() - 1) {
            painter.setPen(QPen(QColor(0, 0, 0, 170), 5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(24, middle), QPointF(40, middle));
            painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(24, middle), QPointF(40, middle));
            paintArrowHead(painter, QPointF(48, middle), QPointF(1, 0), colour, 9);
        }
        painter.setPen(colour);
        painter.drawText(QRectF(textLeft, y, textWidth, NoteLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[k].text);
    }
}

void ButtonChartPicture::paintNoteTable(QPainter& painter) const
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
                     m_chart.noteTableHeading());

    const qreal cellWidth = (r.width() - headerWidth - 8) / ButtonChart::NoteCount;
    const QFont numberFont = pixelFont("Verdana", 14, true);
    const QFont nameFont = pixelFont("Arial", 13, true);
    for (int n = 0; n < ButtonChart::NoteCount; ++n) {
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
                         NoteNaming::shown(ButtonChart::twelveNotes()[n]).join(ButtonChart::tr(" or ")));
    }
}

// ---------------------------------------------------------------- the view

ButtonChartView::ButtonChartView(ButtonMarks marks, QWidget* parent) : QWidget(parent), m_chart(marks)
{
    setFixedSize(ButtonChart::Width, ButtonChart::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ButtonChartView::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr))
        m_cache = ButtonChartPicture(m_chart).image(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_cache);
}

// ---------------------------------------------------------------- the window

ButtonChartWindow::ButtonChartWindow(QWidget* mainWindow, ButtonMarks marks)
    : SecondaryWindow(Kind::Dialog, mainWindow)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Button Chart"));
    setFixedSize(ButtonChart::Width, ButtonChart::Height + ButtonStripHeight);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(0x1c, 0x06, 0x0c));
    setPalette(strip);
    setAutoFillBackground(true);

    m_view = new ButtonChartView(marks, this);
    m_view->setObjectName(QStringLiteral("Image1"));
    m_view->move(0, 0);

    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(WindowLook::designFont("Arial", 9.75, true));
    m_close->setGeometry(ButtonChart::Width - 12 - 100, ButtonChart::Height + 9, 100, 30);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &ButtonChartWindow::Command1_Click);
}

ButtonChartWindow* ButtonChartWindow::open(QWidget* mainWindow, ButtonMarks marks)
{
    return openFor<ButtonChartWindow>(mainWindow, marks);
}

void ButtonChartWindow::Command1_Click()
{
    close();
}
