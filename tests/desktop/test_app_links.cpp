// Links handed to the app: which page each one opens (or that it is refused), and when the pages
// open: only once the session has started, over the shell, and never for a refused link.

#include "app_state/app_state.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "shell/app_links.h"
#include "support/await.h"
#include "support/fake_presenter.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;

// Registered so a data column can hold an optional link; an empty optional marks a link that must
// be refused.
Q_DECLARE_METATYPE(std::optional<zawadio::AppLink>)

namespace {

// The service address that donation web links are matched against in the parse table: only https
// links on this host and its default port are accepted.
const QUrl service(QStringLiteral("https://zawadio.example/"));

// Builds the expected result for an organisation link: `type` is the kind in lower case, and
// `donate` true means the donation sheet opens over the page.
std::optional<AppLink> orgLink(const char* type, const char* id, bool donate = false) {
    return AppLink{AppLink::Target::Org, QString::fromLatin1(type), QString::fromLatin1(id),
                   donate};
}

// Event links have no organisation type, so that field is a null QString and donate is always
// false.
std::optional<AppLink> eventLink(const char* id) {
    return AppLink{AppLink::Target::Event, QString(), QString::fromLatin1(id), false};
}

} // namespace

// Tests the parser on its own, then the inbox that holds links until the session starts. The two
// inbox tests share the one app state and run in declared order, so the second depends on the
// first having started the app.
class AppLinksTest : public QObject {
    Q_OBJECT

    testing::FakeService* m_service = &testing::service();
    // The pages the navigator was asked to open, each with a stand-in item so the entry is on
    // the stack like a real one.
    testing::FakePresenter m_pages;

private slots:
    // Scripts the two start-up actions so app().start() succeeds: 'hello' hands out a token and a
    // minimum build of 1, and 'me' answers success.
    void initTestCase() {
        m_service->answerJson(
            QStringLiteral("hello"), 200,
            {{"success", true}, {"token", "tok"}, {"app", QJsonObject{{"min_build", 1}}}});
        m_service->answerJson(QStringLiteral("me"), 200, {{"success", true}});
    }

    // Each row pairs raw text with the expected parse. Accepted forms are the custom scheme with
    // charity, group or event and a number, and an https donation page of a charity or group on
    // the service.
    void parse_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<std::optional<AppLink>>("expected");

        QTest::newRow("charity") << "zawadio://charity/12" << orgLink("charity", "12");
        QTest::newRow("group") << "zawadio://group/7" << orgLink("group", "7");
        QTest::newRow("event") << "zawadio://event/31" << eventLink("31");
        // One trailing slash is tolerated, but a further segment after the id is not (see 'longer
        // path').
        QTest::newRow("trailing slash") << "zawadio://event/31/" << eventLink("31");
        // Scheme and kind compare without regard to case, and the kind comes back in lower case.
        QTest::newRow("scheme and kind in capitals")
            << "ZAWADIO://Charity/12" << orgLink("charity", "12");
        // Surrounding whitespace, including a newline, is trimmed before parsing.
        QTest::newRow("blanks around") << "  zawadio://group/7\n" << orgLink("group", "7");
        QTest::newRow("donation link")
            << "https://zawadio.example/charity/12/donate" << orgLink("charity", "12", true);
        QTest::newRow("donation link of a group")
            << "https://zawadio.example/group/7/donate/" << orgLink("group", "7", true);
        // 443 is the default https port, so naming it still matches the service; 8443 below does
        // not.
        QTest::newRow("donation link, explicit port")
            << "https://zawadio.example:443/charity/12/donate" << orgLink("charity", "12", true);

