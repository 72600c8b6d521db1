#include "org_screens/org_answers.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "org_screens/org_directory.h"
#include "org_screens/orgs.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <chrono>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

const QString orgs = QStringLiteral("orgs");

// Answers every directory request with page `page` of 20 items, more pages following up to
// page 3; requests can be told apart by the names of their items.
Answer pagedAnswer(const RecordedRequest& request) {
    const QUrlQuery query(QString::fromUtf8(request.query()));
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    return Answer::json(
        200, orgsPage(page, 20, page < 3, {QStringLiteral("Health"), QStringLiteral("Water")}));
}

// A directory whose first page has arrived.
void startAndWait(OrgDirectory& directory) {
    directory.start();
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
    void burstOfTypingSendsOneTrimmedSearch();
    void clearingTheFieldSearchesWithoutText();
    void typeSwitchKeepsTextAndEmptiesCategory();
    void furtherPageIsAppendedWithoutRebuilding();
    void failedShowMoreKeepsItemsAndAsksSamePageAgain();
    void failedFirstLoadShowsErrorUntilRetried();
    void categoryRowNeedsTwoCategories_data();
    void categoryRowNeedsTwoCategories();
    void followsStartTypeFromHome();
    void answerOfSupersededSearchIsDropped();
};

void DirectoryTest::init() {
    service().clearRequests();
    service().setHandler(pagedAnswer);
}

void DirectoryTest::cleanup() {
    Orgs::instance().setStartType(QStringLiteral("charity"));
}

void DirectoryTest::firstPageOfTheStartType() {
    OrgDirectory directory;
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

void DirectoryTest::burstOfTypingSendsOneTrimmedSearch() {
    OrgDirectory directory;
    directory.setSearchDelay(60ms);
    startAndWait(directory);
    for (const char* text : {" m", " ma", " maj", "  maji safi  "})
        directory.onSearch(QString::fromLatin1(text));
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    QTest::qWait(150);
    QCOMPARE(targets(orgs).size(), 2);
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=1&q=maji+safi"));
    QCOMPARE(directory.query(), QStringLiteral("maji safi"));

    // Every change searches again, even when the trimmed text stays the same.
    directory.onSearch(QStringLiteral("maji safi "));
    QVERIFY(waitForRequests(orgs, 3));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=1&q=maji+safi"));
}

void DirectoryTest::clearingTheFieldSearchesWithoutText() {
    OrgDirectory directory;
    directory.setSearchDelay(30ms);
    startAndWait(directory);
    directory.onSearch(QStringLiteral("elimu"));
    QVERIFY(waitForRequests(orgs, 2));
    directory.onSearch(QString());
    QVERIFY(waitForRequests(orgs, 3));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=1"));
    QCOMPARE(directory.query(), QString());
}

void DirectoryTest::typeSwitchKeepsTextAndEmptiesCategory() {
    OrgDirectory directory;
    directory.setSearchDelay(10ms);
    startAndWait(directory);
    directory.onSearch(QStringLiteral("arusha"));
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    directory.chooseCategory(QStringLiteral("Water"));
    QVERIFY(waitForRequests(orgs, 3));
    QCOMPARE(queryOf(targets(orgs).last()),
             QStringLiteral("type=charity&page=1&q=arusha&category=Water"));
    QTRY_VERIFY(!directory.loading());

    directory.setType(QStringLiteral("group"));
    QCOMPARE(directory.category(), QString());
    // The old rows stay until the new answer arrives.
    QCOMPARE(directory.records()->recordCount(), 20);
    QVERIFY(directory.loading());
    QVERIFY(waitForRequests(orgs, 4));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=group&page=1&q=arusha"));
    // The selector is the user's choice for this screen only.
    QCOMPARE(Orgs::instance().startType(), QStringLiteral("charity"));
}

void DirectoryTest::furtherPageIsAppendedWithoutRebuilding() {
    OrgDirectory directory;
    startAndWait(directory);
    RecordList* model = directory.records();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changedRows(model, &QAbstractItemModel::dataChanged);

    directory.loadMore();
    QVERIFY(directory.loading());
    QVERIFY(waitForRequests(orgs, 2));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=2"));
    QTRY_VERIFY(!directory.loading());
    QCOMPARE(directory.page(), 2);
    QCOMPARE(model->recordCount(), 40);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changedRows.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 20);
    QCOMPARE(inserted.first().at(2).toInt(), 39);
    QCOMPARE(model->data(model->index(20), RecordList::RecordRole).toJsonObject().value("id"),
             QJsonValue(QStringLiteral("2-0")));

    // The last page ends the list without the extra cell.
    directory.loadMore();
    QVERIFY(waitForRequests(orgs, 3));
    QTRY_VERIFY(!directory.loading());
    QVERIFY(!directory.more());
    QCOMPARE(model->rowCount(), 60);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(resets.size(), 0);
}

