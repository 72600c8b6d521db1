/*
 * Reads the list form of an event from one service object; Event::read calls this first to fill
 * its own base part, then adds its page-only members.
 */
#include "records/event_summary.h"

#include "records/records.h"

namespace zawadio::records {

EventSummary EventSummary::read(const QJsonObject& event) {
    EventSummary summary;
    summary.id = text(event, QStringLiteral("id"));
    summary.name = text(event, QStringLiteral("name"));
    summary.date = text(event, QStringLiteral("date"));
    summary.location = text(event, QStringLiteral("location"));
    const std::optional<QJsonObject> org = optionalObject(event, QStringLiteral("org"));
    // hasOrg is true for any org object, even an empty one, and orgName is read only then.
    summary.hasOrg = org.has_value();
    if (org)
        summary.orgName = text(*org, QStringLiteral("name"));
    return summary;
}

} // namespace zawadio::records
