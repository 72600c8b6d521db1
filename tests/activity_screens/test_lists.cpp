/*
 * Tests the activity lists: notifications with their read marking and links, the donations list
 * with its tiles and total, and the organisation list reloading after a detail page closes. Each
 * list is built on an OpenPage item, fed scripted answers and awaited until its loader reports
 * content. Records are then read back through the RecordList role or all(). Record parsing and the
 * tile helpers are also checked on their own with JSON from the json helper. init clears the
 * script, signs out, selects the first tab and forgets launched addresses.
 */
#include "support/json.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "activity_screens/activity_list.h"
#include "activity_screens/donation_record.h"
#include "activity_screens/my_donations_controller.h"
#include "activity_screens/notifications_controller.h"
#include "app_state/app_state.h"
#include "common/colors.h"
#include "navigation/navigator.h"
#include "navigation/tabs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Actions for fetching the notifications and for marking them read.
const QString listAction = QStringLiteral("notifications");
const QString markAction = QStringLiteral("notifications_read");

// Signs a user in with a notification counter of unread; this counter, not the rows, decides
// whether a mark request goes out.
void signInWithUnread(int unread) {
    app().setMe(
        {{QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), "Amina Juma"}}},
         {QStringLiteral("counts"), QJsonObject{{QStringLiteral("notifications"), unread}}}});
}

// Two rows: the first row's read flag follows the argument, the second is always read.
QJsonObject notificationsAnswer(bool read) {
    return {{QStringLiteral("items"),
             QJsonArray{QJsonObject{{"title", "Asante"}, {"read", read}},
                        QJsonObject{{"title", "Tukio jipya"}, {"read", true}}}}};
}

// The list requests received; a change of language elsewhere also refreshes the user (`me`).
QStringList listRequests() {
    QStringList names = actions();
    names.removeAll(QStringLiteral("me"));
    return names;
}

// The typed record that row `row` of the list shows.
template <typename Record> Record shownAt(const ActivityList& list, int row) {
    const RecordList& records = *list.records();
    // Reads the row's record through RecordRole; value<Record>() yields a default-constructed
    // record when the stored type differs.
    return records.data(records.index(row), RecordList::RecordRole).value<Record>();
}

// Waits up to ten seconds for the loader's Content status; the rows without items reach it too, so
// it marks an arrived answer, not a non-empty list.
bool loaded(const ActivityList& list) {
    return QTest::qWaitFor([&] { return list.loader()->status() == ApiLoader::Status::Content; },
                           10'000);
}

} // namespace

class ListTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void markReadOnlyWhileUnread_data();
    void markReadOnlyWhileUnread();
    void reloadAfterMarkingSendsNoSecondMark();
    void readFlag_data();
    void readFlag();
    void itemsOfTheAnswer_data();
    void itemsOfTheAnswer();
    void donationTile_data();
    void donationTile();
    void donationWithoutOrgOpensNothing();
    void notificationLinks_data();
    void notificationLinks();
    void orgListReloadsWhenThePageCloses();
    void findCharityShowsTheDirectory();
    void totalOfTheAnswer();
};

// The tab is reset because findCharity switches to another one.
void ListTest::init() {
    clearScript();
    app().signedOut();
    Tabs::instance().setCurrent(0);
    launched().clear();
}

void ListTest::markReadOnlyWhileUnread_data() {
    QTest::addColumn<int>("unread");
    QTest::addColumn<int>("markStatus");
    QTest::addColumn<int>("unreadAfter");
    // Unread rows alone do not count: the counter decides.
    QTest::newRow("counter 0, unread rows: nothing marked") << 0 << 200 << 0;
    QTest::newRow("counter 2: marked, badge gone") << 2 << 200 << 0;
    // A failed mark leaves the counter where it was.
    QTest::newRow("counter 2, marking fails: counter kept") << 2 << 500 << 2;
}

