/*
 * Tests the EventPage controller against a fake service that holds one event. Each test loads the
 * event and either checks what the page derives from it or drives registration, link copying and
 * retry. The derived values are figures, progress bar, registration button, date, place, about
 * text and organiser rows. Registration goes through FakePresenter and Navigator for the sign-in
 * screen and reports through Messages.
 */
#include "event_screens/event_answers.h"
#include "support/fake_presenter.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "app_state/app_state.h"
#include "common/messages.h"
#include "event_screens/event_page.h"
#include "navigation/navigator.h"
#include "platform/platform_services.h"
#include "support/await.h"
#include "support/json.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// The service holds one event (the `event` member of its answer); `event_register` answers
// with `registerAnswer` and, when that succeeds, marks the event as registered.
struct OneEvent {
    // Mutable: a successful registration writes registered into it, so the next event load reports
    // the change.
    QJsonObject event;
    Answer registerAnswer =
        Answer::json(200, success({{QStringLiteral("message"), QStringLiteral("See you there")}}));

    void serve() {
        script([this](const QString& action, const QUrlQuery&, const QJsonObject&) {
            if (action == QLatin1String("event_register")) {
                // Only a 200 answer marks the event registered, so a refused registration leaves
                // the served event as it was.
                if (registerAnswer.status == 200)
                    event.insert(QStringLiteral("registered"), true);
                return registerAnswer;
            }
            if (action == QLatin1String("event"))
                return Answer::json(200, success({{QStringLiteral("event"), event}}));
            return Answer::json(404, {{QStringLiteral("success"), false}});
        });
    }
};

// Loads the event into a new controller.
std::unique_ptr<EventPage> loaded(const QJsonObject& event) {
    // Static because the handler installed by serve captures its this pointer, so the object has
    // to outlive every test it answers.
    static OneEvent service;
    service.event = event;
    service.serve();
    auto controller = std::make_unique<EventPage>();
    controller->setEventId(QStringLiteral("ev-7"));
    controller->start();
    // Waits up to 5 s for the load; a load that never finishes stops the whole test program
    // instead of returning an unloaded controller.
    if (!QTest::qWaitFor([&] { return controller->hasEvent(); }, 5000))
        qFatal("the event did not load");
    return controller;
}

class FakeClipboard : public Clipboard {
public:
    void setText(const QString& text) override { texts->append(text); }
    // Shared so the test can keep reading the copies after registerClipboard takes ownership of
    // the clipboard.
    std::shared_ptr<QStringList> texts = std::make_shared<QStringList>();
};

// A signed-in answer for app().setMe, carrying a user name.
const QJsonObject signedIn = json(R"({"user":{"name":"Amina Juma"}})");

} // namespace

class EventPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void figuresAndBar_data();
    void figuresAndBar();
    void buttonStates_data();
    void buttonStates();
    void linesAboutAndOrganiser_data();
    void linesAboutAndOrganiser();
    void signedOutUserWhoBacksOutSendsNothing();
    void signedOutUserSignsInThenIsRegistered();
    void refusedRegistrationSaysWhyAndFreesTheButton();
    void copyLink_data();
    void copyLink();
    void failedFirstLoadThenTryAgain();
};

// Every test starts signed out with no message showing, so no state carries over from the previous
// test.
void EventPageTest::init() {
    app().signedOut();
    Messages::instance().hide();
}

void EventPageTest::figuresAndBar_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<double>("progress");
    // Without a goal only the count is shown and the bar is hidden.
    QTest::newRow("no goal") << R"({"participants":60})"
                             << "60 people registered" << false << 0.0;
    QTest::newRow("goal 0") << R"({"participants":60,"goal":0})"
                            << "60 people registered" << false << 0.0;
    // 60 of 50: the bar shows, but the progress stops at 1.0 instead of 1.2.
    QTest::newRow("goal 50, full bar") << R"({"participants":60,"goal":50})"
                                       << "60 of 50 people registered" << true << 1.0;
    QTest::newRow("half way") << R"({"participants":25,"goal":50})"
                              << "25 of 50 people registered" << true << 0.5;
    QTest::newRow("no participants yet") << R"({"goal":50})"
                                         << "0 of 50 people registered" << true << 0.0;
    // Both numbers are cut down to whole ones: 7.9 gives 7 and 10.5 gives 10, so the progress is 7
    // / 10 = 0.7.
    QTest::newRow("real numbers are whole") << R"({"participants":7.9,"goal":10.5})"
                                            << "7 of 10 people registered" << true << 0.7;
    // 0.5 cuts down to 0, which counts as no goal, like goal 0 above.
    QTest::newRow("goal below one") << R"({"participants":3,"goal":0.5})"
                                    << "3 people registered" << false << 0.0;
    // A goal given as text is not read as a number and counts as no goal.
    QTest::newRow("goal as text") << R"({"participants":3,"goal":"50"})"
                                  << "3 people registered" << false << 0.0;
}

