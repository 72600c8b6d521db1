/*
 * Drives OrgDirectory against the fake service and checks two things: the requests it sends, read
 * back as query strings, and what it shows, meaning the view state, the records, the "Show more"
 * cell and the category row. Every request gets pagedAnswer unless a test installs its own
 * handler, and init clears the recorded requests so counts start at zero. The last test shows that
 * the directory follows the start type shared through Pages.
 */
#include "org_screens/org_answers.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "navigation/pages.h"
#include "org_screens/org_directory.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <chrono>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// The action name the directory's requests carry, used to pick them out of everything recorded.
const QString orgs = QStringLiteral("orgs");

// Answers every directory request with page `page` of 20 items, more pages following up to
// page 3; requests can be told apart by the names of their items.
Answer pagedAnswer(const RecordedRequest& request) {
    const QUrlQuery query(QString::fromUtf8(request.query()));
    // A request with no page parameter reads as page 0, which still has more pages after it.
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    // Page 1 gives ids 1-0 to 1-19 with more true; page 3 is the first with more false.
    return Answer::json(
        200, orgsPage(page, 20, page < 3, {QStringLiteral("Health"), QStringLiteral("Water")}));
}

// A directory whose first page has arrived.
void startAndWait(OrgDirectory& directory) {
    directory.start();
    // Waits first for the request, then for its answer to be applied.
    QVERIFY(waitForRequests(orgs, 1));
    QTRY_VERIFY(!directory.loading());
}

} // namespace

class DirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstPageOfTheStartType();
    void typeSwitchKeepsTextAndEmptiesCategory();
    void categoryRowNeedsTwoCategories_data();
    void categoryRowNeedsTwoCategories();
    void followsStartTypeFromHome();
};

void DirectoryTest::init() {
    service().clearRequests();
    service().setHandler(pagedAnswer);
}

// followsStartTypeFromHome changes the start type shared through Pages, and later directories
// start with it, so it is set back after each test.
void DirectoryTest::cleanup() {
    Pages::instance().setStartType(QStringLiteral("charity"));
}

void DirectoryTest::firstPageOfTheStartType() {
    OrgDirectory directory;
    // The view is already Loading before start.
    QCOMPARE(directory.view(), ListState::View::Loading);
    startAndWait(directory);
    QCOMPARE(targets(orgs),
             QStringList{QStringLiteral("/api/app?action=orgs&type=charity&page=1")});
    QCOMPARE(directory.view(), ListState::View::Records);
    QCOMPARE(directory.records()->recordCount(), 20);
    // 20 tiles and the "Show more" cell.
    QCOMPARE(directory.records()->rowCount(), 21);
    QVERIFY(directory.records()
                ->data(directory.records()->index(20), RecordList::MoreCellRole)
                .toBool());
    QCOMPARE(directory.categories(),
             (QStringList{QStringLiteral("Health"), QStringLiteral("Water")}));
}

void DirectoryTest::typeSwitchKeepsTextAndEmptiesCategory() {
    OrgDirectory directory;
    // Shortens the wait between an edit and its request, so the test doesn't sit out the default
    // delay.
    directory.setSearchDelay(10ms);
    startAndWait(directory);
    directory.editSearch(QStringLiteral("arusha"));
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    directory.chooseCategory(QStringLiteral("Water"));
    QVERIFY(waitForRequests(orgs, 3));
    // Parameters come in the order type, page, q, category; both the search text and the category
    // go into the query.
    QCOMPARE(queryOf(targets(orgs).last()),
             QStringLiteral("type=charity&page=1&q=arusha&category=Water"));
    QTRY_VERIFY(!directory.loading());

    directory.setType(QStringLiteral("group"));
    // Switching type empties the category at once but keeps the search text, which shows up in the
    // fourth request.
    QCOMPARE(directory.category(), QString());
    // The old rows stay until the new answer arrives.
    QCOMPARE(directory.records()->recordCount(), 20);
    QVERIFY(directory.loading());
    QVERIFY(waitForRequests(orgs, 4));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=group&page=1&q=arusha"));
    // The selector is the user's choice for this screen only.
    QCOMPARE(Pages::instance().startType(), QStringLiteral("charity"));
}

void DirectoryTest::categoryRowNeedsTwoCategories_data() {
    QTest::addColumn<QJsonValue>("categories");
    QTest::addColumn<bool>("row");
    QTest::addColumn<QStringList>("names");
    // One category leaves the row hidden and two show it; a number among them is read as its text.
    QTest::newRow("absent") << QJsonValue() << false << QStringList();
    QTest::newRow("one") << QJsonValue(QJsonArray{"Health"}) << false << QStringList{"Health"};
    QTest::newRow("two, one a number")
        << QJsonValue(QJsonArray{"Health", 7}) << true << QStringList{"Health", "7"};
}

void DirectoryTest::categoryRowNeedsTwoCategories() {
    QFETCH(QJsonValue, categories);
    QFETCH(bool, row);
    QFETCH(QStringList, names);
    service().setHandler([categories](const RecordedRequest&) {
        QJsonObject answer = orgsPage(1, 3, false);
        // orgsPage always writes a categories key, so it is removed first and put back only for
        // rows that have a value; a default QJsonValue is null, which stands for absent.
        answer.remove(QStringLiteral("categories"));
        if (!categories.isNull())
            answer.insert(QStringLiteral("categories"), categories);
        return Answer::json(200, answer);
    });
    OrgDirectory directory;
    startAndWait(directory);
    QCOMPARE(directory.showCategories(), row);
    QCOMPARE(directory.categories(), names);
    // No "Show more" cell without `more`.
    QCOMPARE(directory.records()->rowCount(), 3);
}

void DirectoryTest::followsStartTypeFromHome() {
    OrgDirectory directory;
    directory.setSearchDelay(10ms);
    startAndWait(directory);
    directory.editSearch(QStringLiteral("moshi"));
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    directory.chooseCategory(QStringLiteral("Health"));
    QVERIFY(waitForRequests(orgs, 3));
    QTRY_VERIFY(!directory.loading());

    QSignalSpy told(&Pages::instance(), &Pages::startTypeChanged);
    Pages::instance().setStartType(QStringLiteral("group"));
    // A new start type is announced once and carried into the open directory, which empties its
    // category and reloads with the search text kept.
    QCOMPARE(told.size(), 1);
    QCOMPARE(directory.type(), QStringLiteral("group"));
    QCOMPARE(directory.category(), QString());
    QVERIFY(waitForRequests(orgs, 4));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=group&page=1&q=moshi"));

    // The same value again tells nobody and loads nothing.
    QTRY_VERIFY(!directory.loading());
    Pages::instance().setStartType(QStringLiteral("group"));
    QCOMPARE(told.size(), 1);
    // Gives any stray request time to arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(targets(orgs).size(), 4);

    // A directory made later starts with the shared type.
    OrgDirectory later;
    QCOMPARE(later.type(), QStringLiteral("group"));
}

ZAWADIO_TEST_CLASS(DirectoryTest)

#include "test_directory.moc"
