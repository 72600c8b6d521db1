/*
 * Tests the three-step registration wizard: send a code to a phone or e-mail, verify the code,
 * then create the account. Each case scripts the service's answer for the send, verify, resend or
 * create action and drives RegisterController through its setters, submit() and resend(). It then
 * waits until busy clears and checks the step, error text, fields, request bodies and the app's
 * sign-in state. reach() brings a wizard to a given step through successful answers, so the
 * failure cases can start there. Wizards parented to an OpenPage item show whether the page closes
 * and with what result.
 */
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "account_screens/register_controller.h"
#include "app_state/app_state.h"
#include "common/messages.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Action names as the fixture records them in actions() and matches them in script().
const QString sendAction = QStringLiteral("register_send");
const QString verifyAction = QStringLiteral("register_verify");
const QString resendAction = QStringLiteral("register_resend");
const QString createAction = QStringLiteral("register_create");

// Waits up to ten seconds for busy to clear; false means the wizard was still busy.
bool settles(const RegisterController& wizard) {
    return QTest::qWaitFor([&] { return !wizard.busy(); }, 10'000);
}

// Takes the wizard to `step` through successful answers, by SMS to 0712345678.
bool reach(RegisterController& wizard, int step) {
    // Both answers are scripted up front; the send answer returns a formatted target distinct from
    // the typed contact.
    script(sendAction, {200, {{"target", "0712 345 678"}}});
    script(verifyAction, {200, {}});
    wizard.setName(QStringLiteral("Asha Juma"));
    wizard.setContact(QStringLiteral("0712345678"));
    if (step >= 1) {
        wizard.submit();
        if (!settles(wizard) || wizard.step() != 1)
            return false;
    }
    if (step >= 2) {
        // A complete six-digit code starts verification by itself, so no submit is needed to reach
        // step 2.
        wizard.setCode(QStringLiteral("123456"));
        if (!settles(wizard) || wizard.step() != 2)
            return false;
        wizard.setPassword(QStringLiteral("secret123"));
    }
    // For step 0 nothing is submitted; only the name and contact are filled.
    return wizard.step() == step;
}

} // namespace

class RegisterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void walkThroughByPhone();
    void sendByEmailWithoutTarget();
    void fillAll_data();
    void fillAll();
    void failures_data();
    void failures();
    void restartThenSendAgainEmptiesCode();
    void codeField_data();
    void codeField();
    void sixthDigitWhileResendIsOutStartsNothing();
    void changeContactSendsNothing();
    void closedWizardStillSignsIn();
    void answerAfterCloseIsDropped();
};

// Each test starts signed out, with an empty script and no visible message.
void RegisterTest::init() {
    clearScript();
    app().signedOut();
    Messages::instance().hide();
}

