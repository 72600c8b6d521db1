#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace zawadio {

// The network access of the UI engine, used for network images. Like the service client it
// follows only redirects that stay as safe, gives up on a silent server, and keeps nothing on
// disk: loaded images are cached in memory only, by the engine. The engine's picture thread, which
// asks for its network access here, runs at idle priority.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};

} // namespace zawadio
