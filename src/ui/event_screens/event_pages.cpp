/*
 * Opens an event's page by pushing `EventScreen` with the given id as its `eventId` property.
 */
#include "event_screens/event_pages.h"

#include "navigation/navigator.h"

namespace zawadio {

void openEvent(const QString& id) {
    Navigator::instance().open(QStringLiteral("EventScreen"), {{QStringLiteral("eventId"), id}});
}

} // namespace zawadio
