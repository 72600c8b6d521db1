/*
 * Takes a still image of another item and draws it as this item's content. `take` starts an
 * asynchronous grab at the window's pixel ratio. The newest grab's `ready` stores the image and
 * schedules a repaint. `updatePaintNode` then builds or updates a textured image node. Older grabs
 * that arrive late are ignored by comparing against `m_grab`.
 */
#include "layer_picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>

namespace zawadio {

LayerPicture::LayerPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

bool LayerPicture::take(QQuickItem* source) {
    if (!source || !source->window())
        return false;
    const QSizeF size = source->size();
    const qreal ratio = source->window()->effectiveDevicePixelRatio();
    // Rounded up so the image covers the whole item: 100.3 logical pixels at ratio 1.5 gives 151
    // device pixels.
    QSharedPointer<QQuickItemGrabResult> grab = source->grabToImage(
        QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))));
    if (!grab)
        return false;
    // A picture asked for earlier and still on its way is not wanted any more.
    m_grab = grab;
    QQuickItemGrabResult* asked = grab.data();
    connect(asked, &QQuickItemGrabResult::ready, this, [this, asked, size] {
        // Only the grab in `m_grab` may set the picture, so an overtaken one changes nothing.
        if (m_grab.data() != asked)
            return;
        m_image = asked->image();
        // The logical size at the time of the request is kept for `takenSize`, not the grab's
        // pixel size.
        m_size = size;
        m_newImage = true;
        update();
        emit takenChanged();
    });
    return true;
}

QSGNode* LayerPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    // Without an image or window, the old node is deleted and returning null draws nothing.
    if (m_image.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A freshly made node has no texture yet, so the current image is uploaded regardless of
        // the flag.
        m_newImage = true;
    }
    if (m_newImage) {
        // The node owns its textures, so each image uploaded here is released by the node rather
        // than by this item.
        node->setTexture(window()->createTextureFromImage(m_image));
        m_newImage = false;
    }
    node->setRect(boundingRect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}

} // namespace zawadio
