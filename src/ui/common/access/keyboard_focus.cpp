#include "common/access/keyboard_focus.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace zawadio {

namespace {

// Where the last release took the focus from, and the item that has held it since.
struct Released {
    QPointer<QQuickItem> field;
    QPointer<QQuickItem> keeper;
};

Released& lastReleased() {
    static Released released;
    return released;
}

} // namespace

void KeyboardFocus::release(QQuickItem* keeper) {
    if (!keeper)
        return;
    QQuickItem* focused = keeper->window() ? keeper->window()->activeFocusItem() : nullptr;
    lastReleased() = {focused && keeper->isAncestorOf(focused) ? focused : nullptr, keeper};
    if (focused && keeper->isAncestorOf(focused)) {
        // Each item between the field and the keeper forgets it had the focus of its scope.
        for (QQuickItem* item = focused; item && item != keeper; item = item->parentItem())
            item->setFocus(false);
    }
    keeper->forceActiveFocus(Qt::OtherFocusReason);
}

void KeyboardFocus::giveBack() {
    const Released released = std::exchange(lastReleased(), {});
    QQuickItem* field = released.field;
    QQuickItem* keeper = released.keeper;
    if (!field || !keeper || !keeper->window() ||
        keeper->window()->activeFocusItem() != keeper || !field->isVisible() ||
        !field->isEnabled())
        return;
    field->forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace zawadio
