#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace zawadio {

// One point of a rounded rectangle's outline: on the arc of radius `radius` around `centre`, in
// `direction` (a unit vector) from it. A square corner is its own centre, with radius 0 and no
// direction, so offsets leave it where it is.
struct OutlinePoint {
    QPointF centre;
    QPointF direction;
    qreal radius = 0;

    // The point, or one `offset` pixels further out along its direction (inwards when negative).
    QPointF at(qreal offset = 0) const { return centre + direction * (radius + offset); }
};

// The outline of a rectangle `size` with rounded top and bottom corners, clockwise on the screen
// from the top left, as points no further apart than about two pixels along the corners. Radii
// are clamped to half the shorter side.
QList<OutlinePoint> roundedOutlinePoints(QSizeF size, qreal topRadius, qreal bottomRadius);

// The same outline as plain points.
QList<QPointF> roundedOutline(QSizeF size, qreal topRadius, qreal bottomRadius);

} // namespace zawadio
