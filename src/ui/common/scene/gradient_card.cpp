/*
 * Draws a rounded card filled with a diagonal two-colour gradient as one triangle mesh. Each
 * colour setter schedules `updatePaintNode`, which asks `gradientCardTriangles` for the mesh. That
 * function walks the rounded outline and colours each vertex through `diagonalPosition` and
 * `mixed`. The node is built once and its geometry refilled on each update; an empty mesh removes
 * the node.
 */
#include "common/scene/gradient_card.h"

#include "common/scene/premultiplied_vertex.h"
#include "common/scene/rounded_outline.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace zawadio {

GradientCard::GradientCard(QQuickItem* parent) : RoundedItem(parent) {}

void GradientCard::setStartColor(const QColor& color) {
    if (m_startColor == color)
        return;
    m_startColor = color;
    lookWasChanged();
}

void GradientCard::setEndColor(const QColor& color) {
    if (m_endColor == color)
        return;
    m_endColor = color;
    lookWasChanged();
}

QSGNode* GradientCard::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QList<QSGGeometry::ColoredPoint2D> triangles =
        gradientCardTriangles(size(), radius(), m_startColor, m_endColor);
    // A card under a pixel wide or high gives no triangles. Deleting the old node and returning
    // null takes the card out of the scene.
    if (triangles.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    // Reallocating to the mesh's vertex count on each update fits any change of size or radius,
    // which changes how many outline points there are.
    geometry->allocate(int(triangles.size()));
    std::copy(triangles.cbegin(), triangles.cend(), geometry->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

qreal diagonalPosition(QPointF point, QSizeF size) {
    const qreal w = size.width();
    const qreal h = size.height();
    // The squared length of the diagonal. Dividing the point's dot product with (w, h) by it
    // projects the point onto the diagonal. For 100×50, the centre (50, 25) gives (5000 + 1250) /
    // 12500 = 0.5.
    const qreal length = w * w + h * h;
    if (length <= 0)
        return 0;
    return std::clamp((point.x() * w + point.y() * h) / length, qreal(0), qreal(1));
}

namespace {

QColor mixed(const QColor& from, const QColor& to, qreal t) {
    const auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return QColor::fromRgbF(
        float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
        float(mix(from.blueF(), to.blueF())), float(mix(from.alphaF(), to.alphaF())));
}

} // namespace

QList<QSGGeometry::ColoredPoint2D>
gradientCardTriangles(QSizeF size, qreal radius, const QColor& startColor, const QColor& endColor) {
    const qreal w = size.width();
    const qreal h = size.height();
    if (w < 1 || h < 1)
        return {};
    // The filled shape lies half a pixel inside the item's edge and the fringe reaches half a
    // pixel beyond it, so the smoothed edge falls on the item's edge.
    const qreal r = std::clamp(radius, qreal(0.5), std::min(w, h) / 2);
    const QList<OutlinePoint> outline = roundedOutlinePoints(size, r, r);
    const auto colourAt = [&](QPointF p) {
        return mixed(startColor, endColor, diagonalPosition(p, size));
    };
    const QPointF middle(w / 2, h / 2);
    const QColor middleColour = colourAt(middle);
    QList<QSGGeometry::ColoredPoint2D> triangles;
    triangles.reserve(outline.size() * 9);
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const OutlinePoint& a = outline.at(i);
        // The modulo closes the ring by joining the last point back to the first.
        const OutlinePoint& b = outline.at((i + 1) % outline.size());
        const QPointF innerA = a.at(-0.5);
        const QPointF innerB = b.at(-0.5);
        const QPointF outerA = a.at(0.5);
        const QPointF outerB = b.at(0.5);
        const QColor colourA = colourAt(innerA);
        const QColor colourB = colourAt(innerB);
        // The filled part: a fan triangle from the centre to two neighbouring inner points.
        triangles << premultipliedVertex(middle, middleColour, 1)
                  << premultipliedVertex(innerA, colourA, 1)
                  << premultipliedVertex(innerB, colourB, 1);
        // This triangle and the next make the fringe quad between inner and outer points. It fades
        // from full strength inside to transparent outside, and each outer vertex keeps its inner
        // point's colour.
        triangles << premultipliedVertex(innerA, colourA, 1)
                  << premultipliedVertex(outerA, colourA, 0)
                  << premultipliedVertex(outerB, colourB, 0);
        triangles << premultipliedVertex(innerA, colourA, 1)
                  << premultipliedVertex(outerB, colourB, 0)
                  << premultipliedVertex(innerB, colourB, 1);
    }
    return triangles;
}

} // namespace zawadio