void EventPageTest::figuresAndBar() {
    QFETCH(QString, event);
    QFETCH(QString, figures);
    QFETCH(bool, bar);
    QFETCH(double, progress);
    const auto controller = loaded(json(event.toUtf8()));
    QCOMPARE(controller->figuresText(), figures);
    QCOMPARE(controller->showsBar(), bar);
    QCOMPARE(controller->progress(), progress);
}

void EventPageTest::buttonStates_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("registration");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("canPress");
    // Registered wins over registration being closed.
    QTest::newRow("registered, registration closed")
        << R"({"registered":true,"can_register":false})"
        << int(EventPage::Registration::Registered) << "You are registered" << false;
    QTest::newRow("open") << R"({"registered":false,"can_register":true})"
                          << int(EventPage::Registration::Open) << "Register for this event"
                          << true;
    // With registration closed and no registered flag, the event counts as over.
    QTest::newRow("over") << R"({"can_register":false})" << int(EventPage::Registration::Over)
                          << "This event is over" << false;
    // A string "true" and the number 1 are not taken as true, so this row falls through to over.
    QTest::newRow("flags are exactly true")
        << R"({"registered":"true","can_register":1})" << int(EventPage::Registration::Over)
        << "This event is over" << false;
}

void EventPageTest::buttonStates() {
    QFETCH(QString, event);
    QFETCH(int, registration);
    QFETCH(QString, text);
    QFETCH(bool, canPress);
    const auto controller = loaded(json(event.toUtf8()));
    QCOMPARE(int(controller->registration()), registration);
    QCOMPARE(controller->buttonText(), text);
    QCOMPARE(controller->canPress(), canPress);
}

void EventPageTest::linesAboutAndOrganiser_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QStringList>("organiser"); // "action:text" of each row, in order
    // The date's own clock time gives way to the time member, and location and address are joined
    // with a comma. The full description is trimmed, and organiser rows come as name, call, mail,
    // browse. The phone's leading 0 becomes +255, with its groups joined by no-break spaces.
    QTest::newRow("everything")
        << R"({"date":"2024-03-09 10:00","time":"18:00","location":"Mnazi Mmoja","address":"Lumumba St",
               "full_description":"  Long text \n","description":"Short",
               "organizer":{"website":"kwaya.tz","name":"Neema","email":"n@kwaya.tz","phone":"0712 345 678"}})"
        << "9 Mar 2024 · 18:00"
        << "Mnazi Mmoja, Lumumba St"
        << "Long text"
        << QStringList{":Neema", "call:+255\u00A0712\u00A0345\u00A0678", "mail:n@kwaya.tz",
                       "browse:kwaya.tz"};
    // A full description of spaces trims to empty and still beats the short one, and an empty
    // organiser object gives no rows.
    QTest::newRow("blank full description wins over the short one")
        << R"({"date":"2024-08-15","full_description":"   ","description":"Short","organizer":{}})"
        << "15 Aug 2024"
        << ""
        << "" << QStringList{};
    // No date leaves just " · " and the time, and a numeric time shows as its digits. The short
    // description is trimmed, and an organiser given as text gives no rows.
    QTest::newRow("short description, organiser as text")
        << R"({"location":"Arusha","time":7,"description":" Short ","organizer":"Neema"})"
        << " · 7"
        << "Arusha"
        << "Short" << QStringList{};
    // An empty email gives no mail row, and a missing name gives no name row.
    QTest::newRow("organiser with a phone only")
        << R"({"organizer":{"phone":"0754 111 222","email":""}})"
        << ""
        << ""
        << "" << QStringList{"call:+255\u00A0754\u00A0111\u00A0222"};
}

void EventPageTest::linesAboutAndOrganiser() {
    QFETCH(QString, event);
    QFETCH(QString, date);
    QFETCH(QString, place);
    QFETCH(QString, about);
    QFETCH(QStringList, organiser);
    const auto controller = loaded(json(event.toUtf8()));
    QCOMPARE(controller->dateLine(), date);
    QCOMPARE(controller->placeLine(), place);
    QCOMPARE(controller->aboutText(), about);
    QStringList rows;
    // Each row is a map whose action and text are joined as action:text, so the name row, which
    // has no action, reads ":Neema".
    for (const QVariant& row : controller->organiserRows()) {
        const QVariantMap map = row.toMap();
        rows.append(map.value("action").toString() + ":" + map.value("text").toString());
    }
    QCOMPARE(rows, organiser);
}

void EventPageTest::signedOutUserWhoBacksOutSendsNothing() {
    FakePresenter presenter;
    const auto controller = loaded(json(R"({"can_register":true})"));
    // While signed out, registering first opens the sign-in screen, and the controller is not busy
    // yet.
    QCoro::Task<> registering = controller->registerTask();
    QCOMPARE(presenter.screens(), QStringList{"SignInScreen.qml"});
    QVERIFY(!controller->busy());

    // Backing out of the sign-in screen ends the task without registering.
    Navigator::instance().back();
    await(std::move(registering));
    // Gives any late request time to show up before the counts are checked.
    QTest::qWait(50);
    QCOMPARE(count(QStringLiteral("event_register")), 0);
    // The one event request is the first load: backing out triggers no reload.
    QCOMPARE(count(QStringLiteral("event")), 1);
    QVERIFY(!controller->busy());
    QVERIFY(controller->canPress());
}

