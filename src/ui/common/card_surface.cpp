/*
 * Draws a rounded card with a fill and an optional border in the scene graph, smoothing its edges
 * by fading vertex alpha across a one-pixel band. Setters and size changes mark the shape as
 * changed and schedule an update; updatePaintNode then refills all six child nodes together, and
 * leaves the tree alone when nothing changed. The straight parts come from cardFillTriangles and
 * cardLineTriangles as flat-coloured nodes, and each corner comes from cardCornerTriangles as
 * vertex-coloured triangles along roundedOutlinePoints. All three shape functions clamp radius and
 * border the same way, so their pieces meet without gaps.
 */
#include "common/card_surface.h"

#include "common/rounded_outline.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace zawadio {

CardSurface::CardSurface(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag, updatePaintNode is never called.
    setFlag(ItemHasContents);
}

void CardSurface::changed() {
    // All four look setters end here: the next updatePaintNode rebuilds every node, and
    // lookChanged fires.
    m_shapeChanged = true;
    update();
    emit lookChanged();
}

void CardSurface::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    changed();
}

void CardSurface::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    changed();
}

void CardSurface::setBorderColor(const QColor& color) {
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    changed();
}

void CardSurface::setBorderWidth(qreal width) {
    if (qFuzzyCompare(m_borderWidth, width))
        return;
    m_borderWidth = width;
    changed();
}

void CardSurface::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only size matters, since all geometry is in item-local coordinates; a move alone needs no
    // rebuild.
    if (newGeometry.size() != oldGeometry.size()) {
        m_shapeChanged = true;
        update();
    }
}

namespace {

// The radius drawn: at least half a pixel (so square corners are smoothed too), at most half the
// shorter side.
qreal drawnRadius(QSizeF size, qreal radius) {
    // Callers check drawable first, so the upper bound is at least 0.5 and clamp's bounds stay
    // ordered. For example, size 40x20 with radius 30 draws 10, and radius 0 draws 0.5.
    return std::clamp(radius, qreal(0.5), std::min(size.width(), size.height()) / 2);
}

bool drawable(QSizeF size) {
    return size.width() >= 1 && size.height() >= 1;
}

// The border's width drawn: none below zero, never more than the corner it runs along.
qreal drawnBorder(qreal borderWidth, qreal r) {
    // A border of 3 on a drawn radius of 2 draws as 2, so the border never runs past the corner
    // arc.
    return std::clamp(borderWidth, qreal(0), r);
}

QSGGeometry::ColoredPoint2D vertex(QPointF at, const QColor& colour, qreal strength) {
    // Colours are premultiplied, as the vertex-colour material expects: red 1.0 at alpha 1.0 with
    // strength 0.5 gives red 128 and alpha 128.
    const qreal a = colour.alphaF() * strength;
    const auto channel = [a](qreal value) { return uchar(std::lround(value * a * 255)); };
    QSGGeometry::ColoredPoint2D point;
    point.set(float(at.x()), float(at.y()), channel(colour.redF()), channel(colour.greenF()),
              channel(colour.blueF()), uchar(std::lround(a * 255)));
    return point;
}

void addRectangle(QList<QPointF>& triangles, qreal left, qreal top, qreal right, qreal bottom) {
    // Bands that come out empty, such as a top band when the radius is half the width, add no
    // triangles.
    if (right <= left || bottom <= top)
        return;
    triangles << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom)
              << QPointF(left, top) << QPointF(right, bottom) << QPointF(left, bottom);
}

} // namespace

QList<QPointF> cardFillTriangles(QSizeF size, qreal radius, qreal borderWidth) {
    if (!drawable(size))
        return {};
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = drawnRadius(size, radius);
    const qreal b = drawnBorder(borderWidth, r);
    QList<QPointF> triangles;
    // For 100x40 with r 8 and b 1: a middle band 1..99 by 8..32, then top and bottom bands 8..92
    // by 1..8 and 32..39, leaving the corner squares to the corner nodes.
    addRectangle(triangles, b, r, w - b, h - r);
    addRectangle(triangles, r, b, w - r, r);
    addRectangle(triangles, r, h - r, w - r, h - b);
    return triangles;
}

QList<QPointF> cardLineTriangles(QSizeF size, qreal radius, qreal borderWidth) {
    if (!drawable(size))
        return {};
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = drawnRadius(size, radius);
    const qreal b = drawnBorder(borderWidth, r);
    QList<QPointF> triangles;
    // No border means no line triangles, and the corners fade the fill itself.
    if (b <= 0)
        return triangles;
    // Four strips between the corners: top, bottom, left and right.
    addRectangle(triangles, r, 0, w - r, b);
    addRectangle(triangles, r, h - b, w - r, h);
    addRectangle(triangles, 0, r, b, h - r);
    addRectangle(triangles, w - b, r, w, h - r);
    return triangles;
}