// The mark answer is held for 100 ms, yet the list must already be loaded and the counter
// unchanged before that.
void ListTest::markReadOnlyWhileUnread() {
    QFETCH(int, unread);
    QFETCH(int, markStatus);
    QFETCH(int, unreadAfter);

    signInWithUnread(unread);
    script(listAction, {200, notificationsAnswer(false)});
    // Status, body and a delay of 100 ms before the answer arrives.
    Scripted mark{markStatus, {{QStringLiteral("message"), QStringLiteral("Done")}}, 100ms};
    script(markAction, mark);
    OpenPage page;
    auto* list = new NotificationsController(page.item());
    // The list is shown at once; marking does not hold it up.
    QVERIFY(loaded(*list));
    QCOMPARE(list->records()->recordCount(), 2);
    QCOMPARE(app().notificationCount(), unread);

    // This wait runs well past the 100 ms delay, so a mark that should not be sent has had time to
    // appear, and a sent one has had time to finish.
    QTest::qWait(400);
    const QStringList expected =
        unread > 0 ? QStringList{listAction, markAction} : QStringList{listAction};
    QCOMPARE(actions(), expected);
    QCOMPARE(app().notificationCount(), unreadAfter);
}

// After marking, the rows keep their original flags; only a refresh with new data changes them,
// and that refresh sends no second mark because the counter is already zero.
void ListTest::reloadAfterMarkingSendsNoSecondMark() {
    signInWithUnread(3);
    script(listAction, {200, notificationsAnswer(false)});
    script(markAction, {200, {}});
    OpenPage page;
    auto* list = new NotificationsController(page.item());
    QVERIFY(loaded(*list));
    QTRY_COMPARE(app().notificationCount(), 0);
    // The rows keep the flags they arrived with although everything is read now.
    QVERIFY(!shownAt<records::Notification>(*list, 0).isRead);

    // The second answer has the first row read, so the flag check below shows the rows were
    // replaced.
    script(listAction, {200, notificationsAnswer(true)});
    list->loader()->refresh();
    QTRY_VERIFY(!list->loader()->refreshing());
    QCOMPARE(actions(), (QStringList{listAction, markAction, listAction}));
    QVERIFY(shownAt<records::Notification>(*list, 0).isRead);
}

// Only a JSON true counts as read; 1, the text "true", null and absence all read as unread.
void ListTest::readFlag_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("read");
    QTest::newRow("true") << QByteArray(R"j({"read": true})j") << true;
    QTest::newRow("false") << QByteArray(R"j({"read": false})j") << false;
    QTest::newRow("absent") << QByteArray("{}") << false;
    QTest::newRow("null") << QByteArray(R"j({"read": null})j") << false;
    QTest::newRow("1") << QByteArray(R"j({"read": 1})j") << false;
    QTest::newRow("text true") << QByteArray(R"j({"read": "true"})j") << false;
}

void ListTest::readFlag() {
    QFETCH(QByteArray, json);
    QFETCH(bool, read);
    QCOMPARE(records::Notification::read(testing::json(json.constData())).isRead, read);
}

// A missing or null items value gives an empty list; non-object entries are dropped and the rest
// keep their order.
void ListTest::itemsOfTheAnswer_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("no items: empty view") << QByteArray(R"j({"success": true})j") << QStringList{};
    QTest::newRow("null items") << QByteArray(R"j({"success": true, "items": null})j")
                                << QStringList{};
    QTest::newRow("order kept, non-objects skipped")
        << QByteArray(R"j({"success": true, "items": [{"title": "b"}, 3, "x", {"title": "a"}]})j")
        << QStringList{"b", "a"};
}

void ListTest::itemsOfTheAnswer() {
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, titles);

    signInWithUnread(0);
    script(listAction, {200, json(answer.constData())});
    OpenPage page;
    auto* list = new NotificationsController(page.item());
    // Before any answer has arrived the view is not Empty.
    QVERIFY(list->view() != ListState::View::Empty); // nothing is empty before the answer
    QVERIFY(loaded(*list));
    QStringList shown;
    for (const QJsonObject& item : list->records()->all())
        shown.append(item.value("title").toString());
    QCOMPARE(shown, titles);
    // The view is Empty exactly when no titles were shown.
    QCOMPARE(list->view() == ListState::View::Empty, titles.isEmpty());
}

