/*
 * Tests OrgPage, the screen for one organisation, against the fake service. serve decides what
 * each action answers, openPage builds a page for group 12 and waits for its record, and signIn
 * makes the application state count as signed in. The tests follow the membership button through
 * join and leave, including the sign-in screen and confirm dialog opened through a FakePresenter.
 * They also check the rows built from the record (phone, about text, contacts) and the links a
 * RecordingLauncher records in place of opening them. The last two cover a failed load with retry
 * and refresh, and an answer arriving after its page is deleted.
 */
#include "org_screens/org_answers.h"
#include "support/fake_presenter.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "app_state/app_state.h"
#include "common/links.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "org_screens/org_page.h"
#include "platform/platform_services.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;

namespace {

// Keys in `extra` are inserted over the base record, so they add fields or replace the id, type or
// name.
QJsonObject orgAnswer(const QJsonObject& extra = {}) {
    QJsonObject org{{QStringLiteral("id"), QStringLiteral("12")},
                    {QStringLiteral("type"), QStringLiteral("group")},
                    {QStringLiteral("name"), QStringLiteral("Vijana Moshi")}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        org.insert(it.key(), it.value());
    return {{QStringLiteral("success"), true}, {QStringLiteral("org"), org}};
}

// Answers `org` with the record, `join` and `leave` with the given answers.
void serve(const QJsonObject& org, const QJsonObject& join = {{"success", true}},
           int joinStatus = 200) {
    // Requests other than org and join, leave among them, get a success answer carrying the
    // message the leave test expects.
    service().setHandler([org, join, joinStatus](const RecordedRequest& request) {
        const QString action = request.action();
        if (action == QLatin1String("org"))
            return Answer::json(200, org);
        if (action == QLatin1String("join"))
            return Answer::json(joinStatus, join);
        return Answer::json(200, {{QStringLiteral("success"), true},
                                  {QStringLiteral("message"), QStringLiteral("Left.")}});
    });
}

// A page for group 12 whose first answer has arrived.
std::unique_ptr<OrgPage> openPage() {
    auto page = std::make_unique<OrgPage>();
    // Type and id must be set before start, which sends the request.
    page->setType(QStringLiteral("group"));
    page->setId(QStringLiteral("12"));
    page->start();
    // Waits up to 5000 ms; on timeout it only warns and returns the page anyway, so the caller's
    // own checks report the failure.
    if (!QTest::qWaitFor([&] { return page->hasAnswer(); }, 5000))
        qWarning("the page got no answer");
    return page;
}

void signIn() {
    app().setMe({{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), "Amina Juma"}}}});
}

} // namespace

class OrgPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void membershipButton_data();
    void membershipButton();
    void joinAnswerSetsMembership_data();
    void joinAnswerSetsMembership();
    void joinWhenSignedOutSignsInFirst_data();
    void joinWhenSignedOutSignsInFirst();
    void failedJoinClearsFlagAndKeepsButton();
    void leaveAsksFirst_data();
    void leaveAsksFirst();
    void phoneShowsOneLeadingPlus_data();
    void phoneShowsOneLeadingPlus();
    void aboutText_data();
    void aboutText();
    void longTextRule_data();
    void longTextRule();
    void contactsInOrder();
    void manageOpensTheDashboard();
    void failedLoadThenRetry();
    void answerForClosedPageIsDropped();
};

// Each test starts with no recorded requests, the plain record served, no message shown and nobody
// signed in.
void OrgPageTest::init() {
    service().clearRequests();
    serve(orgAnswer());
    Messages::instance().hide();
    app().signedOut();
}

void OrgPageTest::cleanup() {
    // Tests that register a launcher or clipboard leave it in place; both are cleared here so
    // later tests see none.
    PlatformServices::registerUrlLauncher(nullptr);
    PlatformServices::registerClipboard(nullptr);
}

// Only "member" and "admin" change the button; any other value, text or not, and a missing key all
// keep Join.
void OrgPageTest::membershipButton_data() {
    QTest::addColumn<QJsonValue>("membership");
    QTest::addColumn<OrgPage::MembershipButton>("button");
    QTest::newRow("absent") << QJsonValue() << OrgPage::MembershipButton::Join;
    QTest::newRow("none") << QJsonValue("none") << OrgPage::MembershipButton::Join;
    QTest::newRow("member") << QJsonValue("member") << OrgPage::MembershipButton::Member;
    QTest::newRow("admin") << QJsonValue("admin") << OrgPage::MembershipButton::Manage;
    QTest::newRow("pending") << QJsonValue("pending") << OrgPage::MembershipButton::Join;
    QTest::newRow("not a text") << QJsonValue(true) << OrgPage::MembershipButton::Join;
}

