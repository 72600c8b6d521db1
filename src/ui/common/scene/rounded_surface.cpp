#include "common/scene/rounded_surface.h"

#include "common/scene/premultiplied_vertex.h"
#include "common/scene/rounded_outline.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zawadio {

RoundedSurface::RoundedSurface(QQuickItem* parent) : RoundedItem(parent) {}

void RoundedSurface::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    lookWasChanged();
}

void RoundedSurface::setBorderColor(const QColor& color) {
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    lookWasChanged();
}

void RoundedSurface::setBorderWidth(qreal width) {
    if (qFuzzyCompare(m_borderWidth, width))
        return;
    m_borderWidth = width;
    lookWasChanged();
}

namespace {

// The radius drawn: at least half a pixel (so square corners are smoothed too), at most half the
// shorter side.
qreal drawnRadius(QSizeF size, qreal radius) {
    return std::clamp(radius, qreal(0.5), std::min(size.width(), size.height()) / 2);
}

bool drawable(QSizeF size) {
    return size.width() >= 1 && size.height() >= 1;
}

// The border's width drawn: none below zero, never more than the corner it runs along.
qreal drawnBorder(qreal borderWidth, qreal r) {
    return std::clamp(borderWidth, qreal(0), r);
}

// A surface's measures as drawn.
struct Measures {
    qreal w;
    qreal h;
    qreal r;
    qreal b;
};

Measures measures(QSizeF size, qreal radius, qreal borderWidth) {
    const qreal r = drawnRadius(size, radius);
    return {size.width(), size.height(), r, drawnBorder(borderWidth, r)};
}

// How far from the edge (negative: inwards) the fill reaches: to where the edge band is at full
// strength, so the band's fading parts lie over the fill inside and over the surroundings
// outside.
qreal fillReach(qreal b) {
    return b > 0 ? std::min(-b + 0.5, -0.5) : -0.5;
}

// A corner's arc (0 top left, 1 top right, 2 bottom right, 3 bottom left), clockwise on the
// screen. Few points, as a list holds hundreds of corners: at most six arcs, which stray less
// than a fifth of a pixel from a circle of 22 pixels.
QList<OutlinePoint> cornerArc(QSizeF size, qreal r, int corner) {
    const QPointF centres[] = {{r, r},
                               {size.width() - r, r},
                               {size.width() - r, size.height() - r},
                               {r, size.height() - r}};
    constexpr qreal pi = std::numbers::pi;
    const qreal startAngles[] = {pi, 1.5 * pi, 0, 0.5 * pi};
    const int segments = std::clamp(int(std::ceil(r / 2)), 2, 6);
    QList<OutlinePoint> arc;
    for (int i = 0; i <= segments; ++i) {
        const qreal angle = startAngles[corner] + pi / 2 * i / segments;
        arc.append({centres[corner], QPointF(std::cos(angle), std::sin(angle)), r});
    }
    return arc;
}

void addRectangle(QList<QPointF>& triangles, qreal left, qreal top, qreal right, qreal bottom) {
    if (right <= left || bottom <= top)
        return;
    triangles << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom)
              << QPointF(left, top) << QPointF(right, bottom) << QPointF(left, bottom);
}

} // namespace

QList<QPointF> surfaceFillTriangles(QSizeF size, qreal radius, qreal borderWidth) {
    if (!drawable(size))
        return {};
    const auto [w, h, r, b] = measures(size, radius, borderWidth);
    QList<QPointF> triangles;
    addRectangle(triangles, b, r, w - b, h - r);
    addRectangle(triangles, r, b, w - r, r);
    addRectangle(triangles, r, h - r, w - r, h - b);
    // A fan in each corner, out to the edge band's full strength.
    const qreal reach = fillReach(b);
    for (int corner = 0; corner < 4; ++corner) {
        const QList<OutlinePoint> arc = cornerArc(size, r, corner);
        for (qsizetype i = 0; i + 1 < arc.size(); ++i)
            triangles << arc.at(i).centre << arc.at(i).at(reach) << arc.at(i + 1).at(reach);
    }
    return triangles;
}

