#pragma once

#include <QAccessibleObject>

class QQuickItem;

namespace zawadio {

// What screen readers meet for the app's choice controls (tabs, segments, chips, picker rows,
// the password field's eye): the control as the kind of choice it is, with its state.
//
// Qt Quick reports every button with the role of its button type ("push button") whatever its
// `Accessible.role`, and screen readers speak no checked or selected state for a push button.
// A control declares the role it is heard as in `choiceRole` (a tab, a radio button or a check
// box); this interface reports that role, the name, description and states of its `Accessible`
// properties, and presses the control on the press action. The control's texts and icons are
// read through its name, not as children.
class ChoiceAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ChoiceAccessible(QQuickItem* control);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QQuickItem* control() const;
};

// Makes screen readers meet every item that declares `choiceRole` through `ChoiceAccessible`.
// Safe to call more than once.
void installChoiceAccessibility();

} // namespace zawadio