void ListTest::donationTile_data() {
    QTest::addColumn<QByteArray>("donation");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("swahili");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QString>("icon");

    // No status, an empty one and pending all give Waiting in orange. Without a known method the
    // icon is the phone; the match is case-sensitive, since Bank_Transfer also gives the phone.
    QTest::newRow("no status: waiting, mobile money")
        << QByteArray(R"j({"amount": 5000})j") << "Waiting"
        << "Inasubiri" << colors::accentOrange << "phone";
    QTest::newRow("completed, M-Pesa")
        << QByteArray(R"j({"status": "completed", "method": "mpesa"})j") << "Completed"
        << "Imekamilika" << colors::successGreen << "phone";
    QTest::newRow("verified, cash")
        << QByteArray(R"j({"status": "verified", "method": "cash"})j") << "Confirmed"
        << "Imethibitishwa" << colors::successGreen << "banknotes";
    QTest::newRow("rejected, bank transfer")
        << QByteArray(R"j({"status": "rejected", "method": "bank_transfer"})j") << "Rejected"
        << "Imekataliwa" << colors::errorRed << "bank";
    QTest::newRow("pending, null method")
        << QByteArray(R"j({"status": "pending", "method": null})j") << "Waiting"
        << "Inasubiri" << colors::accentOrange << "phone";
    QTest::newRow("empty status counts as none") << QByteArray(R"j({"status": ""})j") << "Waiting"
                                                 << "Inasubiri" << colors::accentOrange << "phone";
    // A status without words shows its key, in orange.
    QTest::newRow("unknown status")
        << QByteArray(R"j({"status": "refunded", "method": "Bank_Transfer"})j") << "status_refunded"
        << "status_refunded" << colors::accentOrange << "phone";
}

void ListTest::donationTile() {
    QFETCH(QByteArray, donation);
    QFETCH(QString, english);
    QFETCH(QString, swahili);
    QFETCH(QRgb, color);
    QFETCH(QString, icon);

    // statusText follows the current language, so the same record is read once in each language.
    const auto d = records::Donation::read(json(donation.constData()));
    app().chooseLang(QStringLiteral("en"));
    QCOMPARE(donation::statusText(d), english);
    app().chooseLang(QStringLiteral("sw"));
    QCOMPARE(donation::statusText(d), swahili);
    QCOMPARE(donation::statusColor(d), color);
    QCOMPARE(donation::methodIcon(d), icon);
}

