#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>

class QObject;
class QQuickItem;

namespace zawadio {

// What the app's own accessible interfaces for Qt Quick items share: where the item sits in
// the tree screen readers walk, and where it is on the screen.

// Whether an accessibility factory's call is the one to answer: Qt asks once per class of the
// object, most derived first, and a factory answers at the first.
bool firstAskFor(const QString& className, const QObject* object);

// The object behind an item's `Accessible` attached properties, if the item has one.
QObject* accessibleAttached(const QObject* item);

// The item's parent in the accessibility tree, as Qt Quick decides it: the nearest enclosing
// item that has accessible properties and is not ignored, else the window.
QAccessibleInterface* exposedParent(const QQuickItem* item);

// The items inside `item` that screen readers meet as its children, in order: the nearest
// enclosed items with accessible properties that are not ignored.
QList<QQuickItem*> exposedChildren(const QQuickItem* item);

// The states every item shows screen readers: invisible while it or its window is not shown,
// focusable as `focusable` says unless it is disabled, focused while it has the keyboard.
QAccessible::State itemState(const QQuickItem* item, bool focusable);

// The item's box in screen coordinates; empty while it is not shown.
QRect screenRect(const QQuickItem* item);

} // namespace zawadio
