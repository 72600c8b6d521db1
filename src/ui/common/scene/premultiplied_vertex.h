#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>

namespace zawadio {

// A vertex for the scene graph's vertex-colour material, which takes premultiplied colours:
// `colour` at `strength` (0 transparent .. 1 the colour as it is) at point `at`.
QSGGeometry::ColoredPoint2D premultipliedVertex(QPointF at, const QColor& colour, qreal strength);

} // namespace zawadio
