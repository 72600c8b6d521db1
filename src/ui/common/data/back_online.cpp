/*
 * Turns the system's reachability reports into one backOnline signal, emitted only when a known
 * offline state gives way to Online. watchSystem loads the reachability backend if none is loaded,
 * connects to it once, then feeds in the current value, so a program that starts offline is
 * remembered as offline.
 */
#include "common/data/back_online.h"

namespace zawadio {

BackOnline& BackOnline::instance() {
    static BackOnline* watch = new BackOnline(nullptr);
    return *watch;
}

BackOnline::BackOnline(QObject* parent) : QObject(parent) {}

void BackOnline::watchSystem() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::load(QNetworkInformation::Feature::Reachability))
        return;
    QNetworkInformation* information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            &BackOnline::reachabilityChanged, Qt::UniqueConnection);
    reachabilityChanged(information->reachability());
}

void BackOnline::reachabilityChanged(QNetworkInformation::Reachability reachability) {
    // "Unknown" says nothing either way; anything short of online counts as off.
    if (reachability == QNetworkInformation::Reachability::Unknown)
        return;
    const bool offline = reachability != QNetworkInformation::Reachability::Online;
    // Only an offline state followed by Online emits; Online after Online never does.
    const bool back = m_offline && !offline;
    m_offline = offline;
    if (back)
        emit backOnline();
}

} // namespace zawadio
