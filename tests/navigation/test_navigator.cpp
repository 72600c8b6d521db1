/*
 * Exercises Navigator, the stack of pages, sheets and dialogs, through a FakePresenter bound to it
 * that records every entry the navigator opens and closes (its id, kind, source and properties)
 * and keeps an item for each. push, showSheet and confirm return a QCoro::Task<bool> that stays
 * pending until its entry leaves the stack. The tests settle it by closing, going back, dismissing
 * or deleting the item, while open and openSheet add entries with no answer. The last two tests
 * turn to Tabs, which follows the sign-in state of an AppState whose service address refuses
 * connections.
 */
#include "app_state/app_state.h"
#include "navigation/navigator.h"
#include "navigation/tabs.h"
#include "store/memory_secret_store.h"
#include "support/await.h"
#include "support/fake_presenter.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zawadio;
using zawadio::testing::await;
using zawadio::testing::FakePresenter;

namespace {

// Sources only: the presenter records them, and the notifications test compares their file names,
// Page.qml and Sheet.qml.
const QString page = QStringLiteral("qrc:/test/Page.qml");
const QString sheet = QStringLiteral("qrc:/test/Sheet.qml");

// An application state whose service cannot be reached: every request fails at once.
std::unique_ptr<AppState> offlineState(const QTemporaryDir& home) {
    // The preferences file lives in the caller's temporary directory, so each test starts from
    // empty settings; callers declare the directory before the state, so the state is destroyed
    // first.
    return std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                      home.filePath(QStringLiteral("prefs.ini")),
                                      QUrl(QStringLiteral("http://127.0.0.1:1/")));
}

} // namespace

// QTest runs the private slots in this order, and runs each test once for every row its _data slot
// adds.
class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    void pageClosingItselfWithTrueAnswersTrue();
    void pageLeftWithoutAnswerAnswersFalse_data();
    void pageLeftWithoutAnswerAnswersFalse();
    void closingFromInsideFindsItsPage();
    void closingLowerEntryClosesEverythingAbove();
    void backClosesOnlyTheTopEntry();
    void unknownScreenAnswersFalseAtOnce();
    void confirmOpensTheQuestionDialog();
    void bellOpensTheNotificationsScreen();
    void notificationsScreenIsOpenedOnce_data();
    void notificationsScreenIsOpenedOnce();
    void tabsAnnounceOnlyChanges();
    void tabAfterSignInOrOut_data();
    void tabAfterSignInOrOut();
};

void NavigatorTest::pageClosingItselfWithTrueAnswersTrue() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    // The entry is opened during push itself: the checks below run without any event loop and
    // already find it recorded.
    QCoro::Task<bool> answer = navigator.push(page, {{QStringLiteral("id"), QStringLiteral("7")}});

    QCOMPARE(presenter.opened.size(), 1);
    const int entry = presenter.opened.first();
    QCOMPARE(presenter.kinds[entry], Navigator::Kind::Page);
    QCOMPARE(presenter.sources[entry], QUrl(page));
    QCOMPARE(presenter.properties[entry].value(QStringLiteral("id")),
             QVariant(QStringLiteral("7")));
    QCOMPARE(navigator.depth(), 1);
    // The answer stays pending while the page is open; only leaving the stack settles it.
    QVERIFY(!answer.isReady());

    // close is given the page's item; the true passed here becomes the task's result.
    navigator.close(presenter.top(), true);
    QCOMPARE(presenter.closed, QList<int>{entry});
    QCOMPARE(navigator.depth(), 0);
    QCOMPARE(QCoro::waitFor(answer), true);
}

void NavigatorTest::pageLeftWithoutAnswerAnswersFalse_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("back") << "back";
    QTest::newRow("closed with false") << "false";
    QTest::newRow("dismissed by the user") << "dismissed";
    QTest::newRow("item destroyed") << "destroyed";
}

void NavigatorTest::pageLeftWithoutAnswerAnswersFalse() {
    QFETCH(QString, how);
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    QCoro::Task<bool> answer = navigator.push(page);
    const int entry = presenter.opened.first();

    // Each branch leaves the page another way, the last by deleting its item with no call on the
    // navigator; every route must empty the stack and settle the answer with false.
    if (how == QLatin1String("back"))
        navigator.back();
    else if (how == QLatin1String("false"))
        navigator.close(presenter.top(), false);
    else if (how == QLatin1String("dismissed"))
        navigator.dismissed(entry);
    else
        delete presenter.item(entry);

    QCOMPARE(navigator.depth(), 0);
    QCOMPARE(QCoro::waitFor(answer), false);
}

