/*
 * Sends an accessibility alert event for an item so screen readers read it out at once.
 */
#include "common/screen_reader.h"

#include <QAccessible>

namespace zawadio {

void ScreenReader::announce(QObject* item) {
    // A null item is ignored, so QML may pass an item that is not there yet.
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace zawadio
