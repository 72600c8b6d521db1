/*
 * Swallows auto-repeated key presses and releases of Enter and Return, and of Space unless the
 * focused item types text. It is judged only when the event reaches a Quick window.
 */
#include "shell/held_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

namespace {

bool typesText(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

} // namespace

void HeldKeyFilter::install() {
    QCoreApplication* application = QCoreApplication::instance();
    // The filter is the application's own child, so a direct child of this type means it is
    // installed already and the call returns.
    if (!application ||
        application->findChild<HeldKeyFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new HeldKeyFilter(application));
}

bool HeldKeyFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat())
        return false;
    // Key events reach the window first, then its items: judged once, at the window.
    const auto* window = qobject_cast<QQuickWindow*>(receiver);
    if (!window)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Space:
        // A repeated Space still reaches text inputs and edits, where it types.
        return !typesText(window->activeFocusItem());
    default:
        return false;
    }
}

} // namespace zawadio
