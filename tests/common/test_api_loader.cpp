/*
 * Tests the ApiLoader's states (Loading, Failed, Content), along with its refresh, retry, answer
 * patching, ended-session sign-out and back-online retry. Each loader gets a load function from
 * FakeService. Every time that function is invoked, it records a PendingCall with a tag and
 * suspends until the test settles the call with succeed or fail. The coroutine then resumes
 * through the event loop, so checks made after settling use QTRY_ macros or QCoro::waitFor. init
 * gives the app a current user before every test function, so each test can check whether signedIn
 * stays true.
 */
#include "support/test_program.h"

#include "app_state/app_state.h"
#include "common/data/api_loader.h"
#include "common/data/back_online.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace zawadio;

namespace {

// One service call of the fake load function, settled by the test.
class PendingCall : public QObject {
    Q_OBJECT
public:
    // The answer is stored before settled is emitted, because the awaiting coroutine resumes on
    // that signal and reads result at once.
    void succeed(const QJsonObject& answer) {
        m_answer = answer;
        emit settled();
    }
    // A true sessionEnded marks the failure as an ended session, which endedSession uses to
    // provoke a sign-out.
    void fail(const QString& message, bool sessionEnded = false) {
        m_failure = ApiException(message, sessionEnded);
        emit settled();
    }
    // A stored failure takes precedence over an answer. It is rethrown inside the load coroutine,
    // so the loader sees it as the service call throwing.
    QJsonObject result() const {
        if (m_failure)
            throw *m_failure;
        return *m_answer;
    }

signals:
    void settled();

private:
    std::optional<QJsonObject> m_answer;
    std::optional<ApiException> m_failure;
};

// A load function whose calls stay open until the test answers them.
class FakeService {
public:
    // The lambda captures this, so the service must outlive every loader built on its functions;
    // each test declares the service first. Calling loadFunction sends nothing: a call is counted
    // only when the loader invokes the returned function. The tag records which function made each
    // call.
    ApiLoader::LoadFunction loadFunction(QString tag = QStringLiteral("first")) {
        return [this, tag]() -> QCoro::Task<QJsonObject> {
            auto* call = new PendingCall;
            m_calls.append(call);
            m_tags.append(tag);
            // Suspends until succeed or fail emits settled on this call.
            co_await qCoro(call, &PendingCall::settled);
            co_return call->result();
        };
    }
    qsizetype callCount() const { return m_calls.size(); }
    // Needs at least one recorded call; every test starts the loader before using it.
    PendingCall& last() { return *m_calls.last(); }
    QString lastTag() const { return m_tags.last(); }
    // Deletes every recorded call, settled or not, when the test function ends.
    ~FakeService() { qDeleteAll(m_calls); }

private:
    QList<PendingCall*> m_calls;
    QStringList m_tags;
};

// The two answers differ only in n, so a comparison shows which load's answer the loader holds.
const QJsonObject firstAnswer{{QStringLiteral("success"), true}, {QStringLiteral("n"), 1}};
const QJsonObject secondAnswer{{QStringLiteral("success"), true}, {QStringLiteral("n"), 2}};

} // namespace

class ApiLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void failureThenRetryThenContent();
    void reloadKeepsContentWhenItFails();
    void reloadReplacesAnswerAndCanBeAwaited();
    void loadsOncePerCreation();
    void endedSession_data();
    void endedSession();
    void patchChangesOnlyAHeldAnswer_data();
    void patchChangesOnlyAHeldAnswer();
    void lateAnswerForDeletedLoaderChangesNothing();
    void backOnlineRetriesTheConnectionErrorOnce_data();
    void backOnlineRetriesTheConnectionErrorOnce();
};

void ApiLoaderTest::init() {
    app().setMe(
        QJsonObject{{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), "Asha"}}}});
}

