#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// Moves the keyboard focus where the toolkit alone would not.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Takes the keyboard focus out of whatever field of `keeper` holds it and leaves it on
    // `keeper` itself: a form that sends its request calls this on its page, so further key
    // presses no longer reach the field. Giving a focus scope the focus alone would hand it
    // straight back to the field it last held.
    Q_INVOKABLE static void release(QQuickItem* keeper);

    // Gives the keyboard focus back to the field the last `release` took it from, when the
    // keeper still holds it (the user has not gone elsewhere since) and the field is still
    // shown and enabled: a form whose request failed hands the keyboard back to the user.
    Q_INVOKABLE static void giveBack();
};

} // namespace zawadio