void RegisterTest::walkThroughByPhone() {
    OpenPage page;
    // Parented to the page item, so the wizard can close that page and is deleted with it.
    auto* wizard = new RegisterController(page.item());
    QCOMPARE(wizard->step(), 0);
    QCOMPARE(wizard->method(), QStringLiteral("phone"));
    QSignalSpy focusReleased(wizard, &RegisterController::focusReleased);

    script(sendAction, {200, {{"target", "0712 345 678"}}});
    script(verifyAction, {200, {}});
    script(createAction,
           {200, signedInAnswer(QStringLiteral("Asha Juma"), QStringLiteral("Welcome, Asha"))});

    // Whitespace around the name and contact is trimmed before sending, and an e-mail typed before
    // sending must survive the send step.
    wizard->setName(QStringLiteral("  Asha Juma "));
    wizard->setContact(QStringLiteral(" 0712345678\t"));
    wizard->setEmail(QStringLiteral("typed.before@example.org"));
    wizard->submit();
    QVERIFY(wizard->busy());
    QCOMPARE(focusReleased.size(), 1);
    QVERIFY(settles(*wizard));

    QCOMPARE(actions(), QStringList{sendAction});
    QJsonObject sent = lastBody(sendAction);
    QCOMPARE(sent.value("method").toString(), QStringLiteral("phone"));
    QCOMPARE(sent.value("contact").toString(), QStringLiteral("0712345678"));
    QCOMPARE(sent.value("name").toString(), QStringLiteral("Asha Juma"));
    QCOMPARE(wizard->step(), 1);
    QCOMPARE(wizard->target(), QStringLiteral("0712 345 678"));
    QCOMPARE(wizard->code(), QString());
    // The number that got the code is the phone of the account; the e-mail stays as typed.
    QCOMPARE(wizard->phone(), QStringLiteral("0712345678"));
    QVERIFY(wizard->phoneLocked());
    QVERIFY(!wizard->emailLocked());
    QCOMPARE(wizard->email(), QStringLiteral("typed.before@example.org"));

    // The sixth digit verifies without the button.
    wizard->setCode(QStringLiteral("12345"));
    // Five digits are not enough to start verification.
    QVERIFY(!wizard->busy());
    wizard->setCode(QStringLiteral("123456"));
    QVERIFY(wizard->busy());
    QVERIFY(settles(*wizard));
    QCOMPARE(lastBody(verifyAction).value("code").toString(), QStringLiteral("123456"));
    QCOMPARE(wizard->step(), 2);

    // The e-mail is trimmed, but the password is sent exactly as typed, spaces included.
    wizard->setEmail(QStringLiteral("  asha@example.org "));
    wizard->setPassword(QStringLiteral(" pass word1 "));
    wizard->submit();
    QTRY_VERIFY(page.closed());
    // A successful create closes the page with result true, signs in with the returned record and
    // shows its welcome text as a non-error message.
    QCOMPARE(page.result(), std::optional<bool>(true));

    const QJsonObject created = lastBody(createAction);
    QCOMPARE(created.value("full_name").toString(), QStringLiteral("Asha Juma"));
    QCOMPARE(created.value("phone").toString(), QStringLiteral("0712345678"));
    QCOMPARE(created.value("email").toString(), QStringLiteral("asha@example.org"));
    QCOMPARE(created.value("password").toString(), QStringLiteral(" pass word1 "));
    QCOMPARE(actions(), (QStringList{sendAction, verifyAction, createAction}));

    QVERIFY(app().signedIn());
    QCOMPARE(app().userRecord().value("name").toString(), QStringLiteral("Asha Juma"));
    QCOMPARE(app().notificationCount(), 2);
    QVERIFY(Messages::instance().shown());
    QCOMPARE(Messages::instance().text(), QStringLiteral("Welcome, Asha"));
    QVERIFY(!Messages::instance().error());
}

// With the e-mail method, the trimmed contact becomes the account e-mail and is locked, while the
// phone keeps what was typed and stays editable.
void RegisterTest::sendByEmailWithoutTarget() {
    RegisterController wizard;
    script(sendAction, {200, {}});
    wizard.setMethod(QStringLiteral("email"));
    wizard.setName(QStringLiteral("Asha"));
    wizard.setContact(QStringLiteral("  asha@example.org "));
    wizard.setPhone(QStringLiteral("0712000000"));
    wizard.submit();
    QVERIFY(settles(wizard));

    QCOMPARE(lastBody(sendAction).value("method").toString(), QStringLiteral("email"));
    QCOMPARE(wizard.step(), 1);
    // Without a target in the answer the code step names the contact as typed, trimmed.
    QCOMPARE(wizard.target(), QStringLiteral("asha@example.org"));
    QCOMPARE(wizard.email(), QStringLiteral("asha@example.org"));
    QCOMPARE(wizard.phone(), QStringLiteral("0712000000"));
    QVERIFY(wizard.emailLocked());
    QVERIFY(!wizard.phoneLocked());
}

// Either field empty or made only of whitespace must block the send with the fill_all message.
void RegisterTest::fillAll_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("contact");
    QTest::newRow("name of spaces") << "   "
                                    << "0712345678";
    QTest::newRow("no contact") << "Asha"
                                << "";
    QTest::newRow("contact of spaces") << "Asha"
                                       << " \t ";
    QTest::newRow("both empty") << ""
                                << "";
}

void RegisterTest::fillAll() {
    QFETCH(QString, name);
    QFETCH(QString, contact);
    RegisterController wizard;
    script(sendAction, {200, {{"target", "x"}}});
    wizard.setName(name);
    wizard.setContact(contact);
    wizard.submit();
    QVERIFY(settles(wizard));
    QCOMPARE(wizard.step(), 0);
    QCOMPARE(wizard.errorText(), app().t(QStringLiteral("fill_all")));
    QVERIFY(wizard.hasError());
    // The short wait lets any request arrive before checking that none was sent.
    QTest::qWait(50);
    QCOMPARE(actions(), QStringList());
}

