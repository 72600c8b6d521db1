/*
 * Tests the home screen's content model and controller against a local fake service. One
 * application-wide state is installed once in initTestCase, pointed at the fake service's address
 * and at a preferences file in a temporary directory, and each test begins signed out with the
 * request log cleared. HomeContent is fed JSON answers directly to check the greeting, the stat
 * figures and the lists, while HomeController is driven through start and refresh to check which
 * requests go out and when its refreshing flag changes.
 */
#include "app_state/app_state.h"
#include "home_screen/home_content.h"
#include "home_screen/home_controller.h"
#include "records/event_summary.h"
#include "store/memory_secret_store.h"
#include "support/await.h"
#include "support/fake_service.h"
#include "support/json.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Joins each stat's value and label with a space, so a row can compare the whole list, in order,
// as plain strings such as "3 Events".
QStringList statTexts(const HomeContent& content) {
    QStringList texts;
    for (const QVariant& stat : content.stats()) {
        const QVariantMap map = stat.toMap();
        texts.append(map.value("value").toString() + " " + map.value("label").toString());
    }
    return texts;
}

} // namespace

class HomeScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void greeting_data();
    void greeting();
    void greetingFollowsSignInWithoutNewAnswer();
    void figures_data();
    void figures();
    void listsAndTheFirstFiveEvents();
    void pullMakesNewLoaderAndReloadsUserQuietly();

private:
    // Temporary directory holding the prefs.ini path given to the app state; QTemporaryDir removes
    // it when this test object is destroyed.
    QTemporaryDir m_home;
    // The app state's base URL points here, so every request the code under test makes is answered
    // and recorded by this service.
    FakeService m_service;
};

void HomeScreenTest::initTestCase() {
    // listen has to succeed before baseUrl is read, because the state is built with that address.
    QVERIFY(m_service.listen());
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 m_home.filePath(QStringLiteral("prefs.ini")),
                                                 m_service.baseUrl()));
    app().api().setLang(QStringLiteral("en"));
}

void HomeScreenTest::init() {
    // Signing out first keeps a user set by an earlier test from changing this test's greeting or
    // sign-in checks.
    app().signedOut();
    m_service.clearRequests();
}

void HomeScreenTest::cleanupTestCase() {
    // Installing null tears the state down before the service and directory, which are members of
    // this object, are destroyed.
    AppState::install(nullptr);
}

// Only the first word of a text name is used, after leading blanks are skipped; a missing, empty
// or non-text name, or no user at all, falls back to the welcome line.
void HomeScreenTest::greeting_data() {
    QTest::addColumn<QString>("me");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("signed out") << ""
                                << "en"
                                << "Welcome to Zawadio";
    QTest::newRow("two words") << R"({"name":"Amina Juma"})"
                               << "en"
                               << "Hello, Amina";
    QTest::newRow("one word") << R"({"name":"Baraka"})"
                              << "en"
                              << "Hello, Baraka";
    QTest::newRow("Swahili") << R"({"name":"Neema Mollel"})"
                             << "sw"
                             << "Habari, Neema";
    QTest::newRow("no name") << R"({"email":"a@b.tz"})"
                             << "en"
                             << "Welcome to Zawadio";
    QTest::newRow("empty name") << R"({"name":""})"
                                << "en"
                                << "Welcome to Zawadio";
    QTest::newRow("name not a text") << R"({"name":42})"
                                     << "en"
                                     << "Welcome to Zawadio";
    QTest::newRow("leading blanks") << R"({"name":"  Amina Juma"})"
                                    << "en"
                                    << "Hello, Amina";
}

void HomeScreenTest::greeting() {
    QFETCH(QString, me);
    QFETCH(QString, lang);
    QFETCH(QString, greeting);
    const records::User user =
        me.isEmpty() ? records::User() : records::User::read(json(me.toUtf8()));
    QCOMPARE(HomeContent::greetingFor(user, lang), greeting);
}

// The greeting follows the signed-in user rather than only the last answer: setting the user
// changes it and emits greetingChanged once without another setAnswer call, and signing out
// restores the welcome line.
void HomeScreenTest::greetingFollowsSignInWithoutNewAnswer() {
    HomeContent content;
    content.setAnswer(json(R"({"success":true})"));
    QCOMPARE(content.greeting(), QStringLiteral("Welcome to Zawadio"));
    QSignalSpy changed(&content, &HomeContent::greetingChanged);
    app().setMe(json(R"({"user":{"name":"Amina Juma"}})"));
    QCOMPARE(content.greeting(), QStringLiteral("Hello, Amina"));
    QCOMPARE(changed.size(), 1);
    app().signedOut();
    QCOMPARE(content.greeting(), QStringLiteral("Welcome to Zawadio"));
}

