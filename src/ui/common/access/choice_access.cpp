/*
 * Provides accessible interfaces for choice controls. The factory answers only on Qt's first ask
 * for an object, and only for Qt Quick items that declare `choiceRole`. `ChoiceAccessible` takes
 * its role from that property, and its texts and states from the `Accessible` attached object. It
 * finds its place in the tree and on screen through the `item_access` helpers. It turns both press
 * and toggle into the attached object's `pressAction`.
 */
#include "common/access/choice_access.h"

#include "common/access/item_access.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zawadio {

namespace {

// This one property both marks an item for this interface and holds its role as an integer.
constexpr char roleProperty[] = "choiceRole";

QAccessibleInterface* choiceFactory(const QString& className, QObject* object) {
    // Asks for base classes of the same object get null, so each object gets only one interface.
    if (!firstAskFor(className, object))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    // Only items whose meta-object declares the property qualify; other items are left to the
    // other factories.
    if (!item || item->metaObject()->indexOfProperty(roleProperty) < 0)
        return nullptr;
    return new ChoiceAccessible(item);
}

bool attachedState(const QObject* attached, const char* name) {
    // A missing attached object or property reads as false.
    return attached && attached->property(name).toBool();
}

} // namespace

ChoiceAccessible::ChoiceAccessible(QQuickItem* control) : QAccessibleObject(control) {}

QQuickItem* ChoiceAccessible::control() const {
    // The object is always the `QQuickItem` given to the constructor.
    return static_cast<QQuickItem*>(object());
}

QWindow* ChoiceAccessible::window() const {
    // `isValid` is false once the item is gone, so every reader checks it before touching the
    // item.
    return isValid() ? control()->window() : nullptr;
}

QAccessibleInterface* ChoiceAccessible::parent() const {
    return isValid() ? exposedParent(control()) : nullptr;
}

QRect ChoiceAccessible::rect() const {
    return isValid() ? screenRect(control()) : QRect();
}

QString ChoiceAccessible::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    const QObject* attached = accessibleAttached(control());
    if (!attached)
        return {};
    // Only the name and description are reported; every other kind of text is empty.
    switch (kind) {
    case QAccessible::Name:
        return attached->property("name").toString();
    case QAccessible::Description:
        return attached->property("description").toString();
    default:
        return {};
    }
}

QAccessible::Role ChoiceAccessible::role() const {
    if (!isValid())
        return QAccessible::NoRole;
    // A missing property converts to 0, which is `QAccessible::NoRole`.
    return QAccessible::Role(control()->property(roleProperty).toInt());
}

QAccessible::State ChoiceAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    QQuickItem* item = control();
    const QVariant policy = item->property("focusPolicy");
    // Controls that have `focusPolicy` are focusable unless it is `Qt::NoFocus`; other items go by
    // `activeFocusOnTab`.
    state = itemState(item, policy.isValid() ? policy.toInt() != Qt::NoFocus
                                             : item->activeFocusOnTab());
    const QObject* attached = accessibleAttached(item);
    // These four states are set from the attached object alone.
    state.checkable = attachedState(attached, "checkable");
    state.checked = attachedState(attached, "checked");
    state.selected = attachedState(attached, "selected");
    state.pressed = attachedState(attached, "pressed");
    return state;
}

void* ChoiceAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The action interface is the only extra interface offered.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList ChoiceAccessible::actionNames() const {
    return {pressAction(), toggleAction()};
}

void ChoiceAccessible::doAction(const QString& actionName) {
    // A disabled or destroyed control ignores every action.
    if (!isValid() || !control()->isEnabled())
        return;
    if (actionName != pressAction() && actionName != toggleAction())
        return;
    // The control's `Accessible.onPressAction` presses it.
    if (QObject* attached = accessibleAttached(control()))
        QMetaObject::invokeMethod(attached, "pressAction");
}

void installChoiceAccessibility() {
    QAccessible::installFactory(choiceFactory);
}

} // namespace zawadio
