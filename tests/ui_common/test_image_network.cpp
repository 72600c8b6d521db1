#include "ui_common/ui_common_tests.h"

#include "common/image_network.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace zawadio;

namespace {

// The calling thread's priority as the system schedules it: its niceness on Linux, Qt's level
// elsewhere.
int currentPriority() {
#ifdef Q_OS_LINUX
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#else
    return int(QThread::currentThread()->priority());
#endif
}

int lowPriority() {
#ifdef Q_OS_LINUX
    return pictureThreadNiceness;
#else
    return int(QThread::LowestPriority);
#endif
}

// What the factory made, and the priority of the thread it was asked on, read there.
struct Made {
    int priorityBefore = 0;
    int priorityAfter = 0;
    QNetworkRequest::RedirectPolicy redirects = QNetworkRequest::ManualRedirectPolicy;
    int transferTimeout = 0;
    bool strictTransportSecurity = false;
};

Made makeHere() {
    Made made;
    made.priorityBefore = currentPriority();
    ImageNetworkFactory factory;
    const std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    made.priorityAfter = currentPriority();
    made.redirects = manager->redirectPolicy();
    made.transferTimeout = manager->transferTimeout();
    made.strictTransportSecurity = manager->isStrictTransportSecurityEnabled();
    return made;
}

} // namespace

void ImageNetworkTest::networkAccess_data() {
    QTest::addColumn<bool>("onOwnThread");
    QTest::addColumn<bool>("lowAfter");

    // The engine asks on its picture thread, which then gives way to the frames.
    QTest::newRow("picture thread") << true << true;
    // Asked on the interface thread, the factory leaves that thread's priority alone.
    QTest::newRow("interface thread") << false << false;
}

void ImageNetworkTest::networkAccess() {
    QFETCH(bool, onOwnThread);
    QFETCH(bool, lowAfter);

    Made made;
    if (onOwnThread) {
        std::unique_ptr<QThread> thread(QThread::create([&made] { made = makeHere(); }));
        thread->start();
        QVERIFY(thread->wait(10'000));
        QVERIFY(made.priorityBefore != lowPriority());
    } else {
        made = makeHere();
    }

    QCOMPARE(made.priorityAfter, lowAfter ? lowPriority() : made.priorityBefore);
    QCOMPARE(made.redirects, QNetworkRequest::NoLessSafeRedirectPolicy);
    QCOMPARE(made.transferTimeout, 30'000);
    QVERIFY(made.strictTransportSecurity);
}
