#pragma once

#include <QObject>
#include <QStringList>

#include <QQuickItem>

// What a screen reader finds in the window, read through the accessibility interfaces the way
// an assistive technology reads them.
class AccessTree : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Switches the accessibility layer on, as a screen reader does when it starts after the
    // window is already open.
    Q_INVOKABLE void activate();

    // Every object a screen reader can reach in `item`'s window that takes the keyboard focus
    // but has no role or no name, one line each (class, object name, role, where it sits).
    // Objects that are not shown, and everything inside them, are skipped.
    Q_INVOKABLE QStringList unnamedFocusable(QQuickItem* item) const;

    // How many focusable objects the last walk met (a walk that reads nothing checks nothing).
    Q_INVOKABLE int focusableSeen() const { return m_focusableSeen; }

    // The names of the focusable objects the last walk met, in tree order.
    Q_INVOKABLE QStringList focusableNames() const { return m_names; }

private:
    mutable int m_focusableSeen = 0;
    mutable QStringList m_names;
};
