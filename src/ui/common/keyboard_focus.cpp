#include "common/keyboard_focus.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

void KeyboardFocus::release(QQuickItem* keeper) {
    if (!keeper)
        return;
    QQuickItem* focused = keeper->window() ? keeper->window()->activeFocusItem() : nullptr;
    if (focused && keeper->isAncestorOf(focused)) {
        // Each item between the field and the keeper forgets it had the focus of its scope.
        for (QQuickItem* item = focused; item && item != keeper; item = item->parentItem())
            item->setFocus(false);
    }
    keeper->forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace zawadio
