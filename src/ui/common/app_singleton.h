#pragma once

#include "app_state/app_state.h"
#include "common/qml_singleton.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The application state in QML, as the singleton `App`: `App.started`, `App.t("home")`,
// `App.signedIn`...
struct AppStateForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::AppState)
    QML_SINGLETON
    QML_NAMED_ELEMENT(App)

public:
    static AppState* create(QQmlEngine*, QJSEngine*) { return sharedWithQml(app()); }
};

} // namespace zawadio
