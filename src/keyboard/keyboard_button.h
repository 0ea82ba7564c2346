#pragma once

#include "keyboard/faces.h"

#include <QWidget>

class FacePictures;

// One button of the bass keyboard: shows its face, reports clicks and the
// pointer position (in twips, from its top-left corner).
class KeyboardButton : public QWidget
{
    Q_OBJECT

public:
    KeyboardButton(int index, const FacePictures& faces, QWidget* parent = nullptr);

    int index() const { return m_index; }
    Face face() const { return m_face; }
    void setFace(Face face);

Q_SIGNALS:
    void clicked(int index);
    void pointerMoved(int index, QPoint twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_index;
    const FacePictures& m_faces;
    Face m_face = Face::UnPressed;
    bool m_pressed = false;
};
