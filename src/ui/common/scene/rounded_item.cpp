/*
 * Keeps the shared radius and a dirty flag for rounded shapes. `setRadius` and subclass setters go
 * through `lookWasChanged`, while a size change sets the flag and redraws without emitting
 * `lookChanged`. `takeShapeChanged` reads and clears the flag at once.
 */
#include "common/scene/rounded_item.h"

#include <utility>

namespace zawadio {

RoundedItem::RoundedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void RoundedItem::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    lookWasChanged();
}

void RoundedItem::lookWasChanged() {
    m_shapeChanged = true;
    update();
    emit lookChanged();
}

bool RoundedItem::takeShapeChanged() {
    return std::exchange(m_shapeChanged, false);
}

void RoundedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_shapeChanged = true;
        update();
    }
}

} // namespace zawadio
