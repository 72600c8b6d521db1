#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace zawadio {

// The network access of the UI engine, used for network images. Like the service client it
// follows only redirects that stay as safe, gives up on a silent server, and keeps nothing on
// disk: loaded images are cached in memory only, by the engine. The engine's picture thread, which
// asks for its network access here, runs at a low priority.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};

// The niceness of the picture thread on Linux, the lowest there is: it gets a small share (about
// a seventieth) of a core that the frames also want, and all of an idle one, so pictures still
// arrive while other programs keep the processor busy.
inline constexpr int pictureThreadNiceness = 19;

} // namespace zawadio
