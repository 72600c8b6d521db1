// Answers that arrive late, after the user has moved on. The fake service keeps one answer back
// while the user goes on acting; then the late answer arrives. What the user sees afterwards
// follows what they did last, in every place that applies answers: the events pager, the
// signed-in user of the application state, and an organisation's page.

#include "app_state/app_state.h"
#include "event_screens/event_directory.h"
#include "home_screen/home_controller.h"
#include "org_screens/org_page.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Time for answers already sent on the loopback to reach the places that apply them.
constexpr std::chrono::milliseconds settle{80};

// What the service knows; its answers are made when a request arrives, so an answer kept back
// tells what was true when it was asked.
struct ServiceState {
    bool signedIn = false;
    QString membership = QStringLiteral("none");
};

// Three events per page, named after the search text (or the segment) and the page.
QJsonObject eventsPage(const QUrlQuery& query) {
    // Form encoding: a space is a "+".
    const QString q =
        query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).replace(u'+', u' ');
    const QString page = query.queryItemValue(QStringLiteral("page"));
    const QString name = q.isEmpty() ? query.queryItemValue(QStringLiteral("when")) : q;
    QJsonArray items;
    for (int i = 1; i <= 3; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("%1-%2-%3").arg(name, page).arg(i)}});
    return success({{"items", items}, {"more", page == QLatin1String("1")}});
}

Answer answerFor(ServiceState& state, const QString& action, const QUrlQuery& query) {
    if (action == QLatin1String("events"))
        return Answer::json(200, eventsPage(query));
    if (action == QLatin1String("me"))
        return Answer::json(200, state.signedIn ? success(signedInAnswer(QStringLiteral("Asha")))
                                                : success({{"user", QJsonValue::Null}}));
    if (action == QLatin1String("home"))
        return Answer::json(200, success());
    if (action == QLatin1String("org"))
        return Answer::json(200, success({{"org", QJsonObject{{"name", "Maji Safi"},
                                                              {"membership", state.membership}}}}));
    if (action == QLatin1String("join")) {
        state.membership = QStringLiteral("member");
        return Answer::json(200, success({{"membership", "member"}}));
    }
    if (action == QLatin1String("logout")) {
        state.signedIn = false;
        return Answer::json(200, success());
    }
    if (action == QLatin1String("hello"))
        return Answer::json(200, success({{"token", "next-session"}, {"app", QJsonObject{}}}));
    return Answer::json(404, {{"success", false}, {"message", "Unknown action"}});
}

// The places of the app a row acts on, made when a step first needs them.
class Places {
public:
    explicit Places(ServiceState& service) : m_service(service) {}