QList<QPointF> surfaceLineTriangles(QSizeF size, qreal radius, qreal borderWidth) {
    if (!drawable(size))
        return {};
    const auto [w, h, r, b] = measures(size, radius, borderWidth);
    QList<QPointF> triangles;
    if (b <= 0)
        return triangles;
    addRectangle(triangles, r, 0, w - r, b);
    addRectangle(triangles, r, h - b, w - r, h);
    addRectangle(triangles, 0, r, b, h - r);
    addRectangle(triangles, w - b, r, w, h - r);
    return triangles;
}

SurfaceCornerMesh surfaceCornerMesh(QSizeF size, qreal radius, qreal borderWidth, int corner,
                                    const QColor& fill, const QColor& border) {
    if (!drawable(size) || corner < 0 || corner > 3)
        return {};
    const auto [w, h, r, b] = measures(size, radius, borderWidth);
    const QColor& colour = b > 0 ? border : fill;
    if (colour.alpha() == 0)
        return {};
    // Offsets from the edge (negative: inwards) and the colour's strength there.
    struct Step {
        qreal offset;
        qreal strength;
    };
    QList<Step> steps;
    const qreal reach = fillReach(b);
    if (b > 0) {
        steps << Step{-b - 0.5, 0} << Step{reach, 1};
        if (reach < -0.5)
            steps << Step{-0.5, 1};
    } else {
        steps << Step{reach, 1};
    }
    steps << Step{0.5, 0};

    // One vertex per point of the arc and step; two triangles between neighbours.
    const QList<OutlinePoint> arc = cornerArc(size, r, corner);
    const auto stepCount = quint16(steps.size());
    SurfaceCornerMesh mesh;
    mesh.vertices.reserve(arc.size() * steps.size());
    for (const OutlinePoint& point : arc)
        for (const Step& step : steps)
            mesh.vertices << premultipliedVertex(point.at(step.offset), colour, step.strength);
    for (quint16 i = 0; i + 1 < quint16(arc.size()); ++i) {
        for (quint16 s = 0; s + 1 < stepCount; ++s) {
            const quint16 inA = i * stepCount + s;
            const quint16 outA = inA + 1;
            const quint16 inC = inA + stepCount;
            const quint16 outC = inC + 1;
            mesh.indices << inA << outA << outC << inA << outC << inC;
        }
    }
    return mesh;
}

namespace {

QSGGeometryNode* flatNode() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

QSGGeometryNode* colouredNode() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                     QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void setFlat(QSGNode* child, const QList<QPointF>& triangles, const QColor& colour) {
    auto* node = static_cast<QSGGeometryNode*>(child);
    const QList<QPointF> drawn = colour.alpha() > 0 ? triangles : QList<QPointF>();
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(drawn.size()));
    QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
    for (qsizetype i = 0; i < drawn.size(); ++i)
        points[i].set(float(drawn.at(i).x()), float(drawn.at(i).y()));
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    if (material->color() != colour) {
        material->setColor(colour);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

void setColoured(QSGNode* child, const SurfaceCornerMesh& mesh) {
    auto* node = static_cast<QSGGeometryNode*>(child);
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(mesh.vertices.size()), int(mesh.indices.size()));
    std::copy(mesh.vertices.cbegin(), mesh.vertices.cend(), geometry->vertexDataAsColoredPoint2D());
    std::copy(mesh.indices.cbegin(), mesh.indices.cend(), geometry->indexDataAsUShort());
    node->markDirty(QSGNode::DirtyGeometry);
}

} // namespace

// Six nodes: the fill and the lines (opaque when their colours are), then the four corners.
QSGNode* RoundedSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!drawable(size())) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    const bool fresh = !root;
    if (fresh) {
        root = new QSGNode;
        root->appendChildNode(flatNode());
        root->appendChildNode(flatNode());
        for (int corner = 0; corner < 4; ++corner)
            root->appendChildNode(colouredNode());
    }
    // A new root has no geometry yet: it is built whatever changed.
    if (!takeShapeChanged() && !fresh)
        return root;
    QSGNode* child = root->firstChild();
    setFlat(child, surfaceFillTriangles(size(), radius(), m_borderWidth), m_color);
    child = child->nextSibling();
    setFlat(child, surfaceLineTriangles(size(), radius(), m_borderWidth), m_borderColor);
    for (int corner = 0; corner < 4; ++corner) {
        child = child->nextSibling();
        setColoured(child, surfaceCornerMesh(size(), radius(), m_borderWidth, corner, m_color,
                                             m_borderColor));
    }
    return root;
}

} // namespace zawadio
