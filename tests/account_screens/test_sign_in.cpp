/*
 * Drives SignInController against scripted service answers and checks what reaches the request
 * body, the app state, the message bar and the page that hosts the controller. Controllers are
 * mostly built on an OpenPage item, so the test can check whether the page closed and with what
 * result. The asynchronous answer is awaited with the QTRY macros or with settles. init runs
 * before every case, so no script, user or message carries over from one case to the next.
 */
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "account_screens/sign_in_controller.h"
#include "app_state/app_state.h"
#include "common/messages.h"
#include "navigation/navigator.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Action name used both to script the login answer and to find the sent request in actions() and
// lastBody().
const QString loginAction = QStringLiteral("login");

// Spins the event loop until busy drops, for at most ten seconds; false means the request never
// finished, and callers turn that into a failed QVERIFY.
bool settles(const SignInController& signIn) {
    return QTest::qWaitFor([&] { return !signIn.busy(); }, 10'000);
}

} // namespace

// Each private slot is one Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name.
class SignInTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void signsInAndCloses();
    void failureShowsServiceMessage_data();
    void failureShowsServiceMessage();
    void secondSubmitWhileOutSendsNothing();
    void leavingWhileOutThenSuccess();
    void registrationFromSignIn_data();
    void registrationFromSignIn();
    void forgotPasswordOpensServicePage();
};

// Qt Test calls init before every function and every data row, so each case starts signed out,
// with an empty script, no message shown and no launched addresses.
void SignInTest::init() {
    clearScript();
    app().signedOut();
    Messages::instance().hide();
    launched().clear();
}

// Happy path: the password starts hidden and toggles, busy rises and focus is released once as
// submit is called, then the answer closes the page with true, stores the user and shows the
// service's text.
void SignInTest::signsInAndCloses() {
    OpenPage page;
    auto* signIn = new SignInController(page.item());
    QVERIFY(signIn->obscure());
    signIn->toggleObscure();
    QVERIFY(!signIn->obscure());

    script(loginAction,
           {200, signedInAnswer(QStringLiteral("Amina Juma"), QStringLiteral("Welcome back"))});
    // The request body below must carry this identifier without its surrounding spaces and
    // newline.
    signIn->setIdentifier(QStringLiteral("  amina.juma@example.co.tz \n"));
    // The spaces around the password must reach the service unchanged.
    signIn->setPassword(QStringLiteral(" demo1234 "));
    QSignalSpy focusReleased(signIn, &SignInController::focusReleased);
    signIn->submit();
    // busy is already true right after submit, before the event loop delivers the answer.
    QVERIFY(signIn->busy());
    QCOMPARE(focusReleased.size(), 1);
    QTRY_VERIFY(page.closed());

    QCOMPARE(page.result(), std::optional<bool>(true));
    const QJsonObject sent = lastBody(loginAction);
    QCOMPARE(sent.value("identifier").toString(), QStringLiteral("amina.juma@example.co.tz"));
    QCOMPARE(sent.value("password").toString(), QStringLiteral(" demo1234 "));
    QVERIFY(app().signedIn());
    QCOMPARE(app().userRecord().value("name").toString(), QStringLiteral("Amina Juma"));
    QCOMPARE(Messages::instance().text(), QStringLiteral("Welcome back"));
    QVERIFY(Messages::instance().shown());
}

void SignInTest::failureShowsServiceMessage_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("password");
    // Empty fields are not held back on the client: the request still goes out and the 422 answer
    // is what fails.
    QTest::newRow("empty fields are still sent") << 422 << ""
                                                 << "";
    // A refused sign-in is an ordinary failure, not an ended session.
    QTest::newRow("wrong password, 401") << 401 << "amina"
                                         << "wrong";
}

// A refused sign-in leaves the page open, shows the service's text as errorText, keeps both fields
// as typed and shows no message bar; the next submit clears the error at once and a 200 answer
// then closes the page.
void SignInTest::failureShowsServiceMessage() {
    QFETCH(int, status);
    QFETCH(QString, identifier);
    QFETCH(QString, password);

    // Setting a user and then signing out makes the attempt start from an app that is signed out
    // but has held a user before.
    app().setMe(signedInAnswer(QStringLiteral("Someone")));
    app().signedOut();
    OpenPage page;
    SignInController signIn(page.item());
    script(loginAction, {status, {{"success", false}, {"message", "Check your details"}}});
    signIn.setIdentifier(identifier);
    signIn.setPassword(password);
    signIn.submit();
    QVERIFY(settles(signIn));

    // Exactly one login request went out, for the empty row as well.
    QCOMPARE(actions(), QStringList{loginAction});
    QCOMPARE(signIn.errorText(), QStringLiteral("Check your details"));
    QCOMPARE(signIn.identifier(), identifier);
    QCOMPARE(signIn.password(), password);
    QVERIFY(!page.closed());
    QVERIFY(!Messages::instance().shown());

    // The next attempt clears the error as it starts.
    script(loginAction, {200, signedInAnswer(QStringLiteral("Amina"))});
    signIn.submit();
    // hasError is already false right after submit, before the new answer arrives.
    QVERIFY(!signIn.hasError());
    QTRY_VERIFY(page.closed());
}