void DirectoryTest::failedShowMoreKeepsItemsAndAsksSamePageAgain() {
    OrgDirectory directory;
    startAndWait(directory);
    service().setHandler([](const RecordedRequest&) {
        return Answer::json(500, {{QStringLiteral("success"), false},
                                  {QStringLiteral("message"), QStringLiteral("Busy")}});
    });
    directory.loadMore();
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    QCOMPARE(directory.error(), QStringLiteral("Busy"));
    QCOMPARE(directory.view(), ListState::View::Records);
    QCOMPARE(directory.records()->recordCount(), 20);
    QVERIFY(directory.more());
    QCOMPARE(directory.page(), 1);

    service().setHandler(pagedAnswer);
    directory.loadMore();
    QVERIFY(waitForRequests(orgs, 3));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=2"));
    QTRY_COMPARE(directory.records()->recordCount(), 40);
    QVERIFY(!directory.hasError());
}

void DirectoryTest::failedFirstLoadShowsErrorUntilRetried() {
    service().setHandler([](const RecordedRequest&) {
        return Answer::json(503, {{QStringLiteral("success"), false}});
    });
    OrgDirectory directory;
    startAndWait(directory);
    QCOMPARE(directory.view(), ListState::View::Error);
    QCOMPARE(directory.error(), QStringLiteral("Error 503"));

    service().setHandler(
        [](const RecordedRequest&) { return Answer::json(200, orgsPage(1, 0, false)); });
    directory.reload();
    QCOMPARE(directory.view(), ListState::View::Loading);
    QTRY_COMPARE(directory.view(), ListState::View::Empty);
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=charity&page=1"));
}

void DirectoryTest::categoryRowNeedsTwoCategories_data() {
    QTest::addColumn<QJsonValue>("categories");
    QTest::addColumn<bool>("row");
    QTest::addColumn<QStringList>("names");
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
    directory.onSearch(QStringLiteral("moshi"));
    QVERIFY(waitForRequests(orgs, 2));
    QTRY_VERIFY(!directory.loading());
    directory.chooseCategory(QStringLiteral("Health"));
    QVERIFY(waitForRequests(orgs, 3));
    QTRY_VERIFY(!directory.loading());

    QSignalSpy told(&Orgs::instance(), &Orgs::startTypeChanged);
    Orgs::instance().setStartType(QStringLiteral("group"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(directory.type(), QStringLiteral("group"));
    QCOMPARE(directory.category(), QString());
    QVERIFY(waitForRequests(orgs, 4));
    QCOMPARE(queryOf(targets(orgs).last()), QStringLiteral("type=group&page=1&q=moshi"));

    // The same value again tells nobody and loads nothing.
    QTRY_VERIFY(!directory.loading());
    Orgs::instance().setStartType(QStringLiteral("group"));
    QCOMPARE(told.size(), 1);
    QTest::qWait(50);
    QCOMPARE(targets(orgs).size(), 4);

    // A directory made later starts with the shared type.
    OrgDirectory later;
    QCOMPARE(later.type(), QStringLiteral("group"));
}

void DirectoryTest::answerOfSupersededSearchIsDropped() {
    // The search for "slow" answers after the search typed after it.
    service().setHandler([](const RecordedRequest& request) {
        const QUrlQuery query(QString::fromUtf8(request.query()));
        const QString q = query.queryItemValue(QStringLiteral("q"));
        QJsonObject page = orgsPage(1, q.isEmpty() ? 20 : 1, false);
        QJsonArray items = page.value(QStringLiteral("items")).toArray();
        QJsonObject first = items.first().toObject();
        first.insert(QStringLiteral("name"), q);
        items.replace(0, first);
        page.insert(QStringLiteral("items"), items);
        Answer answer = Answer::json(200, page);
        if (q == QLatin1String("slow"))
            answer.delay = 300ms;
        return answer;
    });
    OrgDirectory directory;
    directory.setSearchDelay(1ms);
    startAndWait(directory);
    directory.onSearch(QStringLiteral("slow"));
    QVERIFY(waitForRequests(orgs, 2));
    directory.onSearch(QStringLiteral("fast"));
    QVERIFY(waitForRequests(orgs, 3));
    QTRY_VERIFY(!directory.loading());
    QTest::qWait(400);
    QCOMPARE(directory.records()->recordCount(), 1);
    QCOMPARE(directory.records()->all().first().value("name"), QJsonValue(QStringLiteral("fast")));
    QCOMPARE(directory.query(), QStringLiteral("fast"));
}

ZAWADIO_TEST_CLASS(DirectoryTest)

#include "test_directory.moc"