void OrgPageTest::membershipButton() {
    QFETCH(QJsonValue, membership);
    QFETCH(OrgPage::MembershipButton, button);
    // A null row means the key is left out of the record, not sent as JSON null.
    serve(membership.isNull() ? orgAnswer() : orgAnswer({{"membership", membership}}));
    const auto page = openPage();
    QCOMPARE(page->membershipButton(), button);
}

void OrgPageTest::joinAnswerSetsMembership_data() {
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<OrgPage::MembershipButton>("button");
    QTest::addColumn<QString>("message");
    // A success answer without membership makes the user a member and shows the service's message.
    QTest::newRow("no membership in the answer")
        << QJsonObject{{"success", true}, {"message", "Welcome!"}}
        << OrgPage::MembershipButton::Member << "Welcome!";
    // An answer naming admin shows Manage; a message is still posted, with empty text.
    QTest::newRow("admin") << QJsonObject{{"success", true}, {"membership", "admin"}}
                           << OrgPage::MembershipButton::Manage << "";
}

void OrgPageTest::joinAnswerSetsMembership() {
    QFETCH(QJsonObject, answer);
    QFETCH(OrgPage::MembershipButton, button);
    QFETCH(QString, message);
    signIn();
    serve(orgAnswer(), answer);
    const auto page = openPage();
    QSignalSpy posted(&Messages::instance(), &Messages::posted);
    page->join();
    // joining is set during the join call itself and cleared once the answer has been handled.
    QVERIFY(page->joining());
    QTRY_VERIFY(!page->joining());
    QCOMPARE(page->membershipButton(), button);
    QCOMPARE(posted.size(), 1);
    QCOMPARE(Messages::instance().text(), message);
    QVERIFY(!Messages::instance().error());
    const QList<RecordedRequest> requests = service().requests();
    QCOMPARE(requests.last().method, QByteArray("POST"));
    // join is sent as a POST whose JSON body names the type, the id and the action.
    QCOMPARE(requests.last().body, QByteArray(R"({"type":"group","id":"12","action":"join"})"));
    // Only the membership changed; nothing was loaded again.
    QCOMPARE(targets(QStringLiteral("org")).size(), 1);
}

void OrgPageTest::joinWhenSignedOutSignsInFirst_data() {
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("backs out") << false;
    QTest::newRow("signs in") << true;
}

void OrgPageTest::joinWhenSignedOutSignsInFirst() {
    QFETCH(bool, signsIn);
    FakePresenter presenter;
    const auto page = openPage();
    QSignalSpy posted(&Messages::instance(), &Messages::posted);
    page->join();
    // Signed out, join opens the sign-in screen and sends nothing; joining stays false while that
    // screen is open.
    QCOMPARE(presenter.screens(), QStringList{QStringLiteral("SignInScreen.qml")});
    QVERIFY(!page->joining());
    // The user signs in before the screen answers, so the join resumes with a signed-in state.
    if (signsIn)
        signIn();
    presenter.answerTop(signsIn);
    if (signsIn) {
        // The join goes ahead by itself, and the default join answer, which has no membership,
        // makes the user a member.
        QVERIFY(waitForRequests(QStringLiteral("join"), 1));
        QTRY_COMPARE(page->membershipButton(), OrgPage::MembershipButton::Member);
        QCOMPARE(posted.size(), 1);
    } else {
        // Gives a stray join request time to arrive before checking that none did.
        QTest::qWait(100);
        QVERIFY(targets(QStringLiteral("join")).isEmpty());
        QCOMPARE(page->membershipButton(), OrgPage::MembershipButton::Join);
        QCOMPARE(posted.size(), 0);
    }
}

void OrgPageTest::failedJoinClearsFlagAndKeepsButton() {
    signIn();
    // A 422 answer with success false: its message is shown as an error and the button stays Join.
    serve(orgAnswer(), {{"success", false}, {"message", "Already pending."}}, 422);
    const auto page = openPage();
    page->join();
    QTRY_VERIFY(!page->joining());
    QCOMPARE(Messages::instance().text(), QStringLiteral("Already pending."));
    QVERIFY(Messages::instance().error());
    QCOMPARE(page->membershipButton(), OrgPage::MembershipButton::Join);
}

void OrgPageTest::leaveAsksFirst_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("cancelled") << false;
    QTest::newRow("left") << true;
}

