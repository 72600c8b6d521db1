#include "ui_common/ui_common_tests.h"

#include "common/image_network.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTest>
#include <QThread>

#include <memory>

using namespace zawadio;

namespace {

// What the factory made, and the priority of the thread it was asked on, read there.
struct Made {
    QThread::Priority priorityBefore = QThread::InheritPriority;
    QThread::Priority priorityAfter = QThread::InheritPriority;
    QNetworkRequest::RedirectPolicy redirects = QNetworkRequest::ManualRedirectPolicy;
    int transferTimeout = 0;
    bool strictTransportSecurity = false;
};

Made makeHere() {
    Made made;
    made.priorityBefore = QThread::currentThread()->priority();
    ImageNetworkFactory factory;
    const std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    made.priorityAfter = QThread::currentThread()->priority();
    made.redirects = manager->redirectPolicy();
    made.transferTimeout = manager->transferTimeout();
    made.strictTransportSecurity = manager->isStrictTransportSecurityEnabled();
    return made;
}

} // namespace

void ImageNetworkTest::networkAccess_data() {
    QTest::addColumn<bool>("onOwnThread");
    QTest::addColumn<bool>("idleAfter");

    // The engine asks on its picture thread, which then waits for idle cores.
    QTest::newRow("picture thread") << true << true;
    // Asked on the interface thread, the factory leaves that thread's priority alone.
    QTest::newRow("interface thread") << false << false;
}

void ImageNetworkTest::networkAccess() {
    QFETCH(bool, onOwnThread);
    QFETCH(bool, idleAfter);

    Made made;
    if (onOwnThread) {
        std::unique_ptr<QThread> thread(QThread::create([&made] { made = makeHere(); }));
        thread->start(QThread::NormalPriority);
        QVERIFY(thread->wait(10'000));
        QCOMPARE(made.priorityBefore, QThread::NormalPriority);
    } else {
        made = makeHere();
    }

    QCOMPARE(made.priorityAfter, idleAfter ? QThread::IdlePriority : made.priorityBefore);
    QCOMPARE(made.redirects, QNetworkRequest::NoLessSafeRedirectPolicy);
    QCOMPARE(made.transferTimeout, 30'000);
    QVERIFY(made.strictTransportSecurity);
}
