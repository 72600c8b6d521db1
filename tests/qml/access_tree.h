#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>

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

    // Every shown field in `item`'s window that hides what is typed and gives a screen reader
    // more than it should, one line each: not reported as a password field, no name, or a
    // clear character of its text in the value or in any text range, character, word or line
    // the text interface hands out. `passwordFieldsSeen` tells how many such fields were read.
    Q_INVOKABLE QStringList passwordFaults(QQuickItem* item);
    Q_INVOKABLE int passwordFieldsSeen() const { return m_passwordFields; }

    // Focusable choices in `item`'s window (checkable controls, and the app's chips, tabs and
    // picker rows with their `selected` or `current`) whose accessible states disagree with the
    // control: not reported checkable, or not reported checked exactly while shown as chosen.
    // Every checkable or chosen control also has a role whose state screen readers speak (a
    // check box, radio button or tab, not a push button).
    Q_INVOKABLE QStringList stateFaults(QQuickItem* item) const;

    // How a screen reader meets `item`: { role, name, description, value, passwordEdit,
    // focused, checkable, checked, pressed, selected }.
    Q_INVOKABLE QVariantMap read(QObject* item) const;

    // Whether a screen reader walking down from `item`'s window meets `item`, and finds it
    // at its place among its parent's children (an object its parent does not list is taken
    // for a stale one and not read).
    Q_INVOKABLE bool inTree(QQuickItem* item) const;

    // From now on, keeps the changes of `item`'s checked, selected and pressed states that are
    // reported to screen readers, forgetting those kept before.
    Q_INVOKABLE void recordStateChanges(QObject* item);
    // The states whose change was reported since `recordStateChanges`, one entry per report.
    Q_INVOKABLE QStringList stateChanges() const { return m_stateChanges; }

private slots:
    void noteStateChange();

private:
    int m_passwordFields = 0;

    mutable int m_focusableSeen = 0;
    mutable QStringList m_names;
    QList<QMetaObject::Connection> m_recording;
    QHash<int, QString> m_stateNames;
    QStringList m_stateChanges;
};
