#pragma once

#include <QNetworkInformation>
#include <QObject>

namespace zawadio {

// Tells when the system reports the network reachable again after it was not. Screens that show
// the connection error then load once more by themselves, as if "Try again" had been pressed.
class BackOnline : public QObject {
    Q_OBJECT

public:
    static BackOnline& instance();

    // No default: the program has one, `instance()`.
    explicit BackOnline(QObject* parent);

    // Follows the system's network information (where the platform has a backend for it).
    void watchSystem();

    // What the network information reports; tests call it in place of the system.
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

signals:
    void backOnline();

private:
    bool m_offline = false;
};

} // namespace zawadio
