/*
 * Helpers shared by the app's accessible interfaces for Qt Quick items. They find the attached
 * `Accessible` object by its class name, walk up to the nearest exposed ancestor or the window,
 * and collect the nearest exposed descendants. They also compute the states and the screen box
 * that every such interface reports.
 */
#include "common/access/item_access.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

namespace {

// Whether screen readers meet the item itself rather than only its children, as Qt Quick
// decides it: items with accessible properties that are not ignored.
bool exposed(const QQuickItem* item) {
    const QObject* attached = accessibleAttached(item);
    // An item whose attached object marks it ignored is passed over just like an item without one.
    return attached && !attached->property("ignored").toBool();
}

void collectExposed(const QQuickItem* item, QList<QQuickItem*>* found) {
    // The recursion stops at each exposed child, so a row holding an exposed button and a plain
    // box with exposed text yields the button and the text.
    for (QQuickItem* child : item->childItems()) {
        if (exposed(child))
            found->append(child);
        else
            collectExposed(child, found);
    }
}

} // namespace

bool firstAskFor(const QString& className, const QObject* object) {
    // Only an ask for the object's own most-derived class name matches; a null object never does.
    return object && className == QLatin1String(object->metaObject()->className());
}

QObject* accessibleAttached(const QObject* item) {
    for (QObject* child : item->children()) {
        // The attached object is recognised by its class name, and the first matching child wins.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

QAccessibleInterface* exposedParent(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    QQuickItem* top = window ? window->contentItem() : nullptr;
    QQuickItem* up = item->parentItem();
    // The walk stops at the window's content item, which stands for the window itself.
    while (up && up != top && !exposed(up))
        up = up->parentItem();
    // An item with no window and no exposed ancestor has no parent.
    if (!up)
        return nullptr;
    if (up == top)
        return QAccessible::queryAccessibleInterface(window);
    return QAccessible::queryAccessibleInterface(up);
}

QList<QQuickItem*> exposedChildren(const QQuickItem* item) {
    QList<QQuickItem*> found;
    collectExposed(item, &found);
    return found;
}

QAccessible::State itemState(const QQuickItem* item, bool focusable) {
    QAccessible::State state;
    const QWindow* window = item->window();
    // A zero opacity counts as invisible, just like a hidden item or window.
    if (!window || !window->isVisible() || !item->isVisible() || qFuzzyIsNull(item->opacity()))
        state.invisible = true;
    state.focusable = focusable;
    state.focused = item->hasActiveFocus();
    if (!item->isEnabled()) {
        // Being disabled overrides the `focusable` argument.
        state.disabled = true;
        state.focusable = false;
    }
    return state;
}

QRect screenRect(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    if (!window || !item->isVisible())
        return {};
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    // The position is rounded to whole pixels, while the size is truncated, so a width of 10.7
    // gives 10.
    return QRect(window->mapToGlobal(topLeft.toPoint()),
                 QSize(int(item->width()), int(item->height())));
}

} // namespace zawadio
