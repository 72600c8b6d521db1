/*
 * Tests the account tab controller, the language and theme pickers, and the organisation summary
 * against a scripted service. init resets the shared state before each case: the service script,
 * sign-in, recorded launches, language and the navigator stack. Each case then builds a fresh
 * AccountController, SettingsChoices or MyOrgSummary and reads its rows or text. Navigation is
 * observed through OpenRecorder, which captures Navigator::openRequested; opened links are read
 * from launched(), and sent requests from actions().
 */
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "account_screens/account_controller.h"
#include "account_screens/my_org_summary.h"
#include "account_screens/settings_choices.h"
#include "app_state/app_state.h"
#include "navigation/navigator.h"
#include "navigation/tabs.h"
#include "support/await.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;

namespace {

// "kind:key" for each row, top to bottom.
QStringList outline(const QVariantList& rows) {
    QStringList lines;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        // A missing field reads as empty text, so a row with no key still yields, for example,
        // "item:".
        lines.append(map.value("kind").toString() + u':' + map.value("key").toString());
    }
    return lines;
}

// Returns the first row whose key matches. An unknown key gives an empty map, so the caller's
// value() lookups return empty and the comparison fails instead of crashing.
QVariantMap rowOf(const QVariantList& rows, const QString& key) {
    for (const QVariant& row : rows) {
        if (row.toMap().value("key").toString() == key)
            return row.toMap();
    }
    return {};
}

// What the navigator was asked to open.
struct Opened {
    // Entry number chosen by the navigator; signOutAsksFirst passes it to Navigator::attach so it
    // can answer the dialog.
    int entry = 0;
    Navigator::Kind kind = Navigator::Kind::Page;
    QUrl source;
    QVariantMap properties;
};

// Appends every openRequested emission while it lives. The lambda captures this, so the destructor
// disconnects it before the list it writes to is destroyed.
class OpenRecorder {
public:
    OpenRecorder() {
        m_connection = QObject::connect(
            &Navigator::instance(), &Navigator::openRequested,
            [this](int entry, Navigator::Kind kind, const QUrl& source, const QVariantMap& props) {
                opened.append({entry, kind, source, props});
            });
    }
    ~OpenRecorder() { QObject::disconnect(m_connection); }
    QList<Opened> opened;

private:
    QMetaObject::Connection m_connection;
};

// Changes the language on the app's API object; init uses it to return to English, and
// settingsLabels to switch to Swahili.
void useLanguage(const QString& code) {
    app().api().setLang(code);
}

} // namespace

class AccountTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void initials_data();
    void initials();
    void roles_data();
    void roles();
    void contactLine_data();
    void contactLine();
    void sections_data();
    void sections();
    void settingsLabels_data();
    void settingsLabels();
    void helpLinks_data();
    void helpLinks();
    void activityRowsOpenTheirPages();
    void pickersOpenAsSheets();
    void choosingCurrentValueStillSets();
    void signOutAsksFirst_data();
    void signOutAsksFirst();
    void myOrgLines_data();
    void myOrgLines();
    void myOrgWithoutOrg();
};

// Restores the shared singletons before every test. The navigator is popped until its depth
// reaches zero, so a screen left open by one test cannot receive the next test's requests.
void AccountTest::init() {
    clearScript();
    app().signedOut();
    launched().clear();
    useLanguage(QStringLiteral("en"));
    while (Navigator::instance().depth() > 0)
        Navigator::instance().back();
}

// The expected initials are the first letters of the first two words, upper-cased, with any run of
// whitespace as the separator. For example, "  asha   wanjiru  juma " gives "AW", and a blank name
// gives an empty result.
void AccountTest::initials_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    QTest::newRow("three words, extra spaces") << "  asha   wanjiru  juma "
                                               << "AW";
    QTest::newRow("one word") << "Amina"
                              << "A";
    QTest::newRow("tabs and new lines") << "baraka\t\nmushi"
                                        << "BM";
    QTest::newRow("letters beyond ASCII") << "élodie ñora"
                                          << "ÉÑ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only spaces") << "   "
                                 << "";
}

// Checks that the static helper and a controller built from the stored user record agree, and that
// name() returns the name untrimmed.
void AccountTest::initials() {
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(AccountController::initialsOf(name), initials);

    app().setMe({{"user", QJsonObject{{"name", name}}}});
    AccountController account;
    QCOMPARE(account.initials(), initials);
    QCOMPARE(account.name(), name);
}

