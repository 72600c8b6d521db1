#include "common/data/image_network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

} // namespace

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent) {
    // The engine fetches, decodes and scales network pictures on a thread of its own and asks
    // for that thread's network access here. A cover takes milliseconds to decode, and on a
    // machine with few cores that work takes turns with the frames being drawn: at a low
    // priority it gives way to them, so scrolling and the first screens go first and pictures
    // fill in a moment later (never waiting for other programs to leave the processor idle).
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        lowerCurrentThreadPriority();

    auto* manager = new PictureNetwork(parent);
    manager->setCache(new PictureMemoryCache(m_cacheLimit));
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(int(imageTransferTimeout.count()));
    manager->setStrictTransportSecurityEnabled(true);
    return manager;
}

} // namespace zawadio
