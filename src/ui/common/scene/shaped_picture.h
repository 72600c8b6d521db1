#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// A picture drawn inside a rounded shape: the texture of an `Image` (its `picture`, usually
// hidden) laid on a polygon with rounded corners, cropped to fill the item like
// `Image.PreserveAspectCrop`. It draws with the scene graph's plain texture material, in the same
// pass as everything else: no offscreen layer and no shader of its own, so lists of round logos
// cost what lists of square pictures cost. The polygon's edge is not smoothed; the items that use
// it draw an outline over it.
class ShapedPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* picture READ picture WRITE setPicture NOTIFY pictureChanged)
    // Radius of the two top corners and of the two bottom corners.
    Q_PROPERTY(qreal topRadius READ topRadius WRITE setTopRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal bottomRadius READ bottomRadius WRITE setBottomRadius NOTIFY shapeChanged)

public:
    explicit ShapedPicture(QQuickItem* parent = nullptr);

    QQuickItem* picture() const { return m_picture; }
    void setPicture(QQuickItem* picture);
    qreal topRadius() const { return m_topRadius; }
    void setTopRadius(qreal radius);
    qreal bottomRadius() const { return m_bottomRadius; }
    void setBottomRadius(qreal radius);

signals:
    void pictureChanged();
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void forgetTexture();

    QPointer<QQuickItem> m_picture;
    QMetaObject::Connection m_textureWatch;
    qreal m_topRadius = 0;
    qreal m_bottomRadius = 0;
};

// The part of a picture of `pictureSize` that fills `area` the way PreserveAspectCrop does: the
// centre of the picture, scaled to cover the area, in the picture's own pixels.
QRectF croppedPart(QSizeF pictureSize, QSizeF area);

} // namespace zawadio
