#include "activity_screens/notifications_controller.h"

#include "api/api_exception.h"
#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/links.h"
#include "records/records.h"

namespace zawadio {

namespace {

const QString unreadCounter = QStringLiteral("notifications");

QCoro::Task<> markAllRead() {
    const quint64 session = app().session();
    try {
        co_await app().api().post(QStringLiteral("notifications_read"));
        // Read in the session that asked; a new session has counters of its own.
        if (app().session() == session)
            app().setCount(unreadCounter, 0);
    } catch (const ApiException&) {
        // The counter keeps its value; the next load asks again.
    }
}

QCoro::Task<QJsonObject> loadNotifications() {
    const QJsonObject answer = co_await app().api().get(QStringLiteral("notifications"));
    if (app().count(unreadCounter) > 0)
        fireAndForget(markAllRead());
    co_return answer;
}

} // namespace

NotificationsController::NotificationsController(QObject* parent)
    : ActivityList(loadNotifications, parent) {}

bool NotificationsController::isRead(const QJsonObject& notification) {
    return records::flag(notification, QStringLiteral("read"));
}

QUrl NotificationsController::linkOf(const QJsonObject& notification) {
    const QUrl address = webAddress(records::text(notification, QStringLiteral("link")));
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return address;
    return QUrl();
}

bool NotificationsController::opens(const QJsonObject& notification) {
    return linkOf(notification).isValid();
}

void NotificationsController::open(const QJsonObject& notification) {
    // The link goes to the browser as received, once it is known to be a web address.
    if (opens(notification))
        openUrl(records::text(notification, QStringLiteral("link")));
}

} // namespace zawadio
