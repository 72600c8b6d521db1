// The app's "open this" entry points: which screen each opens by name, with which properties,
// and what each answers once that screen is closed.
#include "support/await.h"
#include "support/fake_presenter.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "app_state/app_state.h"
#include "common/data/api_loader.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTest>

#include <optional>

using namespace zawadio;
using namespace zawadio::testing;

// Runs against the shared Navigator::instance() and the application state returned by app(); QTest
// calls init before every slot.
class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void orgPageOpensWithItsArguments_data();
    void orgPageOpensWithItsArguments();
    void eventPageOpensWithItsId();
    void donateSheetAnswersWhetherTheUserJoined_data();
    void donateSheetAnswersWhetherTheUserJoined();
    void accountFirst_data();
    void accountFirst();
    void shareLink_data();
    void shareLink();
};

// Each slot starts signed out, and an entry left open by an earlier slot fails this check before
// the next slot runs.
void PagesTest::init() {
    app().signedOut();
    QCOMPARE(Navigator::instance().depth(), 0);
}

// The first two rows call the free openOrg, which returns a task; the last calls the QML-facing
// Pages::openOrg, which returns none.
void PagesTest::orgPageOpensWithItsArguments_data() {
    QTest::addColumn<bool>("withDonateSheet");
    QTest::addColumn<bool>("fromQml");
    QTest::newRow("the page") << false << false;
    QTest::newRow("the page with its donation sheet") << true << false;
    QTest::newRow("the page, from QML") << false << true;
}

void PagesTest::orgPageOpensWithItsArguments() {
    QFETCH(bool, withDonateSheet);
    QFETCH(bool, fromQml);
    FakePresenter presenter;
    // Stays empty on the QML path, which gives no task to wait for.
    std::optional<QCoro::Task<>> closed;
    if (fromQml)
        Pages::instance().openOrg(QStringLiteral("group"), QStringLiteral("12"));
    else
        closed.emplace(openOrg(QStringLiteral("group"), QStringLiteral("12"), withDonateSheet));

    // screens lists the file names of what the presenter opened.
    QCOMPARE(presenter.screens(), QStringList{QStringLiteral("OrgScreen.qml")});
    const int entry = presenter.opened.last();
    QCOMPARE(presenter.kinds.value(entry), Navigator::Kind::Page);
    const QVariantMap properties = presenter.properties.value(entry);
    QCOMPARE(properties.value(QStringLiteral("orgType")).toString(), QStringLiteral("group"));
    QCOMPARE(properties.value(QStringLiteral("orgId")).toString(), QStringLiteral("12"));
    // The page opens the sheet only when asked: the property is absent otherwise.
    QCOMPARE(properties.contains(QStringLiteral("openDonateSheet")), withDonateSheet);
    if (withDonateSheet)
        QVERIFY(properties.value(QStringLiteral("openDonateSheet")).toBool());

    // The opening completes when the page has been closed, not before.
    if (closed) {
        // answerTop closes the top entry with the given answer; the task completes whatever that
        // answer is.
        QVERIFY(!closed->isReady());
        presenter.answerTop(false);
        await(std::move(*closed));
    }
}

void PagesTest::eventPageOpensWithItsId() {
    FakePresenter presenter;
    // Both entry points open the same screen; the loop below expects eventId 301 for the first and
    // 302 for the second.
    openEvent(QStringLiteral("301"));
    Pages::instance().openEvent(QStringLiteral("302"));
    QCOMPARE(presenter.screens(),
             (QStringList{QStringLiteral("EventScreen.qml"), QStringLiteral("EventScreen.qml")}));
    for (int i = 0; i < 2; ++i) {
        const int entry = presenter.opened.at(i);
        QCOMPARE(presenter.kinds.value(entry), Navigator::Kind::Page);
        QCOMPARE(presenter.properties.value(entry).value(QStringLiteral("eventId")).toString(),
                 QString::number(301 + i));
    }
}

void PagesTest::donateSheetAnswersWhetherTheUserJoined_data() {
    QTest::addColumn<bool>("joined");
    QTest::newRow("joined from the sheet") << true;
    QTest::newRow("closed without joining") << false;
}

