#include "common/data/image_network.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <chrono>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zawadio {

namespace {

constexpr std::chrono::milliseconds imageTransferTimeout{30'000};

// Lowers the priority of the calling thread to the picture thread's.
void lowerCurrentThreadPriority() {
#ifdef Q_OS_LINUX
    // Qt keeps ordinary threads at one level on Linux; each thread has a niceness of its own.
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), pictureThreadNiceness) == 0)
        return;
#endif
    QThread::currentThread()->setPriority(QThread::LowestPriority);
}

// The picture thread's network access: a picture already fetched in this session is taken from
// the memory cache without asking the network again.
class PictureNetwork : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* outgoingData) override {
        QNetworkRequest request(original);
        if (op == GetOperation && cache() && cache()->metaData(request.url()).isValid())
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                 QNetworkRequest::AlwaysCache);
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
};

// Opens `count` connections of `manager` to `origin`. The request is the one
// QNetworkAccessManager::connectToHost makes, with the settings of the picture requests (Qt's
// defaults), so the pictures can use the connections it opens.
void openConnections(QNetworkAccessManager* manager, const QUrl& origin, int count) {
    const bool secure = origin.scheme() == QLatin1String("https");
    QUrl url;
    url.setScheme(secure ? QStringLiteral("preconnect-https") : QStringLiteral("preconnect-http"));
    url.setHost(origin.host());
    url.setPort(origin.port(secure ? 443 : 80));
    const QNetworkRequest request(url);
    for (int i = 0; i < count; ++i) {
        QNetworkReply* reply = manager->get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
}

// A picture of one transparent pixel, given in its address: loading it asynchronously makes the
// engine's picture thread and its network access without a byte on the network.
constexpr char warmUpPicture[] =
    "import QtQuick\n"
    "Image { asynchronous: true; source: \"data:image/png;base64,"
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=\" }";

} // namespace

void ImageNetworkFactory::openConnectionsTo(const QUrl& address, int count) {
    const QMutexLocker lock(&m_mutex);
    m_warmOrigin = address;
    m_warmCount = count;
}

void openPictureConnections(QQmlEngine& engine, const QUrl& service) {
    auto* factory = dynamic_cast<ImageNetworkFactory*>(engine.networkAccessManagerFactory());
    if (!factory || !service.isValid())
        return;
    factory->openConnectionsTo(service, pictureConnections);
    QQmlComponent component(&engine);
    component.setData(warmUpPicture, QUrl());
    // One pixel, kept with the engine: deleted while loading it would cancel its load.
    if (QObject* picture = component.create())
        picture->setParent(&engine);
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent) {
    // The engine fetches, decodes and scales network pictures on a thread of its own and asks
    // for that thread's network access here. A cover takes milliseconds to decode, and on a
    // machine with few cores that work takes turns with the frames being drawn: at a low
    // priority it gives way to them, so scrolling and the first screens go first and pictures
    // fill in a moment later (never waiting for other programs to leave the processor idle).
    const QCoreApplication* application = QCoreApplication::instance();
    const bool pictureThread = application && QThread::currentThread() != application->thread();
    if (pictureThread)
        lowerCurrentThreadPriority();

    auto* manager = new PictureNetwork(parent);
    manager->setCache(new PictureMemoryCache(m_cacheLimit));
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(int(imageTransferTimeout.count()));
    manager->setStrictTransportSecurityEnabled(true);
    if (pictureThread) {
        const QMutexLocker lock(&m_mutex);
        if (m_warmCount > 0 && m_warmOrigin.isValid())
            openConnections(manager, m_warmOrigin, m_warmCount);
    }
    return manager;
}

} // namespace zawadio