void OrgPageTest::leaveAsksFirst() {
    QFETCH(bool, confirmed);
    signIn();
    serve(orgAnswer({{"membership", "member"}}));
    FakePresenter presenter;
    const auto page = openPage();
    page->leave();
    // leave asks first through the confirm dialog, whose text is "Leave " followed by the
    // organisation's name and a question mark.
    QCOMPARE(presenter.screens(), QStringList{QStringLiteral("ConfirmDialog.qml")});
    const QVariantMap question = presenter.properties.value(presenter.opened.last());
    QCOMPARE(question.value("text").toString(), QStringLiteral("Leave Vijana Moshi?"));
    QCOMPARE(question.value("cancelLabel").toString(), QStringLiteral("Cancel"));
    QCOMPARE(question.value("acceptLabel").toString(), QStringLiteral("Leave"));
    presenter.answerTop(confirmed);
    if (confirmed) {
        // Confirmed: a POST with action leave is sent, the button goes back to Join, and the
        // message comes from serve's fallback answer.
        QVERIFY(waitForRequests(QStringLiteral("leave"), 1));
        QCOMPARE(service().requests().last().body,
                 QByteArray(R"({"type":"group","id":"12","action":"leave"})"));
        QTRY_COMPARE(page->membershipButton(), OrgPage::MembershipButton::Join);
        QCOMPARE(Messages::instance().text(), QStringLiteral("Left."));
    } else {
        // Cancelled: no request arrives within 100 ms, and the member keeps the Member button.
        QTest::qWait(100);
        QVERIFY(targets(QStringLiteral("leave")).isEmpty());
        QCOMPARE(page->membershipButton(), OrgPage::MembershipButton::Member);
    }
}

void OrgPageTest::phoneShowsOneLeadingPlus_data() {
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("dialled");
    // A Tanzanian number in the app's one display form, with no-break spaces.
    QTest::newRow("no plus") << "255712345678"
                             << "+255\u00A0712\u00A0345\u00A0678"
                             << "tel:+255712345678";
    // Blanks are dropped, and the digits are grouped the same way as the bare number above.
    QTest::newRow("plus and blanks") << "+255 712 345 678"
                                     << "+255\u00A0712\u00A0345\u00A0678"
                                     << "tel:+255712345678";
    // Digits that don't make up the full number are not grouped; a plus inside is dropped and one
    // is put in front.
    QTest::newRow("plus inside") << "255+712"
                                 << "+255712"
                                 << "tel:+255712";
    // Extra leading pluses collapse to one; the plain space stays in the shown text but is dropped
    // from the tel: link.
    QTest::newRow("two pluses") << "++255 71"
                                << "+255 71"
                                << "tel:+25571";
}

void OrgPageTest::phoneShowsOneLeadingPlus() {
    QFETCH(QString, phone);
    QFETCH(QString, shown);
    QFETCH(QString, dialled);
    // Empties the record of links launched by earlier tests, then has the recording launcher take
    // the launches.
    launched().clear();
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    serve(orgAnswer({{"phone", phone}}));
    const auto page = openPage();
    // With only a phone in the record, the first row is the phone row.
    const QVariantMap row = page->contactRows().first().toMap();
    QCOMPARE(row.value("text").toString(), shown);
    QCOMPARE(row.value("symbol").toString(), QStringLiteral("phone"));
    openContact(row);
    QCOMPARE(launchedTexts(), QStringList{dialled});
}

void OrgPageTest::aboutText_data() {
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("about");
    // The full description wins over the short one and is trimmed of blanks at both ends.
    QTest::newRow("full description first")
        << QJsonObject{{"full_description", "  Long story.\n"}, {"description", "Short."}}
        << "Long story.";
    QTest::newRow("short description when there is no full one")
        << QJsonObject{{"full_description", QJsonValue::Null}, {"description", "Short."}}
        << "Short.";
    // Unlike a null full description, an empty one gives no text rather than falling back to the
    // short one.
    QTest::newRow("empty full description hides the section")
        << QJsonObject{{"full_description", ""}, {"description", "Short."}} << "";
    // A text made only of blanks counts as none.
    QTest::newRow("only blanks") << QJsonObject{{"description", " \n\t "}} << "";
    QTest::newRow("none") << QJsonObject{} << "";
}

void OrgPageTest::aboutText() {
    QFETCH(QJsonObject, record);
    QFETCH(QString, about);
    serve(orgAnswer(record));
    const auto page = openPage();
    QCOMPARE(page->aboutText(), about);
}

void OrgPageTest::longTextRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isLong");
    // 280 code units is the longest text not counted as long.
    QTest::newRow("280") << QString(280, u'a') << false;
    QTest::newRow("281") << QString(281, u'a') << true;
    // Code units, not characters: 140 emoji are 280 units, one more letter makes 281.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x8D");
    QTest::newRow("140 emoji") << emoji.repeated(140) << false;
    QTest::newRow("140 emoji and a letter") << emoji.repeated(140) + u'a' << true;
}

