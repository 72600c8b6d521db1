/*
 * Builds a rounded rectangle's outline corner by corner, clockwise from the top left. Each corner
 * is a quarter arc of points sharing its centre and radius, and `roundedOutline` turns them into
 * plain positions.
 */
#include "common/scene/rounded_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zawadio {

QList<OutlinePoint> roundedOutlinePoints(QSizeF size, qreal topRadius, qreal bottomRadius) {
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal limit = std::min(w, h) / 2;
    const qreal top = std::clamp(topRadius, qreal(0), limit);
    const qreal bottom = std::clamp(bottomRadius, qreal(0), limit);
    constexpr qreal pi = std::numbers::pi;
    QList<OutlinePoint> points;
    // One corner: a quarter circle around `centre` from `startAngle`, clockwise on the screen.
    const auto corner = [&](QPointF centre, qreal radius, qreal startAngle, QPointF square) {
        if (radius <= 0) {
            points.append({square, QPointF(), 0});
            return;
        }
        // About one step per two pixels of quarter arc (radius·π/2 long), kept between 2 and 32
        // steps. Radius 10 gives ceil(7.85) = 8 steps, so nine points.
        const int steps = std::clamp(int(std::ceil(radius * pi / 2 / 2)), 2, 32);
        // Both ends of each arc are included, so one corner's last point and the next corner's
        // first bound the straight side between them.
        for (int i = 0; i <= steps; ++i) {
            const qreal angle = startAngle + pi / 2 * i / steps;
            points.append({centre, QPointF(std::cos(angle), std::sin(angle)), radius});
        }
    };
    corner({top, top}, top, pi, {0, 0});
    corner({w - top, top}, top, 3 * pi / 2, {w, 0});
    corner({w - bottom, h - bottom}, bottom, 0, {w, h});
    corner({bottom, h - bottom}, bottom, pi / 2, {0, h});
    return points;
}

QList<QPointF> roundedOutline(QSizeF size, qreal topRadius, qreal bottomRadius) {
    QList<QPointF> points;
    for (const OutlinePoint& point : roundedOutlinePoints(size, topRadius, bottomRadius))
        points.append(point.at());
    return points;
}

} // namespace zawadio