        const std::optional<AppLink> refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("other kind") << "zawadio://user/12" << refused;
        QTest::newRow("no id") << "zawadio://charity/" << refused;
        QTest::newRow("id not a number") << "zawadio://charity/abc" << refused;
        QTest::newRow("negative id") << "zawadio://event/-3" << refused;
        // Nineteen digits are refused even though this value fits in a 64-bit integer, so the
        // parser limits the length of an id.
        QTest::newRow("id too long") << "zawadio://event/1234567890123456789" << refused;
        QTest::newRow("longer path") << "zawadio://charity/12/members" << refused;
        QTest::newRow("double slash") << "zawadio://charity//12" << refused;
        QTest::newRow("without slashes") << "zawadio:charity/12" << refused;
        QTest::newRow("query") << "zawadio://charity/12?amount=1000" << refused;
        QTest::newRow("fragment") << "zawadio://charity/12#top" << refused;
        QTest::newRow("user name") << "zawadio://me@charity/12" << refused;
        QTest::newRow("port") << "zawadio://charity:80/12" << refused;
        // Percent-escaped ASCII digits are decoded and accepted, but an escaped slash is not read
        // as a path separator, so that link is refused.
        QTest::newRow("escaped digits read as digits")
            << "zawadio://charity/%31%32" << orgLink("charity", "12");
        QTest::newRow("escaped slash") << "zawadio://charity/12%2Fdonate" << refused;
        QTest::newRow("non-ASCII digits") << "zawadio://charity/١٢" << refused;
        // A host that only begins with the service's host must not match, and neither must a URL
        // that puts the service host in its user-info part.
        QTest::newRow("other host") << "https://zawadio.example.evil/charity/12/donate" << refused;
        QTest::newRow("host as user name")
            << "https://zawadio.example@evil.example/charity/12/donate" << refused;
        QTest::newRow("plain http") << "http://zawadio.example/charity/12/donate" << refused;
        QTest::newRow("other port") << "https://zawadio.example:8443/charity/12/donate" << refused;
        QTest::newRow("service page, not a donation")
            << "https://zawadio.example/charity/dashboard" << refused;
        QTest::newRow("event donation") << "https://zawadio.example/event/31/donate" << refused;
        QTest::newRow("donation link with a query")
            << "https://zawadio.example/charity/12/donate?amount=5000" << refused;
        QTest::newRow("file") << "file:///etc/passwd" << refused;
        QTest::newRow("javascript") << "javascript:alert(1)" << refused;
        QTest::newRow("a word") << "charity" << refused;
    }

    // Presence is compared first, so a refused link fails cleanly before the code dereferences an
    // empty optional.
    void parse() {
        QFETCH(QString, link);
        QFETCH(std::optional<AppLink>, expected);
        const std::optional<AppLink> parsed = parseAppLink(link, service);
        QCOMPARE(parsed.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*parsed, *expected);
    }

    // Donation links are matched against the service URL's path as well: with the service under
    // /app/, only paths under it count, and the same page at the root is refused.
    void donationLinkUnderAServicePath() {
        const QUrl base(QStringLiteral("https://zawadio.example/app/"));
        QCOMPARE(parseAppLink(QStringLiteral("https://zawadio.example/app/group/7/donate"), base),
                 orgLink("group", "7", true));
        QVERIFY(!parseAppLink(QStringLiteral("https://zawadio.example/group/7/donate"), base));
    }

    // Links given at start wait for the session, then open over the shell in order; the
    // refused one in the same hand-over shows one message bar and sends nothing.
    void linksWaitForTheSessionThenOpen() {
        // Counts message bar posts: the two refused links in one hand-over must give exactly one
        // message, not one per link.
        QSignalSpy posted(&Messages::instance(), &Messages::posted);
        LinkInbox& inbox = LinkInbox::instance();
        // Four links: charity 12, a group donation link built from the fake service's own base URL
        // so that it matches, and two that are refused.
        inbox.receive({QStringLiteral("zawadio://charity/12"),
                       QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd"),
                       m_service->baseUrl().toString() + QStringLiteral("group/7/donate")});
        QCOMPARE(posted.count(), 1);
        QCOMPARE(Messages::instance().text(), app().t(QStringLiteral("link_refused")));
        QVERIFY(Messages::instance().error());
        // Before the start, the valid links are queued, not opened, and waiting() reports the
        // queue.
        QVERIFY(inbox.waiting());
        QVERIFY(m_pages.opened.isEmpty());

        // Starting the session releases the queue and opens the pages in the order the links were
        // received.
        testing::await(app().start());
        QVERIFY(app().started());
        QVERIFY(!inbox.waiting());
        QCOMPARE(m_pages.opened.size(), 2);
        // The first page is the organisation screen for charity 12 without the donation sheet. The
        // second is group 7 with openDonateSheet set, because that link was a donation link.
        QCOMPARE(m_pages.sources.value(m_pages.opened[0]),
                 Navigator::instance().resolve(QStringLiteral("OrgScreen")));
        QCOMPARE(m_pages.properties.value(m_pages.opened[0]).value("orgType").toString(),
                 QStringLiteral("charity"));
        QCOMPARE(m_pages.properties.value(m_pages.opened[0]).value("orgId").toString(),
                 QStringLiteral("12"));
        QVERIFY(!m_pages.properties.value(m_pages.opened[0]).value("openDonateSheet").toBool());
        QCOMPARE(m_pages.properties.value(m_pages.opened[1]).value("orgType").toString(),
                 QStringLiteral("group"));
        QCOMPARE(m_pages.properties.value(m_pages.opened[1]).value("orgId").toString(),
                 QStringLiteral("7"));
        QVERIFY(m_pages.properties.value(m_pages.opened[1]).value("openDonateSheet").toBool());
        // Opening a page sends nothing by itself: only the session's start went out.
        QCOMPARE(m_service->requests().size(), testing::count("hello") + testing::count("me"));
    }

    // Once the session runs, a link opens at once; a hand-over of refused links opens nothing.
    void linksAfterTheStart() {
        // Relies on linksWaitForTheSessionThenOpen having started the app earlier in the run.
        QVERIFY(app().started());
        m_pages.opened.clear();
        // Request count taken before any links arrive, to show that opening pages and refusing
        // links send nothing to the service.
        const qsizetype requests = m_service->requests().size();
        QSignalSpy posted(&Messages::instance(), &Messages::posted);

        // After the start, a link opens immediately without being queued.
        LinkInbox::instance().receive({QStringLiteral("zawadio://event/31")});
        QCOMPARE(m_pages.opened.size(), 1);
        QCOMPARE(m_pages.sources.value(m_pages.opened[0]),
                 Navigator::instance().resolve(QStringLiteral("EventScreen")));
        QCOMPARE(m_pages.properties.value(m_pages.opened[0]).value("eventId").toString(),
                 QStringLiteral("31"));
        QCOMPARE(posted.count(), 0);

        // Both links are refused: one is a donation link of another host and the other has an id
        // that is not a number. Together they still post only one message.
        LinkInbox::instance().receive({QStringLiteral("https://elsewhere.example/charity/1/donate"),
                                       QStringLiteral("zawadio://charity/x")});
        QCOMPARE(m_pages.opened.size(), 1);
        QCOMPARE(posted.count(), 1);
        QCOMPARE(m_service->requests().size(), requests);
    }
};

ZAWADIO_TEST_CLASS(AppLinksTest)

ZAWADIO_TEST_MAIN(.language = "en")

#include "test_app_links.moc"
