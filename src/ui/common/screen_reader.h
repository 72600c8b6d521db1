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

    // Asks screen readers to read the item out now, as an alert, even when its text is the
    // same as last time.
    Q_INVOKABLE static void announce(QObject* item);
};

} // namespace zawadio
