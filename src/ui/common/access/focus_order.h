#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace zawadio {

// The order in which Tab visits what a view holds.
class FocusOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Puts `item` after all its siblings, so Tab reaches it after them: a list's footer ("Show
    // more") comes after the rows the list made after it.
    Q_INVOKABLE static void moveToEnd(QQuickItem* item);
};

} // namespace zawadio
