#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// What the app's rounded shapes drawn into the scene graph share: the corner radius, one signal
// for every change of their look, and a redraw when the look or the size changes. A shape whose
// drawing is costly asks `takeShapeChanged()` whether it must build its geometry again.
class RoundedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged)

public:
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

signals:
    void lookChanged();

protected:
    explicit RoundedItem(QQuickItem* parent);

    // For the setters of the shape's own look: draws it anew and tells observers.
    void lookWasChanged();
    // Whether the look or the size changed since the last call.
    bool takeShapeChanged();

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal m_radius = 0;
    bool m_shapeChanged = true;
};

} // namespace zawadio
