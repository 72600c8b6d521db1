#include "common/scene/shaped_picture.h"

#include "common/scene/rounded_outline.h"

#include <QPointer>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <algorithm>

namespace zawadio {

ShapedPicture::ShapedPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ShapedPicture::setPicture(QQuickItem* picture) {
    if (m_picture == picture)
        return;
    m_picture = picture;
    forgetTexture();
    update();
    emit pictureChanged();
}

void ShapedPicture::setTopRadius(qreal radius) {
    if (qFuzzyCompare(m_topRadius, radius))
        return;
    m_topRadius = radius;
    update();
    emit shapeChanged();
}

void ShapedPicture::setBottomRadius(qreal radius) {
    if (qFuzzyCompare(m_bottomRadius, radius))
        return;
    m_bottomRadius = radius;
    update();
    emit shapeChanged();
}

void ShapedPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// The picture's texture provider can only be reached while the scene is synchronised (on the
// render thread, with this thread waiting), so it is followed from there, from the next frame.
void ShapedPicture::forgetTexture() {
    disconnect(m_textureWatch);
    m_textureWatch = {};
}

namespace {

// The picture's node. The texture is taken from the provider again before every frame is drawn,
// as an `Image` can replace it (a new address, a reload) and the old one is freed at the end of
// the scene's synchronisation, before this item hears of the change.
class PictureNode : public QSGGeometryNode {
public:
    PictureNode() : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        m_material.setFiltering(QSGTexture::Linear);
        setMaterial(&m_material);
        setFlag(UsePreprocess);
    }

    void set(QSGTextureProvider* provider, QSizeF size, qreal topRadius, qreal bottomRadius) {
        m_provider = provider;
        m_size = size;
        m_topRadius = topRadius;
        m_bottomRadius = bottomRadius;
        rebuild();
    }

    // Nothing is drawn without a texture; the picture's next texture reaches the item, which
    // sets the node up again.
    bool isSubtreeBlocked() const override { return m_blocked; }

    void preprocess() override {
        QSGTexture* texture = m_provider ? m_provider->texture() : nullptr;
        if (texture != m_material.texture() ||
            (texture && (texture->textureSize() != m_textureSize ||
                         texture->normalizedTextureSubRect() != m_subRect)))
            rebuild();
    }

private:
    // A fan of triangles around the centre; texture coordinates follow the positions through
    // the cropped part of the picture and the texture's place in its atlas. Without a texture
    // nothing is drawn.
    void rebuild() {
        QSGTexture* texture = m_provider ? m_provider->texture() : nullptr;
        m_textureSize = texture ? texture->textureSize() : QSize();
        m_subRect = texture ? texture->normalizedTextureSubRect() : QRectF();
        const bool drawn = texture && !m_textureSize.isEmpty() && !m_size.isEmpty();
        m_material.setTexture(drawn ? texture : nullptr);
        if (m_blocked == drawn) {
            m_blocked = !drawn;
            markDirty(DirtySubtreeBlocked);
        }
        const QList<QPointF> outline =
            drawn ? roundedOutline(m_size, m_topRadius, m_bottomRadius) : QList<QPointF>();
        m_geometry.allocate(int(outline.size()) * 3);
        if (drawn) {
            const QRectF part = croppedPart(m_textureSize, m_size);
            const auto textureAt = [&](QPointF p) {
                const qreal u = (part.x() + p.x() / m_size.width() * part.width()) /
                                m_textureSize.width();
                const qreal v = (part.y() + p.y() / m_size.height() * part.height()) /
                                m_textureSize.height();
                return QPointF(m_subRect.x() + u * m_subRect.width(),
                               m_subRect.y() + v * m_subRect.height());
            };
            QSGGeometry::TexturedPoint2D* vertices = m_geometry.vertexDataAsTexturedPoint2D();
            const QPointF centre(m_size.width() / 2, m_size.height() / 2);
            const QPointF centreTexture = textureAt(centre);
            for (qsizetype i = 0; i < outline.size(); ++i) {
                const QPointF a = outline.at(i);
                const QPointF b = outline.at((i + 1) % outline.size());
                const QPointF ta = textureAt(a);
                const QPointF tb = textureAt(b);
                vertices[3 * i].set(float(centre.x()), float(centre.y()), float(centreTexture.x()),
                                    float(centreTexture.y()));
                vertices[3 * i + 1].set(float(a.x()), float(a.y()), float(ta.x()), float(ta.y()));
                vertices[3 * i + 2].set(float(b.x()), float(b.y()), float(tb.x()), float(tb.y()));
            }
        }
        markDirty(DirtyGeometry | DirtyMaterial);
    }

    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    // The provider belongs to the picture; it is deleted on this thread, which the pointer sees.
    QPointer<QSGTextureProvider> m_provider;
    QSizeF m_size;
    qreal m_topRadius = 0;
    qreal m_bottomRadius = 0;
    QSize m_textureSize;
    QRectF m_subRect;
    bool m_blocked = true;
};

} // namespace

QSGNode* ShapedPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PictureNode*>(old);
    QSGTextureProvider* provider =
        m_picture && m_picture->isTextureProvider() ? m_picture->textureProvider() : nullptr;
    // New textures are announced on the render thread; the redraw is asked for on this item's.
    if (provider && !m_textureWatch)
        m_textureWatch = connect(provider, &QSGTextureProvider::textureChanged, this,
                                 &QQuickItem::update, Qt::QueuedConnection);
    if (!provider || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new PictureNode;
    node->set(provider, size(), m_topRadius, m_bottomRadius);
    return node;
}

QRectF croppedPart(QSizeF pictureSize, QSizeF area) {
    if (pictureSize.isEmpty() || area.isEmpty())
        return {};
    const qreal scale = std::max(area.width() / pictureSize.width(),
                                 area.height() / pictureSize.height());
    const QSizeF shown(area.width() / scale, area.height() / scale);
    return QRectF(QPointF((pictureSize.width() - shown.width()) / 2,
                          (pictureSize.height() - shown.height()) / 2),
                  shown);
}

} // namespace zawadio