void OrgPageTest::longTextRule() {
    QFETCH(QString, text);
    QFETCH(bool, isLong);
    QCOMPARE(LongText::isLong(text), isLong);
}

void OrgPageTest::contactsInOrder() {
    launched().clear();
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    serve(orgAnswer({{"founded", "2015"},
                     {"website", "vijana.example.org"},
                     {"email", "info@vijana.example.org"},
                     {"location", "Moshi"},
                     {"social", QJsonArray{QJsonObject{{"platform", "Instagram"},
                                                       {"username", "vijana"},
                                                       {"url", "https://instagram.com/vijana"}},
                                           QJsonObject{{"platform", "Facebook"},
                                                       {"url", "https://facebook.com/v"}}}}}));
    const auto page = openPage();
    QStringList texts;
    for (const QVariant& row : page->contactRows())
        texts.append(row.toMap().value("text").toString());
    // Rows go location, email, website, social accounts in the record's order, then the founding
    // year; a social account shows as platform and username, or the platform alone when there is
    // no username.
    QCOMPARE(texts, (QStringList{"Moshi", "info@vijana.example.org", "vijana.example.org",
                                 "Instagram: vijana", "Facebook", "Founded 2015"}));
    for (const QVariant& row : page->contactRows())
        openContact(row.toMap());
    QCOMPARE(launchedTexts(),
             (QStringList{"mailto:info@vijana.example.org", "https://vijana.example.org",
                          "https://instagram.com/vijana", "https://facebook.com/v"}));

    // No contact at all still heads the section; the page has no rows then.
    serve(orgAnswer());
    const auto bare = openPage();
    QVERIFY(bare->contactRows().isEmpty());
    QVERIFY(!bare->showMeetings());
}

void OrgPageTest::manageOpensTheDashboard() {
    launched().clear();
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    serve(orgAnswer({{"membership", "admin"}}));
    const auto page = openPage();
    page->manage();
    // The dashboard link is the service's base URL followed by the organisation's type and
    // "/dashboard".
    QCOMPARE(launchedTexts(), QStringList{service().baseUrl().toString() + "group/dashboard"});
}

void OrgPageTest::failedLoadThenRetry() {
    service().setHandler([](const RecordedRequest&) {
        return Answer::json(404, {{"success", false}, {"message", "Not found."}});
    });
    OrgPage page;
    page.setType(QStringLiteral("charity"));
    page.setId(QStringLiteral("99"));
    page.start();
    // A failed load leaves the service's message as the loader's error and the page without an
    // answer; the request carries action, type and id in that order.
    QTRY_COMPARE(page.loader()->error(), QStringLiteral("Not found."));
    QVERIFY(!page.hasAnswer());
    QCOMPARE(targets(QStringLiteral("org")),
             QStringList{QStringLiteral("/api/app?action=org&type=charity&id=99")});

    serve(orgAnswer());
    page.loader()->retry();
    // retry clears the error at once, before the new answer arrives.
    QCOMPARE(page.loader()->error(), QString());
    QTRY_VERIFY(page.hasAnswer());
    // The page was set to charity while the served record says group; the test expects the
    // identity line to follow the page's own type.
    QCOMPARE(page.identityLine(), QStringLiteral("Charity"));

    // A failed reload keeps the page as it is.
    service().setHandler([](const RecordedRequest&) {
        return Answer::json(500, {{"success", false}});
    });
    page.loader()->refresh();
    // refresh marks the loader as refreshing at once and clears that when the 500 answer arrives.
    QVERIFY(page.loader()->refreshing());
    QTRY_VERIFY(!page.loader()->refreshing());
    // The failed refresh keeps the earlier answer and its name.
    QVERIFY(page.hasAnswer());
    QCOMPARE(page.name(), QStringLiteral("Vijana Moshi"));
}

void OrgPageTest::answerForClosedPageIsDropped() {
    service().setHandler([](const RecordedRequest&) {
        Answer answer = Answer::json(200, orgAnswer());
        // The answer is held back 100 ms so the page can be deleted first.
        answer.delay = std::chrono::milliseconds(100);
        return answer;
    });
    // QPointer becomes null when the page is deleted, which the last check relies on.
    QPointer<OrgPage> page = new OrgPage;
    page->setType(QStringLiteral("group"));
    page->setId(QStringLiteral("12"));
    page->start();
    QVERIFY(waitForRequests(QStringLiteral("org"), 1));
    // Deleted after the request was received but before its answer arrives.
    delete page;
    // The answer arrives for nobody; nothing may touch the deleted page (the sanitizers watch).
    QTest::qWait(300);
    QVERIFY(page.isNull());
}

ZAWADIO_TEST_CLASS(OrgPageTest)

ZAWADIO_TEST_MAIN(.language = "en")

#include "test_org_page.moc"
