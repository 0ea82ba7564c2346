#include "keyboard/keyboard_button.h"

#include "keyboard/bass_layout.h"
#include "keyboard/face_pictures.h"
#include "window_kit/twips.h"

#include <QMouseEvent>
#include <QPainter>

KeyboardButton::KeyboardButton(int index, const FacePictures& faces, QWidget* parent)
    : QWidget(parent), m_index(index), m_faces(faces)
{
    setObjectName(QStringLiteral("Button_%1").arg(index));
    setGeometry(Twips::toPixels(BassLayout::buttonRectTwips(index)));
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    m_face = restingFace(index, true);
}

void KeyboardButton::setFace(Face face)
{
    if (face == m_face)
        return;
    m_face = face;
    update();
}

void KeyboardButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_faces.pixmap(m_face));
}

void KeyboardButton::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void KeyboardButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is press and release on the same button, like any push button.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked(m_index);
}

void KeyboardButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = Twips::fromPixels(event->position().toPoint());
    Q_EMIT pointerMoved(m_index, p);
}
