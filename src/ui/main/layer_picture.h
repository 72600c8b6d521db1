#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// A still picture of another item, taken on request and drawn in its place. A sheet or dialog
// shows what lies under it this way, so the items under it need not be drawn or exposed.
class LayerPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Whether a picture has arrived, and the size of the item it shows (logical pixels).
    Q_PROPERTY(bool taken READ taken NOTIFY takenChanged)
    Q_PROPERTY(QSizeF takenSize READ takenSize NOTIFY takenChanged)

public:
    explicit LayerPicture(QQuickItem* parent = nullptr);

    bool taken() const { return !m_image.isNull(); }
    QSizeF takenSize() const { return m_size; }

    // Starts taking a picture of `source` at the screen's pixel density; false when it cannot be
    // taken (no window). The picture arrives with the next frame.
    Q_INVOKABLE bool take(QQuickItem* source);

signals:
    void takenChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_image;
    QSizeF m_size;
    bool m_newImage = false;
};

} // namespace zawadio
