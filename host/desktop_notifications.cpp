/*
 * Shows desktop notifications by calling the freedesktop service's Notify method over D-Bus
 * without waiting for the answer. The id in the reply becomes the key for the click callback in
 * `m_actions`. The service's ActionInvoked and NotificationClosed signals then run that callback
 * or drop the entry. When the bus is not connected, the constructor subscribes to nothing and
 * `notify` sends nothing.
 */
#include "desktop_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace zawadio {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification itself invokes.
const QString defaultAction = QStringLiteral("default");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QString appIcon, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_appIcon(std::move(appIcon)) {
    if (!m_bus.isConnected())
        return;
    // The service broadcasts these signals for every program's notifications, so a subscription
    // sees ids this object never sent.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

FreedesktopNotifier::~FreedesktopNotifier() = default;

void FreedesktopNotifier::notify(const QString& summary, const QString& body,
                                 std::function<void()> activated) {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Plain text only: the service may read markup in the body, so the text is escaped.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName()},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // Notify's arguments in the spec's order: application name, replaces-id 0 for a new
    // notification, icon, summary, body, actions as key/label pairs, hints, and expire timeout -1
    // for the server's default.
    call << QGuiApplication::applicationDisplayName() << uint(0) << m_appIcon << summary
         << body.toHtmlEscaped() << QStringList{defaultAction, summary} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, activated = std::move(activated)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // The reply carries the id the service assigned, which later signals name.
                const QDBusPendingReply<uint> reply = *finished;
                // No service, or it refused: nothing is shown and nothing is said.
                if (reply.isError())
                    return;
                // An entry exists only when a callback was given, so notifications without one
                // leave the table untouched.
                if (activated)
                    m_actions.insert(reply.value(), activated);
            });
}

void FreedesktopNotifier::actionInvoked(uint id, const QString& action) {
    if (action != defaultAction)
        return;
    // Other programs' notifications share the signal; only ours have an entry.
    const std::function<void()> activated = m_actions.take(id);
    if (activated)
        activated();
}

void FreedesktopNotifier::notificationClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    // Every close, whatever its reason, drops the entry, so the table holds only notifications
    // still on screen.
    m_actions.remove(id);
}

} // namespace zawadio
