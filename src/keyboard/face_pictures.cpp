#include "keyboard/face_pictures.h"

#include "window_kit/twips.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap renderSvg(const QString& resource, const QSize& logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString FacePictures::resourceOf(Face face)
{
    switch (face) {
    case Face::UnPressed: return QStringLiteral(":/assets/face_plain.svg");
    case Face::Pressed: return QStringLiteral(":/assets/face_pressed.svg");
    case Face::RedButtonUnPressed: return QStringLiteral(":/assets/face_home.svg");
    case Face::RedButtonPressed: return QStringLiteral(":/assets/face_home_pressed.svg");
    case Face::picEUnPressed: return QStringLiteral(":/assets/face_marked.svg");
    case Face::picEPressed: return QStringLiteral(":/assets/face_marked_pressed.svg");
    case Face::GrayButton: return QStringLiteral(":/assets/face_grey.svg");
    case Face::PicFlashingButton: return QStringLiteral(":/assets/face_lit.svg");
    case Face::GrayMarkedButton: return QStringLiteral(":/assets/face_marked_grey.svg");
    }
    return {};
}

FacePictures::FacePictures(qreal devicePixelRatio)
{
    const QSize size(Twips::toPixels(BassLayout::ButtonWidthTwips),
                     Twips::toPixels(BassLayout::ButtonHeightTwips));
    for (int f = 0; f < FaceCount; ++f)
        m_pixmaps[f] = renderSvg(resourceOf(static_cast<Face>(f)), size, devicePixelRatio);
}