// Only the exact lower-case role strings map to titles. A different letter case, another role,
// empty text, a missing key or a number all fall back to "Member".
void AccountTest::roles_data() {
    QTest::addColumn<QJsonValue>("role");
    QTest::addColumn<QString>("text");
    QTest::newRow("admin") << QJsonValue("admin") << "Administrator";
    QTest::newRow("charity admin") << QJsonValue("charity_admin") << "Charity admin";
    QTest::newRow("group admin") << QJsonValue("group_admin") << "Group admin";
    QTest::newRow("letter case differs") << QJsonValue("Admin") << "Member";
    QTest::newRow("other role") << QJsonValue("treasurer") << "Member";
    QTest::newRow("empty") << QJsonValue("") << "Member";
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "Member";
    QTest::newRow("not a text") << QJsonValue(1) << "Member";
}

void AccountTest::roles() {
    QFETCH(QJsonValue, role);
    QFETCH(QString, text);
    QJsonObject user{{"name", "Asha"}};
    // The "absent" row is encoded as Undefined, and its key is then left out of the user object
    // entirely.
    if (!role.isUndefined())
        user.insert("role", role);
    app().setMe({{"user", user}});
    AccountController account;
    QCOMPARE(account.roleText(), text);
}

// A non-empty phone wins over the e-mail and is shown with a plus sign and no-break-space groups,
// so 255712345678 becomes "+255 712 345 678". An empty phone falls back to the e-mail, and neither
// gives an empty line.
void AccountTest::contactLine_data() {
    QTest::addColumn<QJsonObject>("user");
    QTest::addColumn<QString>("line");
    QTest::newRow("phone and e-mail")
        << QJsonObject{{"phone", "255712345678"}, {"email", "a@example.org"}}
        << "+255\u00A0712\u00A0345\u00A0678";
    QTest::newRow("only e-mail") << QJsonObject{{"email", "a@example.org"}} << "a@example.org";
    QTest::newRow("empty phone") << QJsonObject{{"phone", ""}, {"email", "a@example.org"}}
                                 << "a@example.org";
    QTest::newRow("neither") << QJsonObject{} << "";
}

void AccountTest::contactLine() {
    QFETCH(QJsonObject, user);
    QFETCH(QString, line);
    app().setMe({{"user", user}});
    AccountController account;
    QCOMPARE(account.contactLine(), line);
}

// Signed out, the tab shows only language and appearance under settings, plus help. Signed in, it
// adds the My activity section and puts the profile and password rows ahead of language.
void AccountTest::sections_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("rows");
    const QStringList help{"section:help", "item:contact_us", "item:faq",
                           "item:terms",   "item:privacy",    "item:open_website"};
    QTest::newRow("signed out") << false
                                << QStringList{"section:settings", "item:language",
                                               "item:appearance"} +
                                       help;
    QTest::newRow("signed in") << true
                               << QStringList{"section:my_activity",   "item:my_donations",
                                              "item:my_organisations", "item:my_events",
                                              "item:notifications",    "section:settings",
                                              "item:edit_profile",     "item:change_password",
                                              "item:language",         "item:appearance"} +
                                      help;
}

void AccountTest::sections() {
    QFETCH(bool, signedIn);
    QFETCH(QStringList, rows);
    if (signedIn) {
        // Storing a user record is what makes signedIn() true. The signed-out row relies on init
        // having signed out.
        app().setMe({{"user", QJsonObject{{"name", "Asha"}}},
                     {"counts", QJsonObject{{"notifications", 150}}}});
    }
    AccountController account;
    QCOMPARE(account.signedIn(), signedIn);
    QCOMPARE(outline(account.rows()), rows);

    // Only the notifications row carries a badge: the whole count, without a cap.
    for (const QVariant& row : account.rows()) {
        const QVariantMap map = row.toMap();
        // Every other row, and every row when signed out, must read 0; a missing badge also reads
        // 0 through toInt.
        const int expected = signedIn && map.value("key") == "notifications" ? 150 : 0;
        QCOMPARE(map.value("badge").toInt(), expected);
    }
    QCOMPARE(account.footer(), QStringLiteral("Zawadio · Powered by ") + AccountController::maker);

    // A sign-in or sign-out anywhere redraws the tab.
    QSignalSpy changed(&account, &AccountController::changed);
    app().signedOut();
    // Exactly one changed signal per sign-out. The rows are rebuilt at once, so the first row
    // falls back to the settings section.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(outline(account.rows()).first(), QStringLiteral("section:settings"));
}

