#include "activity_screens/notifications_controller.h"

#include "api/api_exception.h"
#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/links.h"
#include "records/notification.h"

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
    : ActivityList(loadNotifications, RecordList::readerOf<records::Notification>(), parent) {}

QUrl NotificationsController::linkOf(const records::Notification& notification) {
    const QUrl address = webAddress(notification.link);
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return address;
    return QUrl();
}

bool NotificationsController::opens(const records::Notification& notification) {
    return linkOf(notification).isValid();
}

void NotificationsController::open(const records::Notification& notification) {
    // The link goes to the browser as received, once it is known to be a web address.
    if (opens(notification))
        openUrl(notification.link);
}

} // namespace zawadio
