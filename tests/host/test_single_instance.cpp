// One window per user: a later start hands its command line to the running one. The later start
// runs on a thread of its own here, as it would in a process of its own, because its hand-over
// waits for the answer.

#include "single_instance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <future>

using namespace zawadio;
using namespace std::chrono_literals;

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_next = 0;

    QString freshName() {
        return m_dir.filePath(QStringLiteral("instance-%1.socket").arg(++m_next));
    }

    // A later start: hands over on another thread while this one keeps answering.
    static bool handOverFromElsewhere(const QString& name, const QStringList& arguments) {
        auto handed = std::async(std::launch::async, [name, arguments] {
            SingleInstance later(name);
            return later.handOver(arguments, 5s);
        });
        while (handed.wait_for(0s) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return handed.get();
    }

    // What a run that crashed leaves behind: a socket file nobody listens on.
    static bool leaveStaleSocket(const QString& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray file = QFile::encodeName(path);
        if (fd < 0 || size_t(file.size()) >= sizeof(address.sun_path))
            return false;
        memcpy(address.sun_path, file.constData(), file.size());
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return bound && QFileInfo::exists(path);
    }

private slots:
    void secondStartHandsOverItsArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a link") << QStringList{QStringLiteral("zawadio://charity/12")};
        QTest::newRow("nothing: just raise") << QStringList{};
        QTest::newRow("several, not ASCII")
            << QStringList{QStringLiteral("zawadio://event/31"), QStringLiteral("Ngorongoro ü ✓")};
    }

    void secondStartHandsOverItsArguments() {
        QFETCH(QStringList, arguments);
        const QString name = freshName();
        SingleInstance first(name);
        QVERIFY(first.listen());
        QSignalSpy received(&first, &SingleInstance::received);
        QVERIFY(handOverFromElsewhere(name, arguments));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toStringList(), arguments);
    }

    void noFirstInstance() {
        const QString name = freshName();
        SingleInstance alone(name);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!alone.handOver({QStringLiteral("zawadio://group/7")}, 5s));
        QVERIFY2(clock.elapsed() < 2000, "waited for nobody");
        QVERIFY(alone.listen());
    }

    void staleSocketDoesNotBlockAStart() {
        const QString name = freshName();
        QVERIFY(leaveStaleSocket(name));
        SingleInstance next(name);
        QVERIFY(!next.handOver({}, 5s));
        QVERIFY(next.listen());
        QSignalSpy received(&next, &SingleInstance::received);
        QVERIFY(handOverFromElsewhere(name, {QStringLiteral("zawadio://event/31")}));
        QTRY_COMPARE(received.count(), 1);
    }

    // A start that races another for the name leaves the running one alone.
    void socketOfALiveInstanceIsKept() {
        const QString name = freshName();
        SingleInstance first(name);
        QVERIFY(first.listen());
        SingleInstance racer(name);
        QVERIFY(!racer.listen());
        QSignalSpy received(&first, &SingleInstance::received);
        QVERIFY(handOverFromElsewhere(name, {QStringLiteral("zawadio://group/7")}));
        QTRY_COMPARE(received.count(), 1);
    }

    // Bytes that are not a hand-over (or a hand-over too large) are dropped; the instance goes
    // on taking real ones.
    void strayWritesAreDropped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("GET / HTTP/1.1\r\n\r\n");
        QTest::newRow("framed, not ours") << QByteArray("ZWD9\0\0\0\2[]", 10);
        QTest::newRow("ours, not a list of texts") << QByteArray("ZWD1\0\0\0\4[12]", 12);
        QTest::newRow("ours, says it is huge") << QByteArray("ZWD1\x7f\0\0\0[", 9);
        QTest::newRow("too large, no header")
            << QByteArray(SingleInstance::maxMessageSize + 1024, 'z');
    }

    void strayWritesAreDropped() {
        QFETCH(QByteArray, bytes);
        const QString name = freshName();
        SingleInstance first(name);
        QVERIFY(first.listen());
        QSignalSpy received(&first, &SingleInstance::received);
        QLocalSocket stray;
        stray.connectToServer(name);
        QVERIFY(stray.waitForConnected(2000));
        stray.write(bytes);
        stray.flush();
        QTRY_COMPARE(stray.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
        QVERIFY(handOverFromElsewhere(name, {QStringLiteral("zawadio://charity/12")}));
        QTRY_COMPARE(received.count(), 1);
    }

    void namePerServiceAndSession() {
        qputenv("DISPLAY", ":7");
        const QString one = SingleInstance::serverNameFor(QStringLiteral("https://zawadio.co.tz/"));
        QCOMPARE(SingleInstance::serverNameFor(QStringLiteral("https://zawadio.co.tz/")), one);
        QVERIFY(SingleInstance::serverNameFor(QStringLiteral("http://127.0.0.1:8080/")) != one);
        qputenv("DISPLAY", ":8");
        QVERIFY(SingleInstance::serverNameFor(QStringLiteral("https://zawadio.co.tz/")) != one);
        // In the user's own runtime folder, out of other users' reach.
        QVERIFY2(one.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                                u'/'),
                 qPrintable(one));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
