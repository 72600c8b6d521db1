/*
 * Tests the account editors, ProfileController and PasswordController, reached through their
 * AccountEditor base and their Qt properties. Each test signs a user in with setMe and opens a
 * page holding the editor. It then scripts the service answer, saves, and checks the request body,
 * the stored user record, the message bar and how the page closed. Failure cases check that the
 * form keeps what was typed and that the next save clears the error. Delayed answers check that a
 * second save while busy, or a save after leaving the page, sends nothing.
 */
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "activity_screens/profile_controller.h"
#include "app_state/app_state.h"
#include "common/messages.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Action names used both to script the answers and to find the sent requests.
const QString profileAction = QStringLiteral("update_profile");
const QString passwordAction = QStringLiteral("change_password");

// Stores the given user, with a notification count of zero, as the signed-in record, in the same
// user and counts shape the profile answer uses.
void signIn(const QJsonObject& user) {
    app().setMe({{QStringLiteral("user"), user},
                 {QStringLiteral("counts"), QJsonObject{{QStringLiteral("notifications"), 0}}}});
}

// The starting user, with one value for each of the four profile fields.
QJsonObject amina() {
    return {{QStringLiteral("name"), QStringLiteral("Amina Juma")},
            {QStringLiteral("email"), QStringLiteral("amina.juma@example.co.tz")},
            {QStringLiteral("phone"), QStringLiteral("255712345678")},
            {QStringLiteral("location"), QStringLiteral("Arusha")}};
}