QList<QSGGeometry::ColoredPoint2D> cardCornerTriangles(QSizeF size, qreal radius,
                                                       qreal borderWidth, int corner,
                                                       const QColor& fill, const QColor& border) {
    if (!drawable(size) || corner < 0 || corner > 3)
        return {};
    const qreal r = drawnRadius(size, radius);
    const qreal b = drawnBorder(borderWidth, r);
    // The corner's points: the outline runs clockwise from the top left, the same number of
    // points along each corner (all four have the same radius).
    const QList<OutlinePoint> outline = roundedOutlinePoints(size, r, r);
    // Relies on the outline giving each corner the same number of points, in clockwise order.
    const qsizetype perCorner = outline.size() / 4;
    // A corner needs at least two points to make one segment.
    if (perCorner < 2)
        return {};
    const QList<OutlinePoint> arc = outline.mid(corner * perCorner, perCorner);

    // Offsets from the edge (negative: inwards) and the colour's strength there.
    struct Step {
        qreal offset;
        const QColor* colour;
        qreal strength;
    };
    QList<Step> steps;
    // With b 3 the steps are -3.5 (border, 0), -2.5 (border, 1), -0.5 (border, 1), 0.5 (border,
    // 0), and the fill reaches -2.5. With b 0.6 the fill reaches -0.5 and the third step is
    // skipped. With no border, the fill alone fades from -0.5 to 0.5.
    qreal fillReach = -0.5;
    const QColor* edgeColour = &fill;
    if (b > 0) {
        edgeColour = &border;
        fillReach = std::min(-b + 0.5, -0.5);
        steps << Step{-b - 0.5, &border, 0} << Step{fillReach, &border, 1};
        if (fillReach < -0.5)
            steps << Step{-0.5, &border, 1};
    } else {
        steps << Step{-0.5, &fill, 1};
    }
    steps << Step{0.5, edgeColour, 0};

    QList<QSGGeometry::ColoredPoint2D> triangles;
    // Each segment takes three vertices for the fill fan plus six for each pair of adjacent steps.
    triangles.reserve((arc.size() - 1) * (3 + (steps.size() - 1) * 6));
    const QPointF centre = arc.constFirst().centre;
    // The fill first, then the edge over it: within one draw, triangles are blended in order.
    if (fill.alpha() > 0) {
        // A fan from the arc's centre out to fillReach, so the fill ends where the edge ramp
        // starts.
        for (qsizetype i = 0; i + 1 < arc.size(); ++i)
            triangles << vertex(centre, fill, 1) << vertex(arc.at(i).at(fillReach), fill, 1)
                      << vertex(arc.at(i + 1).at(fillReach), fill, 1);
    }
    // A transparent edge colour adds no ring, leaving only the fan.
    if (edgeColour->alpha() == 0)
        return triangles;
    for (qsizetype i = 0; i + 1 < arc.size(); ++i) {
        const OutlinePoint& a = arc.at(i);
        const OutlinePoint& c = arc.at(i + 1);
        for (qsizetype s = 0; s + 1 < steps.size(); ++s) {
            const Step& in = steps.at(s);
            const Step& out = steps.at(s + 1);
            const auto inA = vertex(a.at(in.offset), *in.colour, in.strength);
            const auto inC = vertex(c.at(in.offset), *in.colour, in.strength);
            const auto outA = vertex(a.at(out.offset), *out.colour, out.strength);
            const auto outC = vertex(c.at(out.offset), *out.colour, out.strength);
            // Each step pair along a segment forms a quad, split into two triangles that share inA
            // and outC.
            triangles << inA << outA << outC << inA << outC << inC;
        }
    }
    return triangles;
}

namespace {

QSGGeometryNode* flatNode() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    // The node owns geometry and material, so deleting the root frees them along with its
    // children.
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

QSGGeometryNode* colouredNode() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void setFlat(QSGNode* child, const QList<QPointF>& triangles, const QColor& colour) {
    auto* node = static_cast<QSGGeometryNode*>(child);
    // A transparent colour uploads no vertices, but the node stays, so the children keep their
    // fixed order.
    const QList<QPointF> drawn = colour.alpha() > 0 ? triangles : QList<QPointF>();
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(drawn.size()));
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    for (qsizetype i = 0; i < drawn.size(); ++i)
        points[i].set(float(drawn.at(i).x()), float(drawn.at(i).y()));
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    // The material is marked dirty only when the colour actually changed.
    if (material->color() != colour) {
        material->setColor(colour);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

void setColoured(QSGNode* child, const QList<QSGGeometry::ColoredPoint2D>& triangles) {
    auto* node = static_cast<QSGGeometryNode*>(child);
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(triangles.size()));
    std::copy(triangles.cbegin(), triangles.cend(), geometry->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
}

} // namespace

// Six nodes: the fill and the lines (opaque when their colours are), then the four corners.
QSGNode* CardSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Below one pixel the whole tree is dropped; the next drawable frame builds it afresh.
    if (!drawable(size())) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(flatNode());
        root->appendChildNode(flatNode());
        for (int corner = 0; corner < 4; ++corner)
            root->appendChildNode(colouredNode());
        // A new tree is empty, so it must be filled even if no setter ran since the last frame.
        m_shapeChanged = true;
    }
    if (!m_shapeChanged)
        return root;
    m_shapeChanged = false;
    QSGNode* child = root->firstChild();
    // Children are walked in the order they were appended: fill, lines, then the four corners.
    setFlat(child, cardFillTriangles(size(), m_radius, m_borderWidth), m_color);
    child = child->nextSibling();
    setFlat(child, cardLineTriangles(size(), m_radius, m_borderWidth), m_borderColor);
    for (int corner = 0; corner < 4; ++corner) {
        child = child->nextSibling();
        setColoured(child, cardCornerTriangles(size(), m_radius, m_borderWidth, corner, m_color,
                                               m_borderColor));
    }
    return root;
}

} // namespace zawadio