void PagesTest::donateSheetAnswersWhetherTheUserJoined() {
    QFETCH(bool, joined);
    FakePresenter presenter;
    ApiLoader orgLoader;
    // The loader is handed to the sheet by address as the orgLoader property, and the sheet's
    // answer becomes the task's result.
    QCoro::Task<bool> shown = showDonateSheet(&orgLoader);

    QCOMPARE(presenter.screens(), QStringList{QStringLiteral("DonateSheet.qml")});
    const int entry = presenter.opened.last();
    QCOMPARE(presenter.kinds.value(entry), Navigator::Kind::Sheet);
    QCOMPARE(presenter.properties.value(entry).value(QStringLiteral("orgLoader")).value<QObject*>(),
             &orgLoader);
    QVERIFY(!shown.isReady());
    presenter.answerTop(joined);
    QCOMPARE(await(std::move(shown)), joined);
}

// Rows that start signed in expect no screen and true at once; the others open the sign-in or
// register screen and return what that screen answers.
void PagesTest::accountFirst_data() {
    QTest::addColumn<bool>("registering");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("screenAnswer");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<bool>("result");
    const QStringList signInScreen{QStringLiteral("SignInScreen.qml")};
    const QStringList registerScreen{QStringLiteral("RegisterScreen.qml")};
    QTest::newRow("sign in: signed in already") << false << true << false << QStringList() << true;
    QTest::newRow("sign in: signs in") << false << false << true << signInScreen << true;
    QTest::newRow("sign in: backs out") << false << false << false << signInScreen << false;
    QTest::newRow("register: signed in already") << true << true << false << QStringList() << true;
    QTest::newRow("register: account created") << true << false << true << registerScreen << true;
    QTest::newRow("register: wizard left") << true << false << false << registerScreen << false;
}

void PagesTest::accountFirst() {
    QFETCH(bool, registering);
    QFETCH(bool, signedIn);
    QFETCH(bool, screenAnswer);
    QFETCH(QStringList, screens);
    QFETCH(bool, result);
    // Signed in before the call, so signInFirst and registerFirst can finish without opening
    // anything.
    if (signedIn)
        app().setMe(signedInAnswer(QStringLiteral("Amina Juma")));
    FakePresenter presenter;
    QCoro::Task<bool> done = registering ? registerFirst() : signInFirst();

    QCOMPARE(presenter.screens(), screens);
    // Only when a screen is expected: the task waits on that screen and is settled by its answer.
    if (!screens.isEmpty()) {
        QCOMPARE(presenter.kinds.value(presenter.opened.last()), Navigator::Kind::Page);
        QVERIFY(!done.isReady());
        presenter.answerTop(screenAnswer);
    }
    QCOMPARE(await(std::move(done)), result);
}

void PagesTest::shareLink_data() {
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("link");
    // Links built from type and id are appended straight to the service's base URL, for example
    // the base followed by "group/12/donate".
    const QString base = service().baseUrl().toString();
    // A donation page of the record's own is used as given, blank included.
    QTest::newRow("own donation page")
        << QJsonObject{{"type", "charity"}, {"id", "7"}, {"donate_url", "https://x.tz/d?a=1 b"}}
        << "https://x.tz/d?a=1 b";
    QTest::newRow("built from type and id")
        << QJsonObject{{"type", "group"}, {"id", "12"}} << base + "group/12/donate";
    // An empty donate_url falls back to the built link, just as an absent one does.
    QTest::newRow("empty donation page counts as none")
        << QJsonObject{{"type", "charity"}, {"id", "7"}, {"donate_url", ""}}
        << base + "charity/7/donate";
}

void PagesTest::shareLink() {
    QFETCH(QJsonObject, record);
    QFETCH(QString, link);
    const records::Org org = records::Org::read(record);
    QCOMPARE(zawadio::shareLink(org), link);
    FakePresenter presenter;
    // The share sheet gets, as its link property, the same text that shareLink returns.
    showShareQr(org);
    QCOMPARE(presenter.screens(), QStringList{QStringLiteral("ShareQrSheet.qml")});
    QCOMPARE(presenter.properties.value(presenter.opened.last()).value("link").toString(), link);
}

ZAWADIO_TEST_CLASS(PagesTest)

ZAWADIO_TEST_MAIN(.language = "en")

#include "test_pages.moc"
