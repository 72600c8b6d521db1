/*
 * Moves a Qt Quick item to the end of its parent's child order, which Tab follows.
 */
#include "common/access/focus_order.h"

#include <QQuickItem>

namespace zawadio {

void FocusOrder::moveToEnd(QQuickItem* item) {
    if (!item || !item->parentItem())
        return;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    // With siblings [header, footer, row1, row2], the footer is moved after row2; an item that is
    // already last stays put.
    if (!siblings.isEmpty() && siblings.last() != item)
        item->stackAfter(siblings.last());
}

} // namespace zawadio