// Each row sets a language and a theme mode, then expects the localised row label, the appearance
// text and its icon; the Swahili row checks the translated prefixes and values.
void AccountTest::settingsLabels_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<AppState::ThemeMode>("mode");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QString>("icon");
    using Mode = AppState::ThemeMode;
    QTest::newRow("English, device") << "en" << Mode::System << "Language: English"
                                     << "Appearance: Same as my device"
                                     << "brightness_auto";
    QTest::newRow("English, light") << "en" << Mode::Light << "Language: English"
                                    << "Appearance: Light"
                                    << "sun";
    QTest::newRow("English, dark") << "en" << Mode::Dark << "Language: English"
                                   << "Appearance: Dark"
                                   << "moon";
    QTest::newRow("Swahili, dark") << "sw" << Mode::Dark << "Lugha: Kiswahili"
                                   << "Mwonekano: Giza"
                                   << "moon";
}

void AccountTest::settingsLabels() {
    QFETCH(QString, lang);
    QFETCH(AppState::ThemeMode, mode);
    QFETCH(QString, language);
    QFETCH(QString, appearance);
    QFETCH(QString, icon);
    useLanguage(lang);
    // Awaited so the mode is stored before the controller reads it in its constructor.
    testing::await(app().setTheme(mode));
    AccountController account;
    QCOMPARE(rowOf(account.rows(), "language").value("label").toString(), language);
    QCOMPARE(rowOf(account.rows(), "appearance").value("label").toString(), appearance);
    QCOMPARE(rowOf(account.rows(), "appearance").value("icon").toString(), icon);

    // The pickers mark the current choice.
    SettingsChoices choices;
    int marked = 0;
    for (const QVariant& row : choices.languages()) {
        const QVariantMap map = row.toMap();
        // Only the entry whose value equals the current language is marked; theme entries compare
        // their int value with the enum.
        QCOMPARE(map.value("current").toBool(), map.value("value").toString() == lang);
        marked += map.value("current").toBool();
    }
    for (const QVariant& row : choices.themes()) {
        const QVariantMap map = row.toMap();
        QCOMPARE(map.value("current").toBool(), map.value("value").toInt() == int(mode));
        marked += map.value("current").toBool();
    }
    // One mark per picker: one language and one theme.
    QCOMPARE(marked, 2);
    // Two languages are offered, with Kiswahili listed first whatever the interface language.
    QCOMPARE(outline(choices.languages()).size(), 2);
    QCOMPARE(choices.languages().first().toMap().value("label").toString(),
             QStringLiteral("Kiswahili"));
    // init does not reset the theme, so it is put back to System here for the tests that follow.
    testing::await(app().setTheme(AppState::ThemeMode::System));
}

// Each help row opens a page under the service base address, for example base + "contactus". The
// website row has an empty path and opens the base address itself.
void AccountTest::helpLinks_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::newRow("contact us") << "contact_us"
                                << "contactus";
    QTest::newRow("questions") << "faq"
                               << "faq";
    QTest::newRow("terms") << "terms"
                           << "terms";
    QTest::newRow("privacy") << "privacy"
                             << "privacy";
    QTest::newRow("website") << "open_website"
                             << "";
}

void AccountTest::helpLinks() {
    QFETCH(QString, key);
    QFETCH(QString, path);
    AccountController account;
    account.activate(key);
    // Exactly one URL may reach the launcher for each activation.
    QCOMPARE(launched(), QList<QUrl>{QUrl(service().baseUrl().toString() + path)});
}

