/*
 * Sends the item to screen readers as an alert, then as shown again, then emits announced with
 * that same item.
 */
#include "common/access/screen_reader.h"

#include <QAccessible>

namespace zawadio {

void ScreenReader::announce(QObject* item) {
    if (!item)
        return;
    QAccessibleEvent alert(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent shown(item, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(item);
}

} // namespace zawadio
