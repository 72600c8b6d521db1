/*
 * Finds the window behind a QML object and asks the desktop for attention or focus.
 * askForAttention acts only on an inactive window, passing it to a replaceable handler or to
 * QWindow::alert. bringToFront restores, raises and activates a window, and alerts when activation
 * does not take.
 */
#include "platform/window_attention.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

namespace {

std::function<void(QWindow*)>& handler() {
    static std::function<void(QWindow*)> current;
    return current;
}

QQuickItem* itemOf(QObject* from) {
    // Walks QObject parents, so a non-visual object owned by an item still finds that item's
    // window.
    for (QObject* object = from; object; object = object->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            return item;
    }
    return nullptr;
}

} // namespace

void askForAttention(QObject* from) {
    QQuickItem* item = itemOf(from);
    QWindow* window = item ? item->window() : nullptr;
    if (!window || window->isActive())
        return;
    // An empty std::function tests false, so setting an empty handler falls back to alert. With 0,
    // the alert lasts until the window is activated.
    if (handler())
        handler()(window);
    else
        window->alert(0);
}

void bringToFront(QWindow* window) {
    if (!window || !window->isVisible())
        return;
    // Only the minimised flag is cleared, so a maximised or full-screen state is kept.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
    if (!window->isActive())
        window->alert(0);
}

QWindow* appWindow() {
    // The first visible QQuickWindow in Qt's list of top-level windows is returned.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<QQuickWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

void setAttentionHandler(std::function<void(QWindow*)> replacement) {
    handler() = std::move(replacement);
}

} // namespace zawadio