// Each activity row pushes a Page whose QML source ends with the named screen file. back() after
// each row keeps the stack empty, so the recorder sees exactly one request per row.
void AccountTest::activityRowsOpenTheirPages() {
    app().setMe({{"user", QJsonObject{{"name", "Asha"}}}});
    AccountController account;
    OpenRecorder recorder;
    const QList<QPair<const char*, const char*>> rows = {
        {"my_donations", "MyDonationsScreen"}, {"my_organisations", "MyOrgsScreen"},
        {"my_events", "MyEventsScreen"},       {"notifications", "NotificationsScreen"},
        {"edit_profile", "ProfileScreen"},     {"change_password", "PasswordScreen"}};
    for (const auto& [key, screen] : rows) {
        account.activate(QString::fromLatin1(key));
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.opened[0].kind, Navigator::Kind::Page);
        QVERIFY2(recorder.opened[0].source.toString().endsWith(u'/' + QLatin1String(screen) +
                                                               QStringLiteral(".qml")),
                 key);
        Navigator::instance().back();
        recorder.opened.clear();
    }
    QCOMPARE(Navigator::instance().depth(), 0);
}

// Both picker rows open the same ChoiceSheet as a Sheet, told which setting to show through the
// "setting" property, in the order activated.
void AccountTest::pickersOpenAsSheets() {
    AccountController account;
    OpenRecorder recorder;
    account.activate(QStringLiteral("language"));
    account.activate(QStringLiteral("appearance"));
    QCOMPARE(recorder.opened.size(), 2);
    QCOMPARE(recorder.opened[0].kind, Navigator::Kind::Sheet);
    QVERIFY(recorder.opened[0].source.toString().endsWith(QStringLiteral("/ChoiceSheet.qml")));
    QCOMPARE(recorder.opened[0].properties.value(QStringLiteral("setting")).toString(),
             QStringLiteral("language"));
    QCOMPARE(recorder.opened[1].kind, Navigator::Kind::Sheet);
    QVERIFY(recorder.opened[1].source.toString().endsWith(QStringLiteral("/ChoiceSheet.qml")));
    QCOMPARE(recorder.opened[1].properties.value(QStringLiteral("setting")).toString(),
             QStringLiteral("appearance"));
}

// Choosing the value that is already current still stores it and emits AppState::changed. The
// language choice also triggers a "me" request, which is scripted here to answer 200.
void AccountTest::choosingCurrentValueStillSets() {
    useLanguage(QStringLiteral("sw"));
    script(QStringLiteral("me"), {200, {}});
    SettingsChoices choices;
    QSignalSpy changed(&app(), &AppState::changed);
    choices.chooseLanguage(QStringLiteral("sw"));
    // Stored and announced, then the user is reloaded in that language.
    QTRY_VERIFY(actions().contains(QStringLiteral("me")));
    QVERIFY(changed.size() >= 1);
    QCOMPARE(app().lang(), QStringLiteral("sw"));

    changed.clear();
    const AppState::ThemeMode mode = app().themeMode();
    choices.chooseTheme(int(mode));
    QTRY_VERIFY(changed.size() >= 1);
    QCOMPARE(app().themeMode(), mode);
}

void AccountTest::signOutAsksFirst_data() {
    QTest::addColumn<bool>("agree");
    QTest::newRow("Sign out") << true;
    QTest::newRow("Cancel") << false;
}

