#include "support/test_program.h"

#include "common/data/image_network.h"
#include "common/data/picture_memory_cache.h"
#include "support/fake_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace zawadio;
using namespace zawadio::testing;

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

class ImageNetworkTest : public QObject {
    Q_OBJECT
private slots:
    void networkAccess_data();
    void networkAccess();
    void picturesFetchedOncePerSession_data();
    void picturesFetchedOncePerSession();
    void answerStillArrivingOutlivesKeptBytes_data();
    void answerStillArrivingOutlivesKeptBytes();
};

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

void ImageNetworkTest::picturesFetchedOncePerSession_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<int>("fetched");

    // Every picture below is 2000 bytes; the service marks each answer "no-store".
    const qint64 roomy = 1024 * 1024;
    QTest::newRow("same picture twice") << roomy << QStringList{"a", "a"} << 1;
    QTest::newRow("two pictures, then both again") << roomy << QStringList{"a", "b", "a", "b"} << 2;
    QTest::newRow("a missing picture is asked for again")
        << roomy << QStringList{"missing", "missing"} << 2;
    QTest::newRow("a picture cut short is fetched again")
        << roomy << QStringList{"cut", "cut"} << 2;
    QTest::newRow("the oldest goes when the memory is full")
        << qint64(3000) << QStringList{"a", "b", "a"} << 3;
    QTest::newRow("a picture larger than the memory is not kept")
        << qint64(1000) << QStringList{"a", "a"} << 2;
}

// A picture is fetched once a session however often it is drawn, in memory only; a failed or
// cut-off fetch is never kept in place of the picture.
void ImageNetworkTest::picturesFetchedOncePerSession() {
    QFETCH(qint64, limit);
    QFETCH(QStringList, pictures);
    QFETCH(int, fetched);

    const auto picture = [](const QByteArray& name) {
        QByteArray bytes(2000, 'p');
        bytes.replace(0, name.size(), name);
        return bytes;
    };
    FakeService service;
    QVERIFY(service.listen());
    service.setHandler([&](const RecordedRequest& request) {
        const QByteArray name = request.path().mid(QByteArray("/img/").size());
        if (name == "missing")
            return Answer::text(404, "text/plain", "No such picture\n");
        if (name == "cut") {
            return Answer::rawBytes("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                    "Content-Length: 2000\r\n\r\n" +
                                    picture(name).first(700));
        }
        Answer answer = Answer::text(200, "image/png", picture(name));
        answer.headers.append({QByteArray("Cache-Control"), QByteArray("no-store")});
        return answer;
    });
    ImageNetworkFactory factory(limit);
    const std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));

    for (const QString& name : pictures) {
        const QUrl url = service.baseUrl().resolved(QUrl("img/" + name));
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
        QTRY_VERIFY(reply->isFinished());
        if (name == "a" || name == "b") {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), picture(name.toLatin1()));
        }
    }
    QCOMPARE(service.requests().size(), fetched);
}

// Two answers for one picture can arrive at once (the same picture asked for twice before the
// first came in). Keeping the first, or letting it go to make room, must leave the device the
// second is still being written into alive and keepable.
void ImageNetworkTest::answerStillArrivingOutlivesKeptBytes_data() {
    QTest::addColumn<bool>("evicted");
    QTest::newRow("the first answer replaced by the second") << false;
    QTest::newRow("the first answer let go to make room") << true;
}

void ImageNetworkTest::answerStillArrivingOutlivesKeptBytes() {
    QFETCH(bool, evicted);
    PictureMemoryCache cache(8);
    const auto metaData = [](const QString& address) {
        QNetworkCacheMetaData meta;
        meta.setUrl(QUrl(address));
        meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
        return meta;
    };
    const QString picture = QStringLiteral("http://127.0.0.1:1/img/a.png");

    QIODevice* first = cache.prepare(metaData(picture));
    QIODevice* second = cache.prepare(metaData(picture));
    QVERIFY(first && second);
    first->write("aaaa");
    cache.insert(first);
    QCOMPARE(std::unique_ptr<QIODevice>(cache.data(QUrl(picture)))->readAll(), "aaaa");
    if (evicted) {
        QIODevice* other = cache.prepare(metaData(QStringLiteral("http://127.0.0.1:1/img/b.png")));
        other->write("bbbbbb");
        cache.insert(other);
        QVERIFY(!cache.data(QUrl(picture)));
    }

    // The second answer goes on arriving, then is kept.
    second->write("cc");
    cache.insert(second);
    QCOMPARE(std::unique_ptr<QIODevice>(cache.data(QUrl(picture)))->readAll(), "cc");
}

ZAWADIO_TEST_CLASS(ImageNetworkTest)

#include "test_image_network.moc"
