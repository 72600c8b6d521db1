#include "common/image_network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QThread>

#include <chrono>

namespace zawadio {

namespace {
constexpr std::chrono::milliseconds imageTransferTimeout{30'000};
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent) {
    // The engine fetches, decodes and scales network pictures on a thread of its own and asks
    // for that thread's network access here. A cover takes milliseconds to decode, and on a
    // machine with few cores that work would take turns with the frames being drawn: the
    // picture thread only runs when a core has nothing else to do, so scrolling and the first
    // screens go first and pictures fill in a moment later.
    QThread* thread = QThread::currentThread();
    if (const QCoreApplication* application = QCoreApplication::instance();
        application && thread != application->thread())
        thread->setPriority(QThread::IdlePriority);

    auto* manager = new QNetworkAccessManager(parent);
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(int(imageTransferTimeout.count()));
    manager->setStrictTransportSecurityEnabled(true);
    return manager;
}

} // namespace zawadio
