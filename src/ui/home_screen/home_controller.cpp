/*
 * Holds the home tab's `ApiLoader` for the `home` answer. A new loader is made on start and on
 * each refresh, replacing and discarding the previous one. A counter keeps `refreshing` set until
 * the app's quiet reload of the user and counters finishes.
 */
#include "home_screen/home_controller.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"

namespace zawadio {

HomeController::HomeController(QObject* parent) : QObject(parent) {}

HomeController::~HomeController() = default;

void HomeController::start() {
    // `m_loader` is a `QPointer`, so a loader destroyed elsewhere reads as null and a new one is
    // made.
    if (!m_loader)
        newLoader();
}

void HomeController::newLoader() {
    // Deleted later, not at once, because bindings may still hold the old loader during this
    // event.
    if (m_loader)
        m_loader->deleteLater();
    m_loader = new ApiLoader([] { return app().api().get(QStringLiteral("home")); }, this);
    // Signalled before `start`, so views bind to the new loader before it begins loading.
    emit loaderChanged();
    m_loader->start();
}

void HomeController::refresh() {
    fireAndForget(refreshTask());
}

QCoro::Task<> HomeController::refreshTask() {
    QPointer<HomeController> self(this);
    if (++m_refreshes == 1)
        emit refreshingChanged();
    newLoader();
    co_await app().refreshQuietly();
    if (self && --m_refreshes == 0)
        emit refreshingChanged();
}

} // namespace zawadio
