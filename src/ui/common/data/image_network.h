#pragma once

#include "common/data/picture_memory_cache.h"

#include <QQmlNetworkAccessManagerFactory>

namespace zawadio {

// The network access of the UI engine, used for network images. Like the service client it
// follows only redirects that stay as safe, gives up on a silent server, and keeps nothing on
// disk: a picture's bytes are kept in memory for the session (PictureMemoryCache), so it is
// fetched once however often and at whatever sizes it is drawn, and the engine keeps decoded
// images in memory. The engine's picture thread, which asks for its network access here, runs at
// a low priority.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    // Tests choose a smaller memory for pictures.
    explicit ImageNetworkFactory(qint64 cacheLimit = PictureMemoryCache::defaultLimit)
        : m_cacheLimit(cacheLimit) {}
    QNetworkAccessManager* create(QObject* parent) override;

private:
    qint64 m_cacheLimit;
};

// The niceness of the picture thread on Linux, the lowest there is: it gets a small share (about
// a seventieth) of a core that the frames also want, and all of an idle one, so pictures still
// arrive while other programs keep the processor busy.
inline constexpr int pictureThreadNiceness = 19;

} // namespace zawadio
