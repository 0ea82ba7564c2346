#include "app/practice_panel.h"

#include "window_kit/window_look.h"

#include <QPainter>
#include <QPainterPath>

using Practice::StepState;
using WindowLook::designFont;

namespace {

struct StateLook {
    QColor fill;
    QColor text;
};

StateLook lookOf(StepState state)
{
    switch (state) {
    case StepState::Waiting:
        return {QColor(0xff, 0xf0, 0xd8, 18), WindowLook::TextColour};
    case StepState::Now:
        return {WindowLook::GoldColour, QColor(0x2a, 0x0d, 0x0f)};
    case StepState::Full:
    case StepState::Right:
        return {QColor(0x3f, 0xa3, 0x4d), Qt::white};
    case StepState::Half:
    case StepState::Fumbled:
        return {QColor(0xd9, 0x8a, 0x1c), Qt::white};
    case StepState::Missed:
        return {QColor(0xb8, 0x2e, 0x2e), Qt::white};
    }
    return {};
}

} // namespace

PracticePanel::PracticePanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PracticePanel::setContent(const QString& title, const QString& hint, const QList<Practice::Column>& columns)
{
    m_title = title;
    m_hint = hint;
    m_columns = columns;
    update();
}

void PracticePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    qreal y = 4;

    p.setPen(WindowLook::TextColour);
    p.setFont(designFont("Verdana", 11, true));
    p.drawText(QRectF(2, y, w - 4, 20), Qt::AlignCenter, m_title);
    y += 20;
    p.setPen(WindowLook::SoftTextColour);
    const QFont hintFont = designFont("Arial", 7, false);
    p.setFont(hintFont);
    p.drawText(QRectF(2, y, w - 4, 14), Qt::AlignCenter,
               QFontMetrics(hintFont).elidedText(m_hint, Qt::ElideRight, int(w) - 4));
    y += 16;

    if (m_columns.isEmpty())
        return;
    int rows = 1;
    for (const Practice::Column& column : m_columns)
        rows = std::max(rows, int(column.steps.size()));
    const qreal columnWidth = (w - 8) / m_columns.size();
    const qreal headingHeight = 13;
    const qreal stepHeight = std::min<qreal>(rows > 1 ? 26 : 40, (height() - y - headingHeight - 6) / rows);
    const QFont headingFont = designFont("Arial", 7.5, true);
    const QFont nameFont = designFont("Verdana", rows > 1 || m_columns.size() > 3 ? 8.5 : 12, true);
    const QFont fingerFont = designFont("Arial", 6.5, true);

    for (int c = 0; c < m_columns.size(); ++c) {
        const Practice::Column& column = m_columns[c];
        const qreal left = 4 + c * columnWidth;
        p.setFont(headingFont);
        p.setPen(WindowLook::GoldColour);
        p.drawText(QRectF(left, y, columnWidth, headingHeight), Qt::AlignCenter, column.heading);
        for (int s = 0; s < column.steps.size(); ++s) {
            const Practice::Step& step = column.steps[s];
            const QRectF box(left + 2, y + headingHeight + s * stepHeight + 1, columnWidth - 4, stepHeight - 3);
            const StateLook look = lookOf(step.state);
            QPainterPath path;
            path.addRoundedRect(box, 4, 4);
            p.fillPath(path, look.fill);
            p.setPen(QPen(QColor(WindowLook::GoldColour.red(), WindowLook::GoldColour.green(),
                                 WindowLook::GoldColour.blue(), step.state == StepState::Waiting ? 110 : 0),
                          1));
            p.drawPath(path);
            // The finger in a small ring at the box's right.
            const qreal ring = std::min<qreal>(rows > 1 ? 12 : 14, box.height() - 4);
            const QRectF fingerRect(box.right() - ring - 2, box.center().y() - ring / 2, ring, ring);
            p.setPen(look.text);
            p.setFont(nameFont);
            p.drawText(box.adjusted(2, 0, -ring - 2, 0), Qt::AlignCenter, step.name);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(look.text, 0.9));
            p.drawEllipse(fingerRect);
            p.setFont(fingerFont);
            p.drawText(fingerRect, Qt::AlignCenter, QString::number(step.finger));
        }
    }
}