// Creating the loader sends nothing even though its status already reads Loading; start makes the
// first call. A plain failure leaves the user signed in, and retry clears the error and returns to
// Loading before the new call settles.
void ApiLoaderTest::failureThenRetryThenContent() {
    FakeService service;
    ApiLoader loader(service.loadFunction());
    QCOMPARE(loader.status(), ApiLoader::Status::Loading);
    QCOMPARE(service.callCount(), 0);

    loader.start();
    QCOMPARE(service.callCount(), 1);
    QCOMPARE(loader.status(), ApiLoader::Status::Loading);

    service.last().fail(QStringLiteral("No connection. Check your internet."));
    // QTRY is needed because the status changes only after the coroutine resumes through the event
    // loop.
    QTRY_COMPARE(loader.status(), ApiLoader::Status::Failed);
    QCOMPARE(loader.error(), QStringLiteral("No connection. Check your internet."));
    QVERIFY(app().signedIn());

    loader.retry();
    // The loading view shows at once, before any answer.
    QCOMPARE(loader.status(), ApiLoader::Status::Loading);
    QCOMPARE(loader.error(), QString());
    QCOMPARE(service.callCount(), 2);

    service.last().succeed(firstAnswer);
    QTRY_COMPARE(loader.status(), ApiLoader::Status::Content);
    QCOMPARE(loader.answer(), firstAnswer);
}

// A refresh keeps showing Content while refreshing is true; when it fails, refreshed fires once
// and the earlier answer stays.
void ApiLoaderTest::reloadKeepsContentWhenItFails() {
    FakeService service;
    ApiLoader loader(service.loadFunction());
    loader.start();
    service.last().succeed(firstAnswer);
    QTRY_COMPARE(loader.status(), ApiLoader::Status::Content);

    QSignalSpy refreshed(&loader, &ApiLoader::refreshed);
    loader.refresh();
    QVERIFY(loader.refreshing());
    QCOMPARE(loader.status(), ApiLoader::Status::Content);
    QCOMPARE(service.callCount(), 2);

    service.last().fail(QStringLiteral("No connection. Check your internet."));
    // Waiting on the refreshed signal, not the status, because the status never leaves Content
    // here.
    QTRY_COMPARE(refreshed.size(), 1);
    QVERIFY(!loader.refreshing());
    QCOMPARE(loader.status(), ApiLoader::Status::Content);
    QCOMPARE(loader.answer(), firstAnswer);
}

void ApiLoaderTest::reloadReplacesAnswerAndCanBeAwaited() {
    FakeService service;
    ApiLoader loader(service.loadFunction());
    loader.start();
    service.last().succeed(firstAnswer);
    QTRY_COMPARE(loader.status(), ApiLoader::Status::Content);

    // The task is still pending until the second call settles, and the old answer is held
    // meanwhile.
    QCoro::Task<> reload = loader.refreshTask();
    QVERIFY(!reload.isReady());
    QCOMPARE(loader.answer(), firstAnswer);

    service.last().succeed(secondAnswer);
    // waitFor runs an event loop until the reload task has finished.
    QCoro::waitFor(reload);
    QCOMPARE(loader.answer(), secondAnswer);
    QVERIFY(!loader.refreshing());
}

void ApiLoaderTest::loadsOncePerCreation() {
    FakeService service;
    ApiLoader loader(service.loadFunction(QStringLiteral("first")));
    loader.start();
    // A second start while the first call is open sends nothing, leaving the count at 1.
    loader.start();
    QCOMPARE(service.callCount(), 1);

    // A new function does not load by itself; the next retry uses it.
    loader.setLoadFunction(service.loadFunction(QStringLiteral("second")));
    QCOMPARE(service.callCount(), 1);
    // This fails the call made by the first function; swapping the function did not cancel it.
    service.last().fail(QStringLiteral("Server error"));
    QTRY_COMPARE(loader.status(), ApiLoader::Status::Failed);

    loader.retry();
    QCOMPARE(service.callCount(), 2);
    // The tag shows that the retry used the replaced function.
    QCOMPARE(service.lastTag(), QStringLiteral("second"));
}

