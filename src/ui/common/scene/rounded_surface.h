#pragma once

#include "common/scene/rounded_item.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSGGeometry>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// A rounded rectangle of one colour with a thin border: cards, fields, chips. Lists show dozens of
// cards while they scroll, so the surface is drawn the way a software rasteriser draws fastest
// and the scene graph batches best: the fill and the straight border lines are plain shapes drawn
// without blending (every surface's go into the same draw, and they hide what lies under them),
// and only the smoothed edges of the four corners are blended, each a small mesh of its own that
// overlaps nothing else on a card, so the corners of a whole list are drawn together too.
class RoundedSurface : public zawadio::RoundedItem { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)

public:
    explicit RoundedSurface(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
};

// The parts of a surface of `size` with corners of `radius` (at least half a pixel, at most half
// the shorter side) and a border `borderWidth` wide, as triangles in the item's coordinates.

// The fill: the middle, full width inside the border, the bands between the corners above and
// below it, and a fan in each corner out to where the edge band is at full strength.
QList<QPointF> surfaceFillTriangles(QSizeF size, qreal radius, qreal borderWidth);

// The straight border lines between the corners.
QList<QPointF> surfaceLineTriangles(QSizeF size, qreal radius, qreal borderWidth);

// The smoothed edge of one corner, as indexed triangles of premultiplied vertex colours.
struct SurfaceCornerMesh {
    QList<QSGGeometry::ColoredPoint2D> vertices;
    QList<quint16> indices;
};

// The edge of one corner (0 top left, 1 top right, 2 bottom right, 3 bottom left): the border
// along the arc, fading in over a pixel on the inside (over the fill) and out over a pixel on the
// outside, so the outer edge falls on the item's edge. Without a border the fill's own colour
// fades out at the edge.
SurfaceCornerMesh surfaceCornerMesh(QSizeF size, qreal radius, qreal borderWidth, int corner,
                                    const QColor& fill, const QColor& border);

} // namespace zawadio