    void act(const QString& step) {
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        if (verb == QLatin1String("hold")) {
            service().holdNext(argument);
        } else if (verb == QLatin1String("release")) {
            QCOMPARE(service().heldCount(), 1);
            service().releaseHeld();
        } else if (verb == QLatin1String("events")) {
            if (!m_events) {
                m_events = std::make_unique<EventDirectory>();
                m_events->setSearchDelay(1ms);
                m_events->start();
            }
            if (argument == QLatin1String("past"))
                m_events->setWhen(QStringLiteral("past"));
            else if (argument == QLatin1String("more"))
                m_events->showMore();
            else if (argument == QLatin1String("refresh"))
                m_events->refresh();
            else if (argument.startsWith(QLatin1String("search=")))
                m_events->editSearch(argument.section(u'=', 1));
        } else if (verb == QLatin1String("homeRefresh")) {
            if (!m_home)
                m_home = std::make_unique<HomeController>();
            m_home->refresh();
        } else if (verb == QLatin1String("signIn")) {
            // What the sign-in page does with the service's answer to `login`.
            m_service.signedIn = true;
            app().setMe(signedInAnswer(QStringLiteral("Asha")));
        } else if (verb == QLatin1String("signOut")) {
            app().runLogout();
        } else if (verb == QLatin1String("org")) {
            if (!m_org) {
                m_org = std::make_unique<OrgPage>();
                m_org->setType(QStringLiteral("group"));
                m_org->setId(QStringLiteral("7"));
                m_org->start();
            }
            if (argument == QLatin1String("refresh"))
                m_org->loader()->refresh();
            else if (argument == QLatin1String("join"))
                m_org->join();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        QTest::qWait(int(settle.count()));
    }

    // What the user sees of one place, in a line.
    QString seen(const QString& place) const {
        if (place == QLatin1String("events")) {
            // The segment, then the pages on screen in order ("past-1" for the first past page).
            QStringList pages;
            for (const QJsonObject& event : m_events->records()->all()) {
                const QString page = event.value("id").toString().section(u'-', 0, 1);
                if (!pages.contains(page))
                    pages.append(page);
            }
            return m_events->when() + QStringLiteral(": ") + pages.join(QStringLiteral(", "));
        }
        if (place == QLatin1String("user")) {
            if (!app().signedIn())
                return QStringLiteral("signed out");
            return app().userRecord().value("name").toString() + QStringLiteral(", unread ") +
                   QString::number(app().notificationCount());
        }
        if (place == QLatin1String("org")) {
            switch (m_org->membershipButton()) {
            case OrgPage::MembershipButton::Join:
                return QStringLiteral("Join");
            case OrgPage::MembershipButton::Member:
                return QStringLiteral("Member");
            case OrgPage::MembershipButton::Manage:
                return QStringLiteral("Manage");
            }
        }
        return QStringLiteral("no such place");
    }

private:
    ServiceState& m_service;
    std::unique_ptr<EventDirectory> m_events;
    std::unique_ptr<HomeController> m_home;
    std::unique_ptr<OrgPage> m_org;
};

} // namespace

class LateAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        app().signedOut();
        app().api().setToken(QStringLiteral("first-session"));
    }

    void lateAnswerChangesNothingTheUserDid_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("seen");

        QTest::newRow("upcoming page overtaken by Past")
            << QStringList{"hold:events", "events", "events:past", "release"} << "events"
            << "past: past-1";
        QTest::newRow("unfiltered refresh overtaken by a search")
            << QStringList{"events", "hold:events", "events:refresh", "events:search=Fun Day",
                           "release"}
            << "events"
            << "upcoming: Fun Day-1";
        QTest::newRow("upcoming page 2 overtaken by Past")
            << QStringList{"events", "hold:events", "events:more", "events:past", "release"}
            << "events"
            << "past: past-1";
        QTest::newRow("the signed-in user after signing out")
            << QStringList{"signIn", "hold:me", "homeRefresh", "signOut", "release"} << "user"
            << "signed out";
        QTest::newRow("the guest after signing in")
            << QStringList{"hold:me", "homeRefresh", "signIn", "release"} << "user"
            << "Asha, unread 2";
        QTest::newRow("the organisation from before a join")
            << QStringList{"signIn", "org", "hold:org", "org:refresh", "org:join", "release"}
            << "org"
            << "Member";
        // The answer the user still waits for is taken, however late.
        QTest::newRow("a late answer that is still the newest")
            << QStringList{"events", "hold:events", "events:more", "release"} << "events"
            << "upcoming: upcoming-1, upcoming-2";
    }

    void lateAnswerChangesNothingTheUserDid() {
        QFETCH(QStringList, steps);
        QFETCH(QString, place);
        QFETCH(QString, seen);
        ServiceState state;
        script([&state](const QString& action, const QUrlQuery& query, const QJsonObject&) {
            return answerFor(state, action, query);
        });
        Places places(state);
        for (const QString& step : steps) {
            places.act(step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(service().heldCount(), 0);
        QTRY_COMPARE(places.seen(place), seen);
    }
};

ZAWADIO_TEST_CLASS(LateAnswersTest)

ZAWADIO_TEST_MAIN(.language = "en")

#include "test_late_answers.moc"