// openOrg pushes a page only when the record has an organisation; the navigator depth shows
// whether it did, and back restores it.
void ListTest::donationWithoutOrgOpensNothing() {
    const auto without = records::Donation::read(json(R"j({"amount": 1000})j"));
    QCOMPARE(without.orgName, QString());
    QVERIFY(!without.hasOrg);
    const int depth = Navigator::instance().depth();
    DonationRecord::openOrg(without);
    QCOMPARE(Navigator::instance().depth(), depth);

    const auto with = records::Donation::read(
        json(R"j({"org": {"type": "charity", "id": "7", "name": "Tumaini Children's Home"}})j"));
    QCOMPARE(with.orgName, QStringLiteral("Tumaini Children's Home"));
    QVERIFY(with.hasOrg);
    DonationRecord::openOrg(with);
    QCOMPARE(Navigator::instance().depth(), depth + 1);
    Navigator::instance().back();
    QCOMPARE(Navigator::instance().depth(), depth);
}

// Only http and https links open, and a link without a scheme gets https. Other schemes, and empty
// or absent links, make opens false and launch nothing.
void ListTest::notificationLinks_data() {
    QTest::addColumn<QByteArray>("notification");
    QTest::addColumn<QString>("opened"); // empty: the row does not react
    QTest::newRow("web address as received")
        << QByteArray(R"j({"link": "https://zawadio.example/events/3?x=1"})j")
        << "https://zawadio.example/events/3?x=1";
    QTest::newRow("no scheme: secure web")
        << QByteArray(R"j({"link": "zawadio.example/charity/7"})j")
        << "https://zawadio.example/charity/7";
    QTest::newRow("plain http") << QByteArray(R"j({"link": "http://example.org/"})j")
                                << "http://example.org/";
    QTest::newRow("no link") << QByteArray("{}") << "";
    QTest::newRow("empty link") << QByteArray(R"j({"link": ""})j") << "";
    QTest::newRow("mail address") << QByteArray(R"j({"link": "mailto:info@example.org"})j") << "";
    QTest::newRow("telephone") << QByteArray(R"j({"link": "tel:+255712345678"})j") << "";
    QTest::newRow("script") << QByteArray(R"j({"link": "javascript:alert(1)"})j") << "";
    QTest::newRow("local file") << QByteArray(R"j({"link": "file:///etc/passwd"})j") << "";
}

// opens and open must agree: opens is true exactly when open launches one address.
void ListTest::notificationLinks() {
    QFETCH(QByteArray, notification);
    QFETCH(QString, opened);

    const auto n = records::Notification::read(json(notification.constData()));
    QCOMPARE(NotificationsController::opens(n), !opened.isEmpty());
    NotificationsController::open(n);
    if (opened.isEmpty()) {
        QVERIFY(launched().isEmpty());
    } else {
        QCOMPARE(launched().size(), 1);
        QCOMPARE(launched().first(), QUrl(opened));
    }
}

// Opening an organisation pushes a page without reloading, and going back reloads the list, now
// with an empty answer. Once the list is deleted, closing its page sends nothing more.
void ListTest::orgListReloadsWhenThePageCloses() {
    signInWithUnread(0);
    script(QStringLiteral("my_orgs"),
           {200, json(R"j({"items": [{"type": "group", "id": "12", "name": "Vijana"}]})j")});
    OpenPage page;
    auto* list = new MyOrgsController(page.item());
    QVERIFY(loaded(*list));
    const int depth = Navigator::instance().depth();

    // The first row's record is what open pushes as a detail page.
    list->open(shownAt<records::OrgSummary>(*list, 0));
    QCOMPARE(Navigator::instance().depth(), depth + 1);
    // A reload caused by opening would have been recorded by now.
    QTest::qWait(100);
    QCOMPARE(listRequests(), QStringList{"my_orgs"});

    // The reload gets an empty answer, so the view turning Empty shows the list was replaced.
    script(QStringLiteral("my_orgs"), {200, json(R"j({"items": []})j")});
    Navigator::instance().back();
    QTRY_COMPARE(listRequests(), (QStringList{"my_orgs", "my_orgs"}));
    QTRY_COMPARE(list->view(), ListState::View::Empty);

    // A page closed after the list itself is gone reloads nothing.
    list->open(records::OrgSummary::read(json(R"j({"type": "charity", "id": "7"})j")));
    // The detail page is still open when the list goes, so its close finds no list to reload.
    delete list;
    Navigator::instance().back();
    QTest::qWait(100);
    QCOMPARE(listRequests().size(), 2);
}

// findCharity on an empty donations list closes the page and makes tab index 1 current.
void ListTest::findCharityShowsTheDirectory() {
    signInWithUnread(0);
    script(QStringLiteral("my_donations"), {200, json(R"j({"items": [], "total": 0})j")});
    OpenPage page;
    auto* list = new MyDonationsController(page.item());
    QVERIFY(loaded(*list));
    QCOMPARE(list->view(), ListState::View::Empty);
    list->findCharity(page.item());
    QTRY_VERIFY(page.closed());
    QCOMPARE(Tabs::instance().current(), 1);
}

// total starts at 0 and then takes the answer's total field, not the sum of the items: the one
// item holds 2500, the total reads 27500.
void ListTest::totalOfTheAnswer() {
    signInWithUnread(0);
    script(QStringLiteral("my_donations"),
           {200, json(R"j({"items": [{"amount": 2500}], "total": 27500})j")});
    OpenPage page;
    auto* list = new MyDonationsController(page.item());
    QCOMPARE(list->total(), 0.0);
    QVERIFY(loaded(*list));
    QCOMPARE(list->total(), 27500.0);
    QCOMPARE(list->view(), ListState::View::Records);
}

ZAWADIO_TEST_CLASS(ListTest)

ZAWADIO_TEST_MAIN(.recordLaunches = true)

#include "test_lists.moc"
