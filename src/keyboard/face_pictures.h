#pragma once

#include "keyboard/faces.h"

#include <QPixmap>
#include <QString>

#include <array>

// Renders an SVG asset to a pixmap of the given logical size, sharp at the
// display's pixel ratio.
QPixmap renderSvg(const QString& resource, const QSize& logicalSize, qreal devicePixelRatio);

// The button faces, drawn once from their SVG pictures.
class FacePictures
{
public:
    explicit FacePictures(qreal devicePixelRatio);
    const QPixmap& pixmap(Face face) const { return m_pixmaps[static_cast<int>(face)]; }
    static QString resourceOf(Face face);

private:
    std::array<QPixmap, FaceCount> m_pixmaps;
};
