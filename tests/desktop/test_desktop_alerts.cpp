// Desktop notifications posted by the app: a rise of the unread count found by the quiet refresh
// while the user looks elsewhere, and a payment's outcome; nothing while the app is active.

#include "app_state/app_state.h"
#include "navigation/desktop_alerts.h"
#include "navigation/navigator.h"
#include "platform/platform_services.h"
#include "support/await.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QJsonObject>
#include <QTest>

using namespace zawadio;

namespace {

// One recorded notification: its texts and the callback the notifier would run when the user
// clicks it.
struct Posted {
    QString summary;
    QString body;
    std::function<void()> activated;
};

// Appends each notification to a list owned by the test instead of showing it, so the list must
// outlive the registered notifier.
class RecordingNotifier : public DesktopNotifier {
public:
    explicit RecordingNotifier(QList<Posted>& posted) : m_posted(posted) {}
    void notify(const QString& summary, const QString& body,
                std::function<void()> activated) override {
        m_posted.append({summary, body, std::move(activated)});
    }

private:
    QList<Posted>& m_posted;
};

// A 'me' answer for a signed-in user with `unread` notifications, which the app takes as its
// notification count.
QJsonObject me(int unread) {
    return {{"success", true},
            {"user", QJsonObject{{"name", "Asha"}}},
            {"counts", QJsonObject{{"notifications", unread}}}};
}

} // namespace

class DesktopAlertsTest : public QObject {
    Q_OBJECT

    QList<Posted> m_posted;
    // The value the app-activity check returns. It is read when a notice would be posted, so
    // changing it between refreshes takes effect.
    bool m_active = false;

private slots:
    // The program makes the same connection when the app starts.
    void initTestCase() {
        app().api().setLang(QStringLiteral("en"));
        // noticeNewNotifications is given the size of the rise, as the Swahili and click tests
        // show by calling it directly with a count.
        QObject::connect(&app(), &AppState::unreadRose, this, &noticeNewNotifications);
    }

    // Each test gets a fresh recorder and starts with the window inactive, so notices are allowed
    // unless a row says otherwise.
    void init() {
        m_posted.clear();
        m_active = false;
        PlatformServices::registerNotifier(std::make_unique<RecordingNotifier>(m_posted));
        setAppActiveCheck([this] { return m_active; });
    }

    // Clears both hooks so a recorder pointing at this test's list is not used by later tests.
    void cleanup() {
        PlatformServices::registerNotifier(nullptr);
        setAppActiveCheck({});
    }

    void unreadRise_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("expected"); // the one notification's text; empty for none

        // Worked example: 2 unread, then 5 after the quiet refresh, gives one notice for a rise of
        // 3; a rise of 1 uses the singular.
        QTest::newRow("three more, window inactive")
            << 2 << 5 << false << "You have 3 new notifications";
        QTest::newRow("one more, window inactive")
            << 0 << 1 << false << "You have 1 new notification";
        QTest::newRow("more, window active") << 2 << 5 << true << QString();
        // No notice when the count stays the same or falls, nor when the app is active.
        QTest::newRow("the same") << 2 << 2 << false << QString();
        QTest::newRow("fewer") << 5 << 2 << false << QString();
    }

    void unreadRise() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, active);
        QFETCH(QString, expected);
        testing::service().answerJson(QStringLiteral("me"), 200, me(before));
        // A normal refresh sets the starting count; the table expects notices only from the quiet
        // refresh below.
        testing::await(app().refresh());
        QCOMPARE(app().notificationCount(), before);
        m_active = active;

        testing::service().answerJson(QStringLiteral("me"), 200, me(after));
        testing::await(app().refreshQuietly());
        QCOMPARE(app().notificationCount(), after);
        if (expected.isEmpty()) {
            QVERIFY(m_posted.isEmpty());
            return;
        }
        QCOMPARE(m_posted.size(), 1);
        QCOMPARE(m_posted[0].summary, expected);
    }

    void swahiliText() {
        // The summary follows the app language. English is restored before the checks so that a
        // failing check still leaves later tests in English.
        testing::await(app().setLang(QStringLiteral("sw")));
        noticeNewNotifications(4);
        testing::await(app().setLang(QStringLiteral("en")));
        QCOMPARE(m_posted.size(), 1);
        QCOMPARE(m_posted[0].summary, QStringLiteral("Una arifa mpya 4"));
    }

    // The first count of a user who just signed in is no news.
    void signingInIsNoRise() {
        // Signed out first, so the quiet refresh that finds 7 unread counts as the sign-in itself
        // and posts nothing.
        app().signedOut();
        testing::service().answerJson(QStringLiteral("me"), 200, me(7));
        testing::await(app().refreshQuietly());
        QVERIFY(app().signedIn());
        QVERIFY(m_posted.isEmpty());
    }

    void clickOpensTheNotificationsPage() {
        QList<QUrl> opened;
        // Records which page the navigator is asked to open, to show that clicking the notice
        // opens the notifications screen and that posting it does not.
        const auto connection =
            connect(&Navigator::instance(), &Navigator::openRequested, this,
                    [&opened](int entry, Navigator::Kind, const QUrl& source, const QVariantMap&) {
                        Q_UNUSED(entry);
                        opened.append(source);
                    });
        noticeNewNotifications(2);
        QCOMPARE(m_posted.size(), 1);
        QVERIFY(opened.isEmpty());
        m_posted[0].activated();
        // Disconnected before the compare, so a failing compare does not leave a connection that
        // writes to this local list.
        disconnect(connection);
        QCOMPARE(opened,
                 QList<QUrl>{Navigator::instance().resolve(QStringLiteral("NotificationsScreen"))});
    }

    void paymentOutcome_data() {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::newRow("completed") << true << false << "Your donation was received." << QString();
        QTest::newRow("failed") << false << false << "The payment did not go through"
                                << "The payment failed or was cancelled.";
        // The timeout row's body is whatever the pay_timeout translation gives, read when the
        // table is built.
        QTest::newRow("no answer in time") << false << true << "The payment did not go through"
                                           << app().t(QStringLiteral("pay_timeout"));
    }

    void paymentOutcome() {
        QFETCH(bool, completed);
        QFETCH(bool, timedOut);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        // Each outcome is tried twice: while active it posts nothing, and while inactive it posts
        // exactly one notice with a click callback.
        m_active = true;
        noticePaymentOutcome(completed, timedOut);
        QVERIFY(m_posted.isEmpty());
        m_active = false;
        noticePaymentOutcome(completed, timedOut);
        QCOMPARE(m_posted.size(), 1);
        QCOMPARE(m_posted[0].summary, summary);
        QCOMPARE(m_posted[0].body, body);
        QVERIFY(m_posted[0].activated);
    }

    void nothingWithoutANotifier() {
        // With no notifier registered, both notice functions do nothing and the test expects no
        // failure.
        PlatformServices::registerNotifier(nullptr);
        noticeNewNotifications(3);
        noticePaymentOutcome(true);
        QVERIFY(m_posted.isEmpty());
    }
};

ZAWADIO_TEST_CLASS(DesktopAlertsTest)

#include "test_desktop_alerts.moc"
