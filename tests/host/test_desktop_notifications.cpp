// The desktop notifications of the zawadio program against a stand-in for the desktop's
// notification service, registered on the private session bus the tests run in.

#include "desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QtTest>

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

// Records every Notify call and answers with ids 1, 2, ...
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(timeout);
        calls.append({appName, icon, summary, body, actions, hints});
        return uint(calls.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

} // namespace

class TestDesktopNotifications : public QObject {
    Q_OBJECT

    // The stand-in has a connection of its own, so every call really crosses the bus.
    QDBusConnection m_serviceBus{QString()};
    FakeNotificationService m_service;

    void emitSignal(const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(objectPath, serviceName, name);
        signal.setArguments(arguments);
        QVERIFY(m_serviceBus.send(signal));
    }

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "the tests run inside a private session bus (scripts/test)");
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                     QStringLiteral("fake-notifications"));
        QVERIFY(m_serviceBus.isConnected());
        QVERIFY(
            m_serviceBus.registerObject(objectPath, &m_service, QDBusConnection::ExportAllSlots));
        QVERIFY(m_serviceBus.registerService(serviceName));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }

    void init() { m_service.calls.clear(); }

    void notificationReachesTheServiceAndItsClickRuns() {
        zawadio::FreedesktopNotifier notifier(QDBusConnection::sessionBus(),
                                              QStringLiteral("tz.co.zawadio.Zawadio"));
        int clicks = 0;
        notifier.notify(QStringLiteral("You have 2 new notifications"),
                        QStringLiteral("<b>bold</b> & more"), [&clicks] { ++clicks; });
        QTRY_COMPARE(m_service.calls.size(), 1);
        const auto& call = m_service.calls.first();
        QCOMPARE(call.appName, QStringLiteral("Zawadio"));
        QCOMPARE(call.icon, QStringLiteral("tz.co.zawadio.Zawadio"));
        QCOMPARE(call.summary, QStringLiteral("You have 2 new notifications"));
        // Plain text, even where the service reads markup in the body.
        QCOMPARE(call.body, QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; more"));
        QVERIFY(call.actions.contains(QStringLiteral("default")));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("tz.co.zawadio.Zawadio"));

        // Another program's notification, and another action of ours, do nothing.
        emitSignal(QStringLiteral("ActionInvoked"), {uint(99), QStringLiteral("default")});
        emitSignal(QStringLiteral("ActionInvoked"), {uint(1), QStringLiteral("other")});
        // Clicked: runs once; the notification is gone from the screen afterwards.
        emitSignal(QStringLiteral("ActionInvoked"), {uint(1), QStringLiteral("default")});
        QTRY_COMPARE(clicks, 1);
        emitSignal(QStringLiteral("ActionInvoked"), {uint(1), QStringLiteral("default")});
        // A closed notification's later click changes nothing either.
        notifier.notify(QStringLiteral("Second"), QString(), [&clicks] { clicks += 10; });
        QTRY_COMPARE(m_service.calls.size(), 2);
        emitSignal(QStringLiteral("NotificationClosed"), {uint(2), uint(2)});
        emitSignal(QStringLiteral("ActionInvoked"), {uint(2), QStringLiteral("default")});
        // Time for the signals above to arrive: none of them may click.
        QTest::qWait(100);
        QCOMPARE(clicks, 1);
    }

    // Without the service (no notification daemon on the desktop) nothing happens and nothing is
    // said; the same without any session bus.
    void noServiceNoWarning() {
        QVERIFY(m_serviceBus.unregisterService(serviceName));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        {
            zawadio::FreedesktopNotifier notifier(QDBusConnection::sessionBus(), QString());
            notifier.notify(QStringLiteral("Nobody listens"), QString(), [] {});
            // Time for the service's "unknown name" answer to come back.
            QTest::qWait(100);
        }
        {
            zawadio::FreedesktopNotifier notifier(QDBusConnection(QStringLiteral("no bus")),
                                                  QString());
            notifier.notify(QStringLiteral("No bus"), QString(), [] {});
        }
        QVERIFY(m_service.calls.isEmpty());
        QVERIFY(m_serviceBus.registerService(serviceName));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zawadio"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tz.co.zawadio.Zawadio"));
    TestDesktopNotifications test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_notifications.moc"
