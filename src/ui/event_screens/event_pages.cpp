#include "event_pages.h"

#include "navigation/navigator.h"

namespace zawadio {

void openEvent(const QString& id) {
    Navigator::instance().open(QStringLiteral("EventScreen"), {{QStringLiteral("eventId"), id}});
}

void openOrg(const QString& type, const QString& id) {
    Navigator::instance().open(QStringLiteral("OrgScreen"),
                               {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}});
}

} // namespace zawadio
