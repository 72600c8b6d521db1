/*
 * Reads one notification from its service object, taking each member through a fallback helper so
 * absent or mistyped values leave the defaults.
 */
#include "records/notification.h"

#include "records/records.h"

namespace zawadio::records {

Notification Notification::read(const QJsonObject& notification) {
    Notification record;
    record.title = text(notification, QStringLiteral("title"));
    record.message = shown(notification, QStringLiteral("message"));
    record.date = text(notification, QStringLiteral("date"));
    record.isRead = flag(notification, QStringLiteral("read"));
    record.link = text(notification, QStringLiteral("link"));
    return record;
}

} // namespace zawadio::records
