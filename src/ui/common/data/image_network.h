#pragma once

#include "common/data/picture_memory_cache.h"

#include <QMutex>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QQmlEngine;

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

    // The picture thread's network access opens `count` connections to the origin of `address`
    // as soon as it is made, so the first pictures go on connections that have paid their
    // handshakes. A connect sends no request.
    void openConnectionsTo(const QUrl& address, int count);

private:
    qint64 m_cacheLimit;
    QMutex m_mutex;
    QUrl m_warmOrigin;
    int m_warmCount = 0;
};

// The connections the picture thread opens ahead: as many as Qt opens to one host over HTTP/1.1.
inline constexpr int pictureConnections = 6;

// Has the engine's picture thread and its network access made now, while the window is being
// made, rather than when the first picture is asked for, and lets that network access open
// pictureConnections connections to the origin of `service` (the service names itself in its
// picture addresses). Needs the engine's factory to be an ImageNetworkFactory; otherwise does
// nothing.
void openPictureConnections(QQmlEngine& engine, const QUrl& service);

// The niceness of the picture thread on Linux, the lowest there is: it gets a small share (about
// a seventieth) of a core that the frames also want, and all of an idle one, so pictures still
// arrive while other programs keep the processor busy.
inline constexpr int pictureThreadNiceness = 19;

} // namespace zawadio
