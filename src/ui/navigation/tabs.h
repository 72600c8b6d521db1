#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zawadio {

class AppState;

// The selected tab of the shell, for the whole run: the shell shows it, and the screens that
// lead elsewhere set it (the home tab's "See all" links, "Find a charity" in an empty list of
// donations). It outlives the shell, so a new language rebuilds the tabs on the same one. When
// the user signs out, the home tab is selected.
//     Tabs.current = Tabs.Events
class Tabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)

public:
    // The shell's tabs, in their order.
    enum Tab { Home, Directory, Events, Account };
    Q_ENUM(Tab)

    // The tabs of the application state `app()` in place when they are first used.
    static Tabs& instance();
    static Tabs* create(QQmlEngine*, QJSEngine*);

    // Tabs that go home when the user of `state` signs out.
    explicit Tabs(AppState& state, QObject* parent = nullptr);

    int current() const { return m_current; }
    // Announced only when the tab really changes.
    void setCurrent(int tab);

signals:
    void currentChanged();

private:
    int m_current = Home;
};

} // namespace zawadio