void EventPageTest::signedOutUserSignsInThenIsRegistered() {
    FakePresenter presenter;
    const auto controller = loaded(json(R"({"can_register":true,"participants":4})"));
    QCoro::Task<> registering = controller->registerTask();
    QCOMPARE(presenter.screens(), QStringList{"SignInScreen.qml"});

    // The user is set first and the sign-in screen is closed afterwards. The controller then turns
    // busy and the button stops being pressable while the registration is sent.
    app().setMe(signedIn);
    Navigator::instance().close(presenter.top(), true);
    QTRY_VERIFY(controller->busy());
    QVERIFY(!controller->canPress());
    await(std::move(registering));

    const QList<RecordedRequest> requests = service().requests();
    // Three requests in order: the first load, the registration POST, and a reload of the event.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[1].method, QByteArray("POST"));
    QCOMPARE(requests[1].target, QString("/api/app?action=event_register"));
    QCOMPARE(requests[1].body, QByteArray(R"({"id":"ev-7","action":"event_register"})"));
    QCOMPARE(requests[2].target, QString("/api/app?action=event&id=ev-7"));
    QCOMPARE(Messages::instance().text(), QStringLiteral("See you there"));
    QVERIFY(!Messages::instance().error());
    QVERIFY(!controller->busy());
    // Registered comes from the reload, since the fake marks the event only when registration
    // succeeds.
    QCOMPARE(controller->registration(), EventPage::Registration::Registered);
    QCOMPARE(controller->buttonText(), QStringLiteral("You are registered"));
}

void EventPageTest::refusedRegistrationSaysWhyAndFreesTheButton() {
    // Signed in from the start, so no sign-in screen opens; the empty opened list below confirms
    // it.
    app().setMe(signedIn);
    FakePresenter presenter;
    OneEvent service;
    service.event = json(R"({"can_register":true})");
    service.registerAnswer = Answer::json(
        422, {{QStringLiteral("success"), false}, {QStringLiteral("message"), "Event is full"}});
    service.serve();
    EventPage controller;
    controller.setEventId(QStringLiteral("ev-7"));
    controller.start();
    QTRY_VERIFY(controller.hasEvent());

    await(controller.registerTask());
    QVERIFY(presenter.opened.isEmpty());
    QCOMPARE(Messages::instance().text(), QStringLiteral("Event is full"));
    QVERIFY(Messages::instance().error());
    QVERIFY(!controller.busy());
    QVERIFY(controller.canPress());
    QCOMPARE(count(QStringLiteral("event_register")), 1);
    // No reload follows a refused registration: the one event request is the first load.
    QCOMPARE(count(QStringLiteral("event")), 1);
}

void EventPageTest::copyLink_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("copied");
    QTest::newRow("with a link") << R"({"share_url":"https://zawadio.co.tz/events/7"})"
                                 << "https://zawadio.co.tz/events/7";
    QTest::newRow("without a link") << R"({"name":"Ngoma"})"
                                    << "";
}

void EventPageTest::copyLink() {
    QFETCH(QString, event);
    QFETCH(QString, copied);
    auto clipboard = std::make_unique<FakeClipboard>();
    const std::shared_ptr<QStringList> texts = clipboard->texts;
    PlatformServices::registerClipboard(std::move(clipboard));
    const auto controller = loaded(json(event.toUtf8()));

    controller->copyLink();
    QCOMPARE(*texts, QStringList{copied});
    QCOMPARE(Messages::instance().text(), QStringLiteral("Link copied."));
    QVERIFY(!Messages::instance().error());
    // Unregistered at the end so the fake is not left in place for later tests.
    PlatformServices::registerClipboard(nullptr);
}

void EventPageTest::failedFirstLoadThenTryAgain() {
    // Shared with the handler, so flipping it switches later answers from the 404 to the event.
    const auto down = std::make_shared<bool>(true);
    script([down](const QString&, const QUrlQuery&, const QJsonObject&) {
        if (*down)
            return Answer::json(404, {{QStringLiteral("success"), false},
                                      {QStringLiteral("message"), "Event not found"}});
        return Answer::json(200, success({{QStringLiteral("event"), json(R"({"name":"Ngoma"})")}}));
    });
    EventPage controller;
    controller.setEventId(QStringLiteral("ev-7"));
    controller.start();
    QTRY_COMPARE(controller.loader()->error(), QStringLiteral("Event not found"));
    QVERIFY(!controller.hasEvent());
    QCOMPARE(targets(QStringLiteral("event")), QStringList{"/api/app?action=event&id=ev-7"});

    *down = false;
    controller.loader()->retry();
    // retry clears the error at once, before the new answer arrives.
    QCOMPARE(controller.loader()->error(), QString());
    QTRY_VERIFY(controller.hasEvent());
    QCOMPARE(controller.name(), QStringLiteral("Ngoma"));
}

ZAWADIO_TEST_CLASS(EventPageTest)

#include "test_event_page.moc"