void NavigatorTest::closingFromInsideFindsItsPage() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    QCoro::Task<bool> answer = navigator.push(page);

    // A button deep inside the page, and a controller owned by it.
    auto* column = new QQuickItem(presenter.top());
    auto* button = new QQuickItem(column);
    // The object handed to close sits three parents below the page's item, so the navigator has to
    // climb the QObject parent chain to find the entry it belongs to.
    auto* controller = new QObject(button);
    Q_UNUSED(button);

    navigator.close(controller, true);
    QCOMPARE(QCoro::waitFor(answer), true);
}

void NavigatorTest::closingLowerEntryClosesEverythingAbove() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    QCoro::Task<bool> pageAnswer = navigator.push(page);
    QQuickItem* pageItem = presenter.top();
    QCoro::Task<bool> sheetAnswer = navigator.showSheet(sheet);
    const int pageEntry = presenter.opened[0];
    const int sheetEntry = presenter.opened[1];
    QCOMPARE(navigator.depth(), 2);

    // Closing the lower page also takes the sheet above it: the presenter sees the top entry
    // closed first, the sheet answers false and only the page gets the given true.
    navigator.close(pageItem, true);
    QCOMPARE(presenter.closed, (QList<int>{sheetEntry, pageEntry}));
    QCOMPARE(QCoro::waitFor(sheetAnswer), false);
    QCOMPARE(QCoro::waitFor(pageAnswer), true);
}

void NavigatorTest::backClosesOnlyTheTopEntry() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    // Counted from here: once for open, once for openSheet and once for back, three signals in
    // all.
    QSignalSpy depth(&navigator, &Navigator::depthChanged);
    navigator.open(page);
    // overlayOnTop is true only while a sheet is the top entry.
    QVERIFY(!navigator.overlayOnTop());
    navigator.openSheet(sheet);
    QVERIFY(navigator.overlayOnTop());
    navigator.back();
    QVERIFY(!navigator.overlayOnTop());
    QCOMPARE(navigator.depth(), 1);
    QCOMPARE(depth.size(), 3);
}

void NavigatorTest::unknownScreenAnswersFalseAtOnce() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    // push also takes a screen name; a name with no screen logs this warning, which ignoreMessage
    // keeps out of the test log.
    QTest::ignoreMessage(QtWarningMsg, "no screen named NoSuchScreen");
    QCoro::Task<bool> answer = navigator.push(QStringLiteral("NoSuchScreen"));
    // The task is already finished when push returns, and nothing reaches the presenter.
    QVERIFY(answer.isReady());
    QCOMPARE(QCoro::waitFor(answer), false);
    QVERIFY(presenter.opened.isEmpty());
    QCOMPARE(navigator.depth(), 0);
}

void NavigatorTest::confirmOpensTheQuestionDialog() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    // The arguments are the question, the cancel label and the accept label; the third one ends up
    // in acceptLabel, as checked below.
    QCoro::Task<bool> answer =
        navigator.confirm(QStringLiteral("Sign out on this device?"), QStringLiteral("Cancel"),
                          QStringLiteral("Sign out"));
    const int entry = presenter.opened.first();
    QCOMPARE(presenter.kinds[entry], Navigator::Kind::Dialog);
    QCOMPARE(presenter.sources[entry],
             QUrl(QStringLiteral("qrc:/Zawadio/common/controls/ConfirmDialog.qml")));
    QCOMPARE(presenter.properties[entry].value(QStringLiteral("text")).toString(),
             QStringLiteral("Sign out on this device?"));
    QCOMPARE(presenter.properties[entry].value(QStringLiteral("acceptLabel")).toString(),
             QStringLiteral("Sign out"));
    // Accepting the dialog means closing its item with true.
    navigator.close(presenter.top(), true);
    QCOMPARE(QCoro::waitFor(answer), true);
}

void NavigatorTest::bellOpensTheNotificationsScreen() {
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    navigator.showNotifications();
    QCOMPARE(presenter.opened.size(), 1);
    // Only the file name is fixed; the directory part of the source is not checked.
    QVERIFY(presenter.sources.value(presenter.opened.first())
                .toString()
                .endsWith(QStringLiteral("/NotificationsScreen.qml")));
}

