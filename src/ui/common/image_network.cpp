#include "common/image_network.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <chrono>

namespace zawadio {

namespace {
constexpr std::chrono::milliseconds imageTransferTimeout{30'000};
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent) {
    auto* manager = new QNetworkAccessManager(parent);
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(int(imageTransferTimeout.count()));
    manager->setStrictTransportSecurityEnabled(true);
    return manager;
}

} // namespace zawadio