// Four rows cross the loader's sign-out option with whether the loader is deleted before the
// ended-session failure arrives.
void ApiLoaderTest::endedSession_data() {
    QTest::addColumn<bool>("signOut"); // the loader's option
    QTest::addColumn<bool>("loaderGone");
    QTest::newRow("signs out, loader on screen") << true << false;
    QTest::newRow("signs out, loader gone") << true << true;
    QTest::newRow("sign-in left alone, loader on screen") << false << false;
    QTest::newRow("sign-in left alone, loader gone") << false << true;
}

void ApiLoaderTest::endedSession() {
    QFETCH(bool, signOut);
    QFETCH(bool, loaderGone);
    FakeService service;
    auto* loader = new ApiLoader(service.loadFunction());
    // The QPointer is used only in the rows where the loader still exists when its status is read.
    QPointer<ApiLoader> guard(loader);
    if (!signOut)
        loader->setSignOutOnEndedSession(false);
    loader->start();
    // Deleting before the answer arrives checks that the sign-out still happens with no loader
    // left to show the failure.
    if (loaderGone)
        delete loader;
    QVERIFY(app().signedIn());

    service.last().fail(QStringLiteral("Please sign in again."), true);
    if (!loaderGone) {
        // Shown like any other failure, whatever the option.
        QTRY_COMPARE(guard->status(), ApiLoader::Status::Failed);
        QCOMPARE(guard->error(), QStringLiteral("Please sign in again."));
        delete loader;
    }
    if (signOut) {
        QTRY_VERIFY(!app().signedIn());
    } else {
        // No signal marks a sign-out that never comes, so the test processes events for 20 ms
        // before checking that the user is still signed in.
        QTest::qWait(20);
        QVERIFY(app().signedIn());
    }
}

void ApiLoaderTest::patchChangesOnlyAHeldAnswer_data() {
    QTest::addColumn<QString>("held"); // what the loader holds when it is patched
    QTest::addColumn<bool>("patched");
    QTest::newRow("an answer") << "answer" << true;
    QTest::newRow("an answer, its reload failed") << "answer, reload failed" << true;
    QTest::newRow("nothing yet") << "nothing" << false;
    QTest::newRow("a failure") << "failure" << false;
}

void ApiLoaderTest::patchChangesOnlyAHeldAnswer() {
    QFETCH(QString, held);
    QFETCH(bool, patched);
    FakeService service;
    ApiLoader loader(service.loadFunction());
    loader.start();
    // Both "answer" rows first settle with a success. "nothing" leaves the first call open, so the
    // loader holds no answer.
    if (held.startsWith(QLatin1String("answer"))) {
        service.last().succeed(firstAnswer);
        QTRY_COMPARE(loader.status(), ApiLoader::Status::Content);
    } else if (held == QLatin1String("failure")) {
        service.last().fail(QStringLiteral("Server error"));
        QTRY_COMPARE(loader.status(), ApiLoader::Status::Failed);
    }
    if (held == QLatin1String("answer, reload failed")) {
        loader.refresh();
        service.last().fail(QStringLiteral("Server error"));
        QTRY_VERIFY(!loader.refreshing());
    }
    const ApiLoader::Status status = loader.status();
    const qsizetype calls = service.callCount();

    QSignalSpy changed(&loader, &ApiLoader::changed);
    // With an answer held, the patch edits it in place, emits changed once and keeps the status.
    // With nothing or a failure held, it changes nothing and emits nothing.
    loader.patchAnswer([](QJsonObject& answer) { answer.insert(QStringLiteral("n"), 7); });
    QCOMPARE(changed.size(), patched ? 1 : 0);
    QCOMPARE(loader.status(), status);
    QCOMPARE(loader.hasAnswer(), patched);
    if (patched)
        QCOMPARE(loader.answer().value(QStringLiteral("n")), QJsonValue(7));
    // Patching sends nothing.
    QCOMPARE(service.callCount(), calls);
    if (!patched)
        return;

    // A load the screen asks for replaces the patched answer, without the reload indicator.
    QSignalSpy refreshing(&loader, &ApiLoader::refreshingChanged);
    // load() sends a new call, and its answer overwrites the patched one without refreshingChanged
    // firing.
    QCoro::Task<> load = loader.load();
    QCOMPARE(service.callCount(), calls + 1);
    service.last().succeed(secondAnswer);
    QCoro::waitFor(load);
    QCOMPARE(loader.answer(), secondAnswer);
    QCOMPARE(refreshing.size(), 0);
}

