#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// Talks to screen readers beyond what the items tell them by themselves.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Asks screen readers to read the item out now, once, even when its text is the same as
    // last time, without moving the keyboard focus. The item is a notification (its accessible
    // role): it is sent as an alert, and as shown again, which is what the Linux accessibility
    // bus passes on (it drops alerts) and what screen readers there read out for notifications.
    Q_INVOKABLE void announce(QObject* item);

signals:
    // An item was read out (after the events went to screen readers).
    void announced(QObject* item);
};

} // namespace zawadio