// The columns are: the step reached first, the action that is refused, whether the refusal asks to
// start again, and the step expected afterwards. A restart refusal goes back to step 0, while a
// plain refusal keeps the step.
void RegisterTest::failures_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<int>("stepAfter");

    QTest::newRow("send refused") << 0 << sendAction << false << 0;
    QTest::newRow("wrong code") << 1 << verifyAction << false << 1;
    QTest::newRow("verify, start again") << 1 << verifyAction << true << 0;
    QTest::newRow("resend refused") << 1 << resendAction << false << 1;
    QTest::newRow("resend, start again") << 1 << resendAction << true << 0;
    QTest::newRow("create refused") << 2 << createAction << false << 2;
    QTest::newRow("create, start again") << 2 << createAction << true << 0;
}

void RegisterTest::failures() {
    QFETCH(int, step);
    QFETCH(QString, action);
    QFETCH(bool, restart);
    QFETCH(int, stepAfter);

    OpenPage page;
    auto* wizard = new RegisterController(page.item());
    QVERIFY(reach(*wizard, step));
    const QString message = QStringLiteral("The service says no");
    script(action, refusal(message, restart));

    // Counts only the changed signals caused by the refused request, since it connects after reach
    // has finished.
    int changes = 0;
    QObject::connect(wizard, &RegisterController::changed, wizard, [&] { ++changes; });
    // Resend has its own call; every other action is started by submit at its step.
    if (action == resendAction)
        wizard->resend();
    else
        wizard->submit();
    QVERIFY(settles(*wizard));

    QCOMPARE(wizard->step(), stepAfter);
    QCOMPARE(wizard->errorText(), message);
    // Busy and cleared error, then the outcome with the step in the same change.
    QCOMPARE(changes, 2);
    // Everything typed stays.
    QCOMPARE(wizard->name(), QStringLiteral("Asha Juma"));
    QCOMPARE(wizard->contact(), QStringLiteral("0712345678"));
    if (step == 2)
        QCOMPARE(wizard->password(), QStringLiteral("secret123"));
    QVERIFY(!app().signedIn());
    QVERIFY(!page.closed());
    QVERIFY(!Messages::instance().shown());
}

// After a restart at verification, the code is kept with its space dropped ("111 111" becomes
// "111111"). Sending again from step 0 empties it. The counts show one send from reach and one
// here, and a single verify.
void RegisterTest::restartThenSendAgainEmptiesCode() {
    RegisterController wizard;
    QVERIFY(reach(wizard, 1));
    script(verifyAction, refusal(QStringLiteral("Start again"), true));
    wizard.setCode(QStringLiteral("111 111"));
    QVERIFY(settles(wizard));
    QCOMPARE(wizard.step(), 0);
    QCOMPARE(wizard.code(), QStringLiteral("111111"));
    QCOMPARE(wizard.errorText(), QStringLiteral("Start again"));

    script(verifyAction, {200, {}});
    wizard.submit();
    // Submitting clears the earlier error at once, before the answer arrives.
    QVERIFY(wizard.hasError() == false);
    QVERIFY(settles(wizard));
    QCOMPARE(wizard.step(), 1);
    QCOMPARE(wizard.code(), QString());
    QCOMPARE(count(sendAction), 2);
    QCOMPARE(count(verifyAction), 1);
}

// Only digits are kept, at most six, so "code: 12-34 56789" keeps "123456". Verification starts
// each time the field reaches six digits, so dropping to five and retyping verifies again.
void RegisterTest::codeField_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("verifications");

    QTest::newRow("typed one by one")
        << QStringList{"1", "12", "123", "1234", "12345", "123456"} << "123456" << 1;
    QTest::newRow("pasted with a space") << QStringList{"123 456"} << "123456" << 1;
    QTest::newRow("pasted among other text") << QStringList{"code: 12-34 56789"} << "123456" << 1;
    QTest::newRow("five digits") << QStringList{"12345"} << "12345" << 0;
    QTest::newRow("letters dropped") << QStringList{"1", "1a"} << "1" << 0;
    QTest::newRow("seventh digit") << QStringList{"123456", "1234567"} << "123456" << 1;
    QTest::newRow("corrected after a wrong code")
        << QStringList{"123456", "12345", "123457"} << "123457" << 2;
}