// The loader is deleted while its call is open, and the call is then settled. qWait(0) lets the
// resumed coroutine run against a loader that no longer exists.
void ApiLoaderTest::lateAnswerForDeletedLoaderChangesNothing() {
    FakeService service;
    auto* loader = new ApiLoader(service.loadFunction());
    loader->start();
    delete loader;
    service.last().succeed(firstAnswer);
    QTest::qWait(0);
    // An ordinary failure after the loader is gone signs nobody out.
    auto* second = new ApiLoader(service.loadFunction());
    second->start();
    delete second;
    service.last().fail(QStringLiteral("Server error"));
    QTest::qWait(0);
    QVERIFY(app().signedIn());
}

#include "test_api_loader.moc"

// Only the app's own no-connection message counts as a connection error, so it is the only row
// expected to be retried.
void ApiLoaderTest::backOnlineRetriesTheConnectionErrorOnce_data() {
    QTest::addColumn<QString>("failure"); // empty: the loader shows its answer
    QTest::addColumn<bool>("retried");
    QTest::newRow("connection error") << app().api().noConnection() << true;
    QTest::newRow("the service refused") << QStringLiteral("Organisation not found.") << false;
    QTest::newRow("answer on screen") << QString() << false;
}

void ApiLoaderTest::backOnlineRetriesTheConnectionErrorOnce() {
    QFETCH(QString, failure);
    QFETCH(bool, retried);
    BackOnline& network = BackOnline::instance();
    // BackOnline is a single shared instance, so it is set to Online first to give every row the
    // same starting state.
    network.reachabilityChanged(QNetworkInformation::Reachability::Online);
    FakeService service;
    ApiLoader loader(service.loadFunction());
    loader.start();
    if (failure.isEmpty()) {
        service.last().succeed(firstAnswer);
        QTRY_COMPARE(loader.status(), ApiLoader::Status::Content);
    } else {
        service.last().fail(failure);
        QTRY_COMPARE(loader.status(), ApiLoader::Status::Failed);
    }

    // Still online, or a report that says nothing: no news, nothing is sent.
    network.reachabilityChanged(QNetworkInformation::Reachability::Online);
    network.reachabilityChanged(QNetworkInformation::Reachability::Unknown);
    QCOMPARE(service.callCount(), 1);

    // Going offline on its own sends nothing; a retry needs the later return to Online.
    network.reachabilityChanged(QNetworkInformation::Reachability::Disconnected);
    QCOMPARE(service.callCount(), 1);
    // The Disconnected to Online change retries a loader that failed with the connection error,
    // but not one that failed otherwise or holds an answer.
    network.reachabilityChanged(QNetworkInformation::Reachability::Online);
    QCOMPARE(service.callCount(), retried ? 2 : 1);
    if (!retried)
        return;
    // The loading view shows, as after "Try again"; a second report while it loads sends nothing.
    QCOMPARE(loader.status(), ApiLoader::Status::Loading);
    // Another Local to Online change while the retry is still loading must not send a second call.
    network.reachabilityChanged(QNetworkInformation::Reachability::Local);
    network.reachabilityChanged(QNetworkInformation::Reachability::Online);
    QCOMPARE(service.callCount(), 2);
    service.last().succeed(secondAnswer);
    QTRY_COMPARE(loader.answer(), secondAnswer);
}

ZAWADIO_TEST_CLASS(ApiLoaderTest)

// No service is reached in these tests.
ZAWADIO_TEST_MAIN(.service = zawadio::testing::TestProgram::Service::Unreachable)
