#include "common/data/picture_turn.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace zawadio {

namespace {

// Only the GUI thread reads and writes it.
bool picturesHeld = false;

} // namespace

PictureTurn::PictureTurn(QQuickItem* parent) : QQuickItem(parent) {}

void PictureTurn::holdAll() {
    picturesHeld = true;
}

void PictureTurn::releaseAll() {
    if (!picturesHeld)
        return;
    picturesHeld = false;
    // A new frame lets every waiting picture look again, even on a screen that stands still.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            quick->update();
    }
}

bool PictureTurn::held() {
    return picturesHeld;
}

bool PictureTurn::inSight(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    if (!window || !item.isVisible() || item.width() <= 0 || item.height() <= 0)
        return false;
    QRectF seen = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    seen &= QRectF(0, 0, window->width(), window->height());
    for (const QQuickItem* above = item.parentItem(); above && !seen.isEmpty();
         above = above->parentItem()) {
        if (above->clip())
            seen &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    }
    return !seen.isEmpty();
}

void PictureTurn::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && !m_due)
        watch(value.window);
}

// Looks after every frame that reaches the screen while the picture waits, at what that frame
// showed: items made or moved in a frame are laid out by then, and a frame with new items comes
// by itself, so no picture in sight waits for some later change of the screen.
void PictureTurn::watch(QQuickWindow* window) {
    disconnect(m_frames);
    if (window)
        m_frames = connect(window, &QQuickWindow::frameSwapped, this, &PictureTurn::look,
                           Qt::QueuedConnection);
}

void PictureTurn::look() {
    if (m_due || picturesHeld || !inSight(*this))
        return;
    m_due = true;
    disconnect(m_frames);
    emit dueChanged();
}

} // namespace zawadio
