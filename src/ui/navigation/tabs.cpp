/*
 * Keeps the shell's selected tab in one shared object tied to the app state, which is taken on
 * first use; the tab returns to Home on logout, and setCurrent emits only on a real change.
 */
#include "navigation/tabs.h"

#include "app_state/app_state.h"
#include "common/qml_singleton.h"

namespace zawadio {

Tabs& Tabs::instance() {
    static Tabs* tabs = new Tabs(app());
    return *tabs;
}

Tabs* Tabs::create(QQmlEngine*, QJSEngine*) {
    return sharedWithQml(instance());
}

Tabs::Tabs(AppState& state, QObject* parent) : QObject(parent) {
    connect(&state, &AppState::loggedOut, this, [this] { setCurrent(Home); });
}

void Tabs::setCurrent(int tab) {
    if (tab == m_current)
        return;
    m_current = tab;
    emit currentChanged();
}

} // namespace zawadio