// A second submit while the first request waits out its 200 ms delay must not send another login;
// the extra 50 ms wait gives a late second request time to appear in actions().
void SignInTest::secondSubmitWhileOutSendsNothing() {
    SignInController signIn;
    // The third value delays the scripted answer by 200 ms, so the request is still out when
    // submit is called again.
    script(loginAction, {200, signedInAnswer(QStringLiteral("Amina")), 200ms});
    signIn.submit();
    signIn.submit(); // Enter in the password field while the request is out
    QVERIFY(settles(signIn));
    QTest::qWait(50);
    QCOMPARE(actions(), QStringList{loginAction});
}

// The page is left with back while the request is out and is then destroyed along with its
// controller; the late answer still signs the app in, but shows no message, closes no page below
// and leaves the navigator depth unchanged.
void SignInTest::leavingWhileOutThenSuccess() {
    OpenPage below; // the page the sign-in was opened from
    auto page = std::make_unique<OpenPage>();
    // QPointer turns null when the page deletes its child controller, which page.reset() is
    // expected to cause.
    QPointer<SignInController> signIn = new SignInController(page->item());
    script(loginAction,
           {200, signedInAnswer(QStringLiteral("Amina"), QStringLiteral("Welcome back")), 200ms});
    signIn->submit();
    page->back();
    QCOMPARE(page->result(), std::nullopt); // the answer comes from the event loop
    page.reset();
    QVERIFY(signIn.isNull());
    // The depth is read after the page is gone, so any navigation caused by the late answer would
    // change it.
    const int depth = Navigator::instance().depth();

    // The sign-in completes even though the controller no longer exists, so the request outlives
    // the controller.
    QTRY_VERIFY(app().signedIn());
    QTest::qWait(50);
    QVERIFY(!Messages::instance().shown());
    QVERIFY(!below.closed());
    QCOMPARE(Navigator::instance().depth(), depth);
}

void SignInTest::registrationFromSignIn_data() {
    QTest::addColumn<bool>("created");
    QTest::newRow("account created") << true;
    QTest::newRow("wizard abandoned") << false;
}

// createAccount asks the navigator to open the registration screen; the test catches the id of
// that entry, attaches a plain QObject under it and closes it with the row's result. With true the
// sign-in page closes with true as well; with false it stays open with the typed identifier.
// Neither row sends a request.
void SignInTest::registrationFromSignIn() {
    QFETCH(bool, created);
    OpenPage page;
    SignInController signIn(page.item());
    signIn.setIdentifier(QStringLiteral("typed"));

    Navigator& navigator = Navigator::instance();
    int entry = 0;
    QUrl source;
    // The connection lives only across createAccount, so later openRequested signals cannot
    // overwrite entry and source.
    const auto opened =
        QObject::connect(&navigator, &Navigator::openRequested,
                         [&](int id, Navigator::Kind, const QUrl& url, const QVariantMap&) {
                             entry = id;
                             source = url;
                         });
    signIn.createAccount();
    QObject::disconnect(opened);
    QVERIFY(source.toString().endsWith(QStringLiteral("/RegisterScreen.qml")));
    QObject wizardPage;
    // Attaching an object under the caught id lets close find that entry and deliver the result to
    // the sign-in side, as the created row shows.
    navigator.attach(entry, &wizardPage);

    navigator.close(&wizardPage, created);
    if (created) {
        QTRY_VERIFY(page.closed());
        QCOMPARE(page.result(), std::optional<bool>(true));
    } else {
        // No close is expected here, so a fixed 50 ms wait gives a queued close time to happen
        // before the check.
        QTest::qWait(50);
        QVERIFY(!page.closed());
        QCOMPARE(signIn.identifier(), QStringLiteral("typed"));
    }
    QCOMPARE(actions(), QStringList());
}

// forgotPassword launches the service base address with forgot-password appended by plain string
// joining, so the base address's own ending supplies the separator; launched() must then hold that
// single address.
void SignInTest::forgotPasswordOpensServicePage() {
    SignInController signIn;
    signIn.forgotPassword();
    QCOMPARE(launched(),
             QList<QUrl>{QUrl(service().baseUrl().toString() + QStringLiteral("forgot-password"))});
}

ZAWADIO_TEST_CLASS(SignInTest)

#include "test_sign_in.moc"