// The four figures come in the order charities, groups, events, members, each 0 when absent, even
// when stats is missing or is an array.
void HomeScreenTest::figures_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("no stats") << R"({"success":true})"
                              << QStringList{"0 Charities", "0 Groups", "0 Events", "0 Members"};
    QTest::newRow("stats not an object")
        << R"({"stats":[1,2]})" << QStringList{"0 Charities", "0 Groups", "0 Events", "0 Members"};
    // Grouped like money, as the amounts beside them.
    QTest::newRow("numbers grouped in threes")
        << R"({"stats":{"members":1234567,"events":41,"groups":16,"charities":30}})"
        << QStringList{"30 Charities", "16 Groups", "41 Events", "1,234,567 Members"};
    QTest::newRow("some missing") << R"({"stats":{"events":3}})"
                                  << QStringList{"0 Charities", "0 Groups", "3 Events",
                                                 "0 Members"};
}

void HomeScreenTest::figures() {
    QFETCH(QString, answer);
    QFETCH(QStringList, figures);
    HomeContent content;
    content.setAnswer(json(answer.toUtf8()));
    QCOMPARE(statTexts(content), figures);
}

void HomeScreenTest::listsAndTheFirstFiveEvents() {
    HomeContent content;
    content.setAnswer(json(R"({"success":true})"));
    QVERIFY(content.charities().isEmpty());
    QVERIFY(content.groups().isEmpty());
    QVERIFY(content.events().isEmpty());
    QVERIFY(!content.hasEvents());

    // A non-object entry such as "junk" is dropped, a null list counts as empty, and of the seven
    // events only the first five are kept.
    content.setAnswer(json(R"({"charities":[{"type":"charity","id":"c1"},"junk"],
                               "groups":null,
                               "events":[{"id":"1"},{"id":"2"},{"id":"3"},{"id":"4"},
                                         {"id":"5"},{"id":"6"},{"id":"7"}]})"));
    QCOMPARE(content.charities().size(), 1);
    QVERIFY(content.groups().isEmpty());
    QVERIFY(content.hasEvents());
    QStringList ids;
    for (const QVariant& event : content.events())
        ids.append(event.value<records::EventSummary>().id);
    QCOMPARE(ids, (QStringList{"1", "2", "3", "4", "5"}));
}

void HomeScreenTest::pullMakesNewLoaderAndReloadsUserQuietly() {
    // `me` answers slowly, so the pull is seen to wait for it.
    m_service.setHandler([](const RecordedRequest& request) {
        if (request.action() == QLatin1String("me")) {
            Answer answer = Answer::json(200, json(R"({"success":true,"user":{"name":"Asha"}})"));
            answer.delay = 150ms;
            return answer;
        }
        return Answer::json(200, json(R"({"success":true,"stats":{"charities":3}})"));
    });
    HomeController controller;
    controller.start();
    // A second start must not load again: the log below shows one home request from start and one
    // from refresh.
    controller.start();
    QPointer<ApiLoader> first = controller.loader();
    QVERIFY(first);
    QTRY_COMPARE(first->status(), ApiLoader::Status::Content);

    QSignalSpy refreshing(&controller, &HomeController::refreshingChanged);
    // refresh swaps in a new loader already in Loading and sets refreshing at once; the old loader
    // is then deleted, which the QPointer going null shows.
    controller.refresh();
    QVERIFY(controller.refreshing());
    QVERIFY(controller.loader() != first.data());
    QCOMPARE(controller.loader()->status(), ApiLoader::Status::Loading);
    QTRY_VERIFY(!first);
    QTRY_COMPARE(controller.loader()->status(), ApiLoader::Status::Content);
    // The new answer is there before the user is: the indicator waits for the user.
    QVERIFY(controller.refreshing());
    QTRY_VERIFY(!controller.refreshing());
    // refreshing went true and then false, so the spy saw exactly two changes.
    QCOMPARE(refreshing.size(), 2);
    // The slow me answer carried a user, so after the quiet reload the app counts as signed in.
    QVERIFY(app().signedIn());

    QStringList actions;
    for (const RecordedRequest& request : m_service.requests())
        actions.append(request.action());
    actions.sort();
    QCOMPARE(actions, (QStringList{"home", "home", "me"}));
    // The first recorded request is the home load from start, sent as an action query on /api/app.
    QCOMPARE(m_service.requests().first().target, QByteArray("/api/app?action=home"));
}

QTEST_MAIN(HomeScreenTest)

#include "test_home_screen.moc"
