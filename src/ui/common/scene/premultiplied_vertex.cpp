/*
 * Builds a scene-graph vertex whose colour channels are each multiplied by the colour's alpha and
 * the strength, then rounded to bytes. For example, half-alpha white at strength 1 gives 128 in
 * every channel and in alpha.
 */
#include "common/scene/premultiplied_vertex.h"

#include <cmath>

namespace zawadio {

QSGGeometry::ColoredPoint2D premultipliedVertex(QPointF at, const QColor& colour, qreal strength) {
    const qreal a = colour.alphaF() * strength;
    const auto channel = [a](qreal value) { return uchar(std::lround(value * a * 255)); };
    QSGGeometry::ColoredPoint2D point;
    point.set(float(at.x()), float(at.y()), channel(colour.redF()), channel(colour.greenF()),
              channel(colour.blueF()), uchar(std::lround(a * 255)));
    return point;
}

} // namespace zawadio
