#pragma once

#include "activity_screens/activity_list.h"
#include "records/notification.h"

#include <QUrl>

namespace zawadio {

// The user's notifications. Every load (opening, retry, pull to refresh) fetches the list and,
// while the unread counter is above 0, marks everything read on the service without waiting:
// when that succeeds the counter becomes 0 and the bell's badge goes; a failure is ignored and
// the next load tries again. The rows keep the `read` flags they arrived with.
class NotificationsController : public zawadio::ActivityList { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotificationsController(QObject* parent = nullptr);

    // Whether the row reacts to a tap: its `link` is a web address.
    static bool opens(const records::Notification& notification);
    // The web address a notification opens; invalid when it has none. A link without a scheme
    // is taken as a secure web address; other schemes (mail, telephone, anything else) are not
    // opened from a notification.
    static QUrl linkOf(const records::Notification& notification);
    // Hands the notification's link to the browser.
    static void open(const records::Notification& notification);
};

// What a notification row does with its record, for QML: `NotificationRecord.opens(notification)`.
class NotificationRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool opens(const zawadio::records::Notification& n) {
        return NotificationsController::opens(n);
    }
    Q_INVOKABLE static void open(const zawadio::records::Notification& n) {
        NotificationsController::open(n);
    }
};

} // namespace zawadio