// signOut only opens a confirmation dialog and sends nothing. Accepting it sends logout then
// hello, signs out and moves to tab 0; cancelling changes nothing.
void AccountTest::signOutAsksFirst() {
    QFETCH(bool, agree);
    app().setMe({{"user", QJsonObject{{"name", "Asha"}}}});
    // Tab 3 is selected first, so the move to tab 0 on sign-out can be observed.
    Tabs::instance().setCurrent(3);
    script(QStringLiteral("logout"), {200, {}});
    // Sign-out is followed by a hello request, which is scripted to answer with a new token.
    script(QStringLiteral("hello"), {200, {{"token", "fresh-token"}, {"app", QJsonObject{}}}});
    AccountController account;
    OpenRecorder recorder;
    account.signOut();

    QCOMPARE(recorder.opened.size(), 1);
    const Opened dialog = recorder.opened.first();
    QCOMPARE(dialog.kind, Navigator::Kind::Dialog);
    QCOMPARE(dialog.properties.value("text").toString(),
             QStringLiteral("Sign out on this device?"));
    QCOMPARE(dialog.properties.value("cancelLabel").toString(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.properties.value("acceptLabel").toString(), QStringLiteral("Sign out"));
    QCOMPARE(actions(), QStringList());

    // A plain QObject is attached to the dialog's entry, so close() can deliver the accept or
    // cancel result to it.
    QObject dialogItem;
    Navigator::instance().attach(dialog.entry, &dialogItem);
    Navigator::instance().close(&dialogItem, agree);
    if (agree) {
        QTRY_VERIFY(!app().signedIn());
        QTRY_COMPARE(actions(), (QStringList{"logout", "hello"}));
        QCOMPARE(Tabs::instance().current(), 0);
    } else {
        // The short wait gives any request time to show up in actions() before asserting that none
        // was sent.
        QTest::qWait(50);
        QVERIFY(app().signedIn());
        QCOMPARE(actions(), QStringList());
        QCOMPARE(Tabs::instance().current(), 3);
    }
    // init does not reset Tabs, so tab 0 is restored here.
    Tabs::instance().setCurrent(0);
}

// Amounts are shown as TZS with thousands separators, rounded to whole units: 2500.5 shows "2,501"
// and 999.4 shows "999". Status "active" shows empty, while any other status, "Active" included,
// shows as received. A receipts line appears only when waiting > 0, and hasBalance follows the
// presence of a balance object, even an empty one.
void AccountTest::myOrgLines_data() {
    QTest::addColumn<QJsonObject>("org");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("receipts");
    QTest::addColumn<bool>("hasBalance");
    QTest::addColumn<QString>("balance");

    QTest::newRow("active, everything")
        << QJsonObject{{"name", "Upendo Trust"},
                       {"status", "active"},
                       {"members", 12},
                       {"events", 3},
                       {"raised", 1234567},
                       {"waiting", 3},
                       {"balance", QJsonObject{{"available", 2500.5}}}}
        << "Upendo Trust"
        << ""
        << "12"
        << "3"
        << "TZS 1,234,567"
        << "3 receipts waiting for your check" << true << "TZS 2,501";
    QTest::newRow("nothing given") << QJsonObject{} << ""
                                   << ""
                                   << "0"
                                   << "0"
                                   << "TZS 0"
                                   << "" << false << "TZS 0";
    QTest::newRow("pending, none waiting, balance without amount")
        << QJsonObject{{"name", "Kikundi"},
                       {"status", "pending"},
                       {"waiting", 0},
                       {"balance", QJsonObject{}}}
        << "Kikundi"
        << "pending"
        << "0"
        << "0"
        << "TZS 0"
        << "" << true << "TZS 0";
    QTest::newRow("status shown as received")
        << QJsonObject{{"status", "Active"}, {"members", "15"}, {"raised", 999.4}} << ""
        << "Active"
        << "15"
        << "0"
        << "TZS 999"
        << "" << false << "TZS 0";
}

void AccountTest::myOrgLines() {
    QFETCH(QJsonObject, org);
    MyOrgSummary summary;
    // Any org object counts as an organisation, even the empty one in "nothing given".
    summary.setAnswer({{"success", true}, {"org", org}});
    QVERIFY(summary.hasOrg());
    QTEST(summary.name(), "name");
    QTEST(summary.status(), "status");
    QTEST(summary.members(), "members");
    QTEST(summary.events(), "events");
    QTEST(summary.raised(), "raised");
    QTEST(summary.receiptsLine(), "receipts");
    QTEST(summary.hasBalance(), "hasBalance");
    // The balance text is compared only when a balance object was given.
    if (summary.hasBalance())
        QTEST(summary.balance(), "balance");
}

// An answer without an org key gives hasOrg() false. A later setAnswer replaces it, and the
// dashboard link works from that answer even without a success key.
void AccountTest::myOrgWithoutOrg() {
    MyOrgSummary summary;
    summary.setAnswer({{"success", true}});
    QVERIFY(!summary.hasOrg());

    // The dashboard opens its address; the QR button opens the organisation's share sheet.
    summary.setAnswer({{"org", QJsonObject{{"dashboard_url", "https://example.org/dash"}}}});
    OpenRecorder recorder;
    // showQr requests exactly one navigator entry; back() pops it before the dashboard check.
    summary.showQr();
    QCOMPARE(recorder.opened.size(), 1);
    Navigator::instance().back();
    summary.openDashboard();
    QCOMPARE(launched(), QList<QUrl>{QUrl("https://example.org/dash")});
}

ZAWADIO_TEST_CLASS(AccountTest)

ZAWADIO_TEST_MAIN(.recordLaunches = true)

#include "test_account.moc"