void RegisterTest::codeField() {
    QFETCH(QStringList, edits);
    QFETCH(QString, code);
    QFETCH(int, verifications);

    RegisterController wizard;
    QVERIFY(reach(wizard, 1));
    // Every verify is refused, so the wizard stays at step 1 and each complete code is counted.
    script(verifyAction, refusal(QStringLiteral("Wrong code")));
    for (const QString& edit : edits) {
        QSignalSpy codeChanged(&wizard, &RegisterController::codeChanged);
        wizard.setCode(edit);
        // The field is told whenever it shows something else than the code.
        if (wizard.code() != edit)
            QVERIFY(codeChanged.size() > 0);
        QVERIFY(settles(wizard));
    }
    QCOMPARE(wizard.code(), code);
    QCOMPARE(count(verifyAction), verifications);
    if (verifications > 0)
        QCOMPARE(lastBody(verifyAction).value("code").toString(), code);
}

// The resend answer is delayed 300 ms, keeping the wizard busy. A complete code typed in that time
// is stored but starts no verification.
void RegisterTest::sixthDigitWhileResendIsOutStartsNothing() {
    RegisterController wizard;
    QVERIFY(reach(wizard, 1));
    script(resendAction, {200, {{"message", "We sent the code again"}}, 300ms});
    script(verifyAction, {200, {}});

    wizard.resend();
    QVERIFY(wizard.busy());
    wizard.setCode(QStringLiteral("123456"));
    QVERIFY(settles(wizard));
    QCOMPARE(wizard.step(), 1);
    QCOMPARE(wizard.code(), QStringLiteral("123456"));
    QCOMPARE(count(verifyAction), 0);
    QCOMPARE(Messages::instance().text(), QStringLiteral("We sent the code again"));

    // The Verify button then does it.
    wizard.submit();
    QVERIFY(settles(wizard));
    QCOMPARE(count(verifyAction), 1);
    QCOMPARE(wizard.step(), 2);
}

// changeContact goes back to step 0 and clears the error without contacting the service; the typed
// contact stays.
void RegisterTest::changeContactSendsNothing() {
    RegisterController wizard;
    QVERIFY(reach(wizard, 1));
    script(verifyAction, refusal(QStringLiteral("Wrong code")));
    wizard.submit();
    QVERIFY(settles(wizard));
    QVERIFY(wizard.hasError());
    const qsizetype sent = actions().size();

    wizard.changeContact();
    QCOMPARE(wizard.step(), 0);
    QVERIFY(!wizard.hasError());
    QVERIFY(!wizard.busy());
    QCOMPARE(wizard.contact(), QStringLiteral("0712345678"));
    QTest::qWait(50);
    QCOMPARE(actions().size(), sent);
}

// The create answer is delayed 200 ms, so the page and wizard are gone while it is out. Sign-in
// must still happen, but no welcome message is shown.
void RegisterTest::closedWizardStillSignsIn() {
    auto page = std::make_unique<OpenPage>();
    QPointer<RegisterController> wizard = new RegisterController(page->item());
    QVERIFY(reach(*wizard, 2));
    script(createAction,
           {200, signedInAnswer(QStringLiteral("Asha"), QStringLiteral("Welcome")), 200ms});
    wizard->submit();
    page.reset(); // the user leaves with the back control
    // The QPointer confirms that the wizard was deleted along with the page item.
    QVERIFY(wizard.isNull());

    QTRY_VERIFY(app().signedIn());
    QCOMPARE(app().userRecord().value("name").toString(), QStringLiteral("Asha"));
    QVERIFY(!Messages::instance().shown());
}

void RegisterTest::answerAfterCloseIsDropped() {
    // Each kind of answer reaches a wizard that is gone; nothing of it may be touched.
    for (const Scripted& answer :
         {Scripted{200, {{"target", "x"}}, 100ms},
          Scripted{refusal(QStringLiteral("Start again"), true).status,
                   refusal(QStringLiteral("Start again"), true).body, 100ms}}) {
        clearScript();
        script(sendAction, answer);
        auto* wizard = new RegisterController;
        wizard->setName(QStringLiteral("Asha"));
        wizard->setContact(QStringLiteral("0712345678"));
        wizard->submit();
        // Deleted straight after submitting, while the delayed answer is still out.
        delete wizard;
        QTRY_COMPARE(count(sendAction), 1);
        // Waits past the 100 ms delay, so the answer arrives after the wizard is gone.
        QTest::qWait(200);
    }
    QVERIFY(!Messages::instance().shown());
}

ZAWADIO_TEST_CLASS(RegisterTest)

#include "test_register.moc"
