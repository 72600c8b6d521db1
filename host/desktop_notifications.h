#pragma once

#include "platform/platform_services.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

namespace zawadio {

// Desktop notifications through the freedesktop notification service on the session bus
// (`org.freedesktop.Notifications`). Every call is asynchronous and its failure is silent: a
// desktop without the service, or without a session bus, simply shows nothing.
class FreedesktopNotifier : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    // `appIcon`: the icon name the desktop shows beside the text (the app id, which names the
    // installed icon and desktop entry).
    explicit FreedesktopNotifier(QDBusConnection bus, QString appIcon, QObject* parent = nullptr);
    ~FreedesktopNotifier() override;

    void notify(const QString& summary, const QString& body,
                std::function<void()> activated) override;

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QString m_appIcon;
    // What clicking each notification on screen does, by the id the service gave it.
    QHash<uint, std::function<void()>> m_actions;
};

} // namespace zawadio
