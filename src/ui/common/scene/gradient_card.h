#pragma once

#include "common/scene/rounded_item.h"

#include <QColor>
#include <QList>
#include <QSGGeometry>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// A card with rounded corners filled with a two-colour gradient running diagonally, from
// `startColor` at the top left corner to `endColor` at the bottom right one. Drawn as one mesh of
// coloured vertices with the scene graph's vertex-colour material (a two-colour linear gradient
// is exactly what the vertex colours interpolate), its edge smoothed by a one-pixel fringe that
// fades out: no offscreen layer and no shader of its own.
class GradientCard : public zawadio::RoundedItem { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY lookChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY lookChanged)

public:
    explicit GradientCard(QQuickItem* parent = nullptr);

    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::black;
};

// Where a point of a `size` rectangle lies on its diagonal gradient, from 0 at the top left corner
// to 1 at the bottom right one: the point projected on the line between those corners (the same
// on every line perpendicular to it), clamped to 0..1.
qreal diagonalPosition(QPointF point, QSizeF size);

// The triangles of a gradient card of `size` (corners of `radius`): the filled shape, inset half
// a pixel, and around it a one-pixel fringe whose outer vertices are transparent. Colours are
// premultiplied, as the vertex-colour material takes them.
QList<QSGGeometry::ColoredPoint2D> gradientCardTriangles(QSizeF size, qreal radius,
                                                         const QColor& startColor,
                                                         const QColor& endColor);

} // namespace zawadio