// Waits up to ten seconds for the editor to stop being busy; false means the save never ended.
bool settles(const AccountEditor& editor) {
    return QTest::qWaitFor([&] { return !editor.busy(); }, 10'000);
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void profileSendsTrimmedValues_data();
    void profileSendsTrimmedValues();
    void passwordSentAsTyped();
    void failureKeepsTheForm_data();
    void failureKeepsTheForm();
    void secondSaveWhileOutSendsNothing();
    void leavingWhileOutStillUpdatesTheUser();
};

// Runs before every test and every row: empty script, signed out, no message shown.
void EditorTest::init() {
    clearScript();
    app().signedOut();
    Messages::instance().hide();
}

void EditorTest::profileSendsTrimmedValues_data() {
    QTest::addColumn<QJsonObject>("user");
    QTest::addColumn<QStringList>("typed");    // name, email, phone, location; null = untouched
    QTest::addColumn<QStringList>("expected"); // what goes out, in the same order

    // An untouched form still sends every field, taken from the stored record.
    QTest::newRow("nothing changed still sends all four")
        << amina() << QStringList{QString(), QString(), QString(), QString()}
        << QStringList{"Amina Juma", "amina.juma@example.co.tz", "255712345678", "Arusha"};
    QJsonObject withoutLocation = amina();
    withoutLocation.remove(QStringLiteral("location"));
    // A record without location opens that field empty, and it is sent as an empty string rather
    // than left out.
    QTest::newRow("record without location starts empty")
        << withoutLocation << QStringList{QString(), QString(), QString(), QString()}
        << QStringList{"Amina Juma", "amina.juma@example.co.tz", "255712345678", ""};
    // Only leading and trailing whitespace goes; the double space in the name and the spaces
    // inside the phone number stay.
    QTest::newRow("spaces around every value go")
        << amina()
        << QStringList{"  Amina  Mussa \t", " amina@example.org ", " 0712 345 678 ", "\n Moshi "}
        << QStringList{"Amina  Mussa", "amina@example.org", "0712 345 678", "Moshi"};
}

// The answer's user carries a different name from the one sent, so the checks below show that the
// stored record is taken from the answer, not from the form. A successful profile save closes its
// page with false.
void EditorTest::profileSendsTrimmedValues() {
    QFETCH(QJsonObject, user);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    signIn(user);
    OpenPage page;
    auto* profile = new ProfileController(page.item());
    // The fields open with the stored values, the phone number without "+".
    QCOMPARE(profile->property("phone").toString(), user.value("phone").toString());
    QCOMPARE(profile->property("location").toString(), user.value("location").toString());

    // A null entry means the field stays as opened; an empty string would count as typed.
    const char* fields[] = {"name", "email", "phone", "location"};
    for (int i = 0; i < 4; ++i) {
        if (!typed[i].isNull())
            profile->setProperty(fields[i], typed[i]);
    }
    QJsonObject saved = amina();
    saved.insert(QStringLiteral("name"), QStringLiteral("Zawadi Mushi"));
    script(profileAction, {200,
                           {{QStringLiteral("user"), saved},
                            {QStringLiteral("counts"), QJsonObject()},
                            {QStringLiteral("message"), QStringLiteral("Profile updated")}}});
    profile->save();
    QVERIFY(profile->busy());
    QTRY_VERIFY(page.closed());

    const QJsonObject sent = lastBody(profileAction);
    // QJsonObject keys come back sorted, so this fixes the exact set: the action plus the four
    // fields, with the name sent as full_name.
    QCOMPARE(sent.keys(), (QStringList{"action", "email", "full_name", "location", "phone"}));
    QCOMPARE(sent.value("full_name").toString(), expected[0]);
    QCOMPARE(sent.value("email").toString(), expected[1]);
    QCOMPARE(sent.value("phone").toString(), expected[2]);
    QCOMPARE(sent.value("location").toString(), expected[3]);
    // The answer is the signed-in user from now on, and the page says so as it closes.
    QCOMPARE(app().userRecord().value("name").toString(), QStringLiteral("Zawadi Mushi"));
    QCOMPARE(Messages::instance().text(), QStringLiteral("Profile updated"));
    QVERIFY(Messages::instance().shown());
    QCOMPARE(page.result(), std::optional<bool>(false));
}

// Password fields go out untrimmed, spaces included; success closes the page and shows the
// service's text.
void EditorTest::passwordSentAsTyped() {
    signIn(amina());
    OpenPage page;
    auto* password = new PasswordController(page.item());
    password->setProperty("current", QStringLiteral(" demo1234 "));
    password->setProperty("newPassword", QStringLiteral("new pass "));
    password->setProperty("confirm", QStringLiteral("new pass "));
    script(passwordAction,
           {200, {{QStringLiteral("message"), QStringLiteral("Password changed")}}});
    password->save();
    QTRY_VERIFY(page.closed());

    const QJsonObject sent = lastBody(passwordAction);
    QCOMPARE(sent.value("current_password").toString(), QStringLiteral(" demo1234 "));
    QCOMPARE(sent.value("new_password").toString(), QStringLiteral("new pass "));
    QCOMPARE(sent.value("confirm_password").toString(), QStringLiteral("new pass "));
    QCOMPARE(Messages::instance().text(), QStringLiteral("Password changed"));
    // The signed-in user is not touched by a password change.
    QCOMPARE(app().userRecord(), amina());
}

void EditorTest::failureKeepsTheForm_data() {
    QTest::addColumn<bool>("profileForm");
    QTest::addColumn<int>("status");
    // profileForm picks the editor and status is the HTTP code of the refusal.
    QTest::newRow("profile, refused") << true << 422;
    QTest::newRow("password, refused") << false << 422;
    // A refused password is an ordinary failure, not an ended session.
    QTest::newRow("password, wrong current one (401)") << false << 401;
}

// After a refusal every field keeps what was typed, errorText holds the service's text, the page
// stays open, no message appears and the user stays signed in, on 401 as well.
void EditorTest::failureKeepsTheForm() {
    QFETCH(bool, profileForm);
    QFETCH(int, status);

    signIn(amina());
    OpenPage page;
    AccountEditor* editor = nullptr;
    QStringList fields;
    if (profileForm) {
        editor = new ProfileController(page.item());
        fields = {"name", "email", "phone", "location"};
        script(profileAction, refusal(QStringLiteral("That e-mail address is taken")));
    } else {
        editor = new PasswordController(page.item());
        fields = {"current", "newPassword", "confirm"};
        script(passwordAction, refusal(QStringLiteral("That e-mail address is taken")));
    }
    // Rows with a status other than 422 script the same refusal again with the row's status.
    if (status != 422) {
        Scripted answer = refusal(QStringLiteral("That e-mail address is taken"));
        answer.status = status;
        script(profileForm ? profileAction : passwordAction, answer);
    }
    // setProperty takes a char pointer, hence toUtf8; each field gets its own value, so a swapped
    // field would show in the check below.
    for (const QString& field : fields)
        editor->setProperty(field.toUtf8(), QStringLiteral("typed ") + field);

    editor->save();
    QVERIFY(settles(*editor));
    QVERIFY(editor->hasError());
    QCOMPARE(editor->errorText(), QStringLiteral("That e-mail address is taken"));
    QVERIFY(!page.closed());
    QVERIFY(!Messages::instance().shown());
    QVERIFY(app().signedIn());
    for (const QString& field : fields)
        QCOMPARE(editor->property(field.toUtf8()).toString(), QStringLiteral("typed ") + field);

    // Saving again clears the failure while the request is out and sends again.
    editor->save();
    QVERIFY(editor->busy());
    QVERIFY(!editor->hasError());
    QVERIFY(settles(*editor));
    // Two requests in all: the refused one and the repeat.
    QCOMPARE(actions().size(), 2);
}

// The answer is held for 200 ms, so the second save happens while the first is out; only one
// request may be recorded.
void EditorTest::secondSaveWhileOutSendsNothing() {
    signIn(amina());
    OpenPage page;
    auto* profile = new ProfileController(page.item());
    script(profileAction, {200, {{QStringLiteral("user"), amina()}}, 200ms});
    profile->save();
    profile->save();
    QTRY_VERIFY(page.closed());
    QCOMPARE(actions(), QStringList{profileAction});
}

// Leaving the page while a save is out still applies the answer to the app state, so the stored
// name becomes the new one. The form that left shows no message and closes nothing below it.
void EditorTest::leavingWhileOutStillUpdatesTheUser() {
    signIn(amina());
    OpenPage below;
    OpenPage page;
    auto* profile = new ProfileController(page.item());
    profile->setProperty("name", QStringLiteral("Amina Mussa"));
    QJsonObject saved = amina();
    saved.insert(QStringLiteral("name"), QStringLiteral("Amina Mussa"));
    script(profileAction, {200,
                           {{QStringLiteral("user"), saved},
                            {QStringLiteral("message"), QStringLiteral("Profile updated")}},
                           150ms});
    // The spy marks when the late answer reaches the app state, which is what the wait below
    // watches for.
    QSignalSpy changes(&app(), &AppState::changed);
    profile->save();
    page.back();
    QVERIFY(QTest::qWaitFor([&] { return !changes.isEmpty(); }, 10'000));

    QCOMPARE(app().userRecord().value("name").toString(), QStringLiteral("Amina Mussa"));
    // A fixed wait gives a message or close caused by the answer time to show before the negative
    // checks.
    QTest::qWait(50);
    QVERIFY(!Messages::instance().shown());
    QVERIFY(!below.closed());
    // A save on a form that has left does nothing.
    profile->save();
    QCOMPARE(actions(), QStringList{profileAction});
}

ZAWADIO_TEST_CLASS(EditorTest)

#include "test_editors.moc"