// A second press of the bell, or a second click on a desktop notice, finds the notifications
// screen open: it is brought to the top, never opened twice. A sheet above it (a payment under
// way) is not thrown away for it.
void NavigatorTest::notificationsScreenIsOpenedOnce_data() {
    QTest::addColumn<QStringList>("above"); // what was opened after the notifications screen
    QTest::addColumn<QStringList>("after"); // the screens open after the second request
    const QString notifications = QStringLiteral("NotificationsScreen.qml");
    // Nothing above: the second request finds the screen on top and changes nothing.
    QTest::newRow("on top") << QStringList{} << QStringList{notifications};
    // Two pages above: they are closed, so the notifications screen is on top again.
    QTest::newRow("pages above") << QStringList{page, page} << QStringList{notifications};
    // A page and a sheet above: the stack stays exactly as it was, bottom to top.
    QTest::newRow("a sheet above")
        << QStringList{page, sheet} << QStringList{notifications, "Page.qml", "Sheet.qml"};
}

void NavigatorTest::notificationsScreenIsOpenedOnce() {
    QFETCH(QStringList, above);
    QFETCH(QStringList, after);
    Navigator navigator(nullptr);
    FakePresenter presenter(navigator);
    navigator.showNotifications();
    for (const QString& screen : above) {
        // Entries equal to the sheet source are opened as sheets, everything else as pages.
        if (screen == sheet)
            navigator.openSheet(screen);
        else
            navigator.open(screen);
    }
    navigator.showNotifications();
    // No row opens anything on the second request: the opened list holds only the first
    // notifications screen and the entries from `above`.
    QCOMPARE(presenter.opened.size(), 1 + above.size());
    QStringList open;
    // Collects the file names of entries not yet closed, in opening order, which is bottom to top;
    // std::as_const keeps the range-for from detaching the list.
    for (int entry : std::as_const(presenter.opened)) {
        if (!presenter.closed.contains(entry))
            open.append(presenter.sources.value(entry).fileName());
    }
    QCOMPARE(open, after);
    QCOMPARE(navigator.depth(), after.size());
}

void NavigatorTest::tabsAnnounceOnlyChanges() {
    QTemporaryDir home;
    const auto state = offlineState(home);
    Tabs tabs(*state);
    QCOMPARE(tabs.current(), int(Tabs::Home));
    QSignalSpy changed(&tabs, &Tabs::currentChanged);
    // Home to Home emits nothing, Home to Events emits once, Events to Events emits nothing again:
    // one signal in all.
    tabs.setCurrent(Tabs::Home);
    tabs.setCurrent(Tabs::Events);
    tabs.setCurrent(Tabs::Events);
    QCOMPARE(tabs.current(), int(Tabs::Events));
    QCOMPARE(changed.count(), 1);
}

// Signing out on this device goes back to the home tab, even with the service out of reach;
// signing in (from the account tab) and a session the service ended leave the tab as it is.
void NavigatorTest::tabAfterSignInOrOut_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("sign out from the account tab")
        << "logout" << int(Tabs::Account) << int(Tabs::Home);
    QTest::newRow("sign out from the events tab")
        << "logout" << int(Tabs::Events) << int(Tabs::Home);
    QTest::newRow("sign in from the account tab")
        << "sign in" << int(Tabs::Account) << int(Tabs::Account);
    QTest::newRow("session ended by the service")
        << "ended" << int(Tabs::Account) << int(Tabs::Account);
}

void NavigatorTest::tabAfterSignInOrOut() {
    QFETCH(QString, act);
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir home;
    const auto state = offlineState(home);
    Tabs tabs(*state);
    // The shape setMe takes for a signed-in account: a user object holding the name.
    const QJsonObject me{{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), "Asha"}}}};
    const bool signingIn = act == QLatin1String("sign in");
    // Except for signing in, the user is signed in before the tab is chosen, so the act below
    // starts from a signed-in state.
    if (!signingIn)
        state->setMe(me);
    tabs.setCurrent(before);
    // Signing in happens only after the tab is set; logout completes although the service refuses
    // the connection, and the last row calls signedOut directly for a session the service ended.
    if (signingIn)
        state->setMe(me);
    else if (act == QLatin1String("logout"))
        await(state->logout());
    else
        state->signedOut();
    // Only the sign-in row ends signed in.
    QCOMPARE(state->signedIn(), signingIn);
    QCOMPARE(tabs.current(), after);
}

// Creates the application object and runs every private slot of NavigatorTest.
QTEST_MAIN(NavigatorTest)

#include "test_navigator.moc"
