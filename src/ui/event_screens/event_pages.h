#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// Opens the page of one event (`EventScreen` with its `eventId`) on the navigation stack.
void openEvent(const QString& id);

// The same for QML: `EventPages.openEvent(Records.text(event, "id"))`.
class EventPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void openEvent(const QString& id) { zawadio::openEvent(id); }
};

} // namespace zawadio
