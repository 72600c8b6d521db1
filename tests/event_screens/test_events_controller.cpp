/*
 * Tests EventsController's paging, search and failure handling against the scripted fake service.
 * pagedEvents serves ten events per segment and page, with more only on page 1, so each id shows
 * which page its row came from. The tests drive start, editSearch, setWhen, loadMore, refreshTask
 * and retry. They then check the requests the fake recorded along with the controller's view,
 * records, page and error.
 */
#include "event_screens/event_answers.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "event_screens/events_controller.h"
#include "support/await.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Pages of ten events per `when`, page 1 and 2; `more` on page 1 only.
Answer pagedEvents(const QString&, const QUrlQuery& query, const QJsonObject&) {
    const QString when = query.queryItemValue(QStringLiteral("when"));
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    // Example: page=2 for upcoming gives upcoming-2-1 to upcoming-2-10 with more false, so loading
    // stops after two pages.
    QStringList ids;
    for (int i = 1; i <= 10; ++i)
        ids.append(QStringLiteral("%1-%2-%3").arg(when).arg(page).arg(i));
    return Answer::json(200, eventsPage(ids, page == 1));
}

QStringList ids(EventsController& controller) {
    QStringList list;
    for (const QJsonObject& event : controller.records()->all())
        list.append(event.value(QStringLiteral("id")).toString());
    return list;
}

} // namespace

class EventsControllerTest : public QObject {
    Q_OBJECT
private slots:
    void firstRequestIsUpcomingPageOne();
    void searchWaitsForTheLastEdit_data();
    void searchWaitsForTheLastEdit();
    void segmentSwitchKeepsListUntilFirstPageArrives();
    void showMoreAppendsAndRefreshReplaces();
    void failureOnPageTwoKeepsTheItems();
    void failureOnFirstPageShowsErrorUntilRetry();
    void answerWithoutItemsIsAnEmptyPage();
    void answerAfterControllerIsGoneIsDropped();
};

void EventsControllerTest::firstRequestIsUpcomingPageOne() {
    script(pagedEvents);
    EventsController controller;
    QCOMPARE(controller.view(), ListState::View::Loading);

    // The second start must not add a request; targets below holds only one.
    controller.start();
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);
    QCOMPARE(targets(QStringLiteral("events")),
             QStringList{"/api/app?action=events&when=upcoming&page=1"});
    QCOMPARE(controller.view(), ListState::View::Records);
    QVERIFY(controller.more());
    QVERIFY(!controller.loading());
    QCOMPARE(controller.page(), 1);
}

void EventsControllerTest::searchWaitsForTheLastEdit_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("target");
    // Each edit restarts the wait, so only the last text, mbio, is searched.
    QTest::newRow("a word typed quickly")
        << QStringList{"m", "mb", "mbi", "mbio"}
        << QStringLiteral("/api/app?action=events&when=upcoming&page=1&q=mbio");
    // The search text is trimmed before it becomes q.
    QTest::newRow("trimmed") << QStringList{" ", " Arusha", " Arusha "}
                             << QStringLiteral("/api/app?action=events&when=upcoming&page=1&q=Arusha");
    // Text of spaces only trims to empty, and an empty search sends no q at all.
    QTest::newRow("spaces only send no q")
        << QStringList{" ", "   "} << QStringLiteral("/api/app?action=events&when=upcoming&page=1");
}

void EventsControllerTest::searchWaitsForTheLastEdit() {
    QFETCH(QStringList, edits);
    QFETCH(QString, target);
    script(pagedEvents);
    EventsController controller;
    controller.setSearchDelay(60ms);
    controller.start();
    QTRY_COMPARE(count(QStringLiteral("events")), 1);

    // Edits come 10 ms apart, each well inside the 60 ms delay.
    for (const QString& edit : edits) {
        controller.editSearch(edit);
        QTest::qWait(10);
    }
    // Nothing goes out before the delay has passed since the last edit.
    QTest::qWait(30);
    // Only 40 ms have passed since the last edit (10 + 30), under the 60 ms delay, so only the
    // first request exists.
    QCOMPARE(count(QStringLiteral("events")), 1);
    QTRY_COMPARE(count(QStringLiteral("events")), 2);
    // Waits past another full delay to show that the edits led to one search, not one search per
    // edit.
    QTest::qWait(120);
    QCOMPARE(targets(QStringLiteral("events")).last(), target);
    QCOMPARE(count(QStringLiteral("events")), 2);
    // setSearchDelay above changed only this controller's delay, while the class constant stays at
    // 450 ms.
    QCOMPARE(EventsController::searchDelay, 450ms);
}

void EventsControllerTest::segmentSwitchKeepsListUntilFirstPageArrives() {
    // Past events come slowly and there are none.
    script([](const QString& action, const QUrlQuery& query, const QJsonObject& body) {
        if (query.queryItemValue(QStringLiteral("when")) != QLatin1String("past"))
            return pagedEvents(action, query, body);
        Answer answer = Answer::json(200, eventsPage({}, false));
        answer.delay = 150ms;
        return answer;
    });
    EventsController controller;
    controller.setSearchDelay(1ms);
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);
    controller.editSearch(QStringLiteral("ngoma"));
    QTRY_COMPARE(count(QStringLiteral("events")), 2);
    QTRY_VERIFY(!controller.loading());

    // The search ngoma is already set before the segment switch, so the past request carries it.
    controller.setWhen(QStringLiteral("past"));
    QCOMPARE(controller.when(), QStringLiteral("past"));
    QVERIFY(controller.loading());
    // The past answer takes 150 ms, and until it arrives the ten upcoming records stay shown.
    QCOMPARE(controller.view(), ListState::View::Records);
    QCOMPARE(controller.records()->recordCount(), 10);

    QTRY_COMPARE(controller.view(), ListState::View::Empty);
    // A search that found nothing says so, not that the segment has no events.
    QCOMPARE(controller.emptyText(), QStringLiteral("Nothing found."));
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=past&page=1&q=ngoma"));

    controller.setWhen(QStringLiteral("upcoming"));
    // Checked before the upcoming answer lands: the search is still set, so the empty text stays
    // the search one.
    QCOMPARE(controller.emptyText(), QStringLiteral("Nothing found."));
    QTRY_COMPARE(controller.records()->recordCount(), 10);
}

void EventsControllerTest::showMoreAppendsAndRefreshReplaces() {
    script(pagedEvents);
    EventsController controller;
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);

    // Spies set up before loading more tell an append (rowsInserted) apart from a replace
    // (modelReset).
    QSignalSpy inserted(controller.records(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(controller.records(), &QAbstractItemModel::modelReset);
    controller.loadMore();
    QTRY_COMPARE(controller.records()->recordCount(), 20);
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=upcoming&page=2"));
    QCOMPARE(controller.page(), 2);
    // Page 2 answers more false, so there is nothing further to load.
    QVERIFY(!controller.more());
    QCOMPARE(ids(controller).at(0), QStringLiteral("upcoming-1-1"));
    QCOMPARE(ids(controller).at(10), QStringLiteral("upcoming-2-1"));
    // Appended as new rows: what was on screen stays.
    QCOMPARE(inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row, and page 2 starts at row 10.
    QCOMPARE(inserted.first().at(1).toInt(), 10);
    QCOMPARE(reset.size(), 0);

    QVERIFY(!controller.refreshing());
    QSignalSpy refreshing(&controller, &EventsController::refreshingChanged);
    await(controller.refreshTask());
    // Two changes: refreshing turns on, then off once the answer lands.
    QCOMPARE(refreshing.size(), 2);
    QVERIFY(!controller.refreshing());
    // A refresh asks for page 1 again and replaces the twenty rows with ten.
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=upcoming&page=1"));
    QCOMPARE(controller.page(), 1);
    QCOMPARE(controller.records()->recordCount(), 10);
    QVERIFY(controller.more());
}

void EventsControllerTest::failureOnPageTwoKeepsTheItems() {
    script([](const QString& action, const QUrlQuery& query, const QJsonObject& body) {
        // Only page 2 fails, with a 500 that carries a message.
        if (query.queryItemValue(QStringLiteral("page")) == QLatin1String("2"))
            return Answer::json(500, {{QStringLiteral("success"), false},
                                      {QStringLiteral("message"), QStringLiteral("Server busy")}});
        return pagedEvents(action, query, body);
    });
    EventsController controller;
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);

    controller.loadMore();
    QVERIFY(controller.loading());
    QTRY_VERIFY(!controller.loading());
    // The service's message becomes the error while the loaded page stays in view.
    QCOMPARE(controller.error(), QStringLiteral("Server busy"));
    QCOMPARE(controller.view(), ListState::View::Records);
    QCOMPARE(controller.records()->recordCount(), 10);
    // The page number does not move on a failed page.
    QCOMPARE(controller.page(), 1);
    // "Show more" is offered again, and asks for page 2 again.
    QVERIFY(controller.more());
    controller.loadMore();
    // Three requests: the first load, the failed page 2, and this second try at page 2.
    QTRY_COMPARE(count(QStringLiteral("events")), 3);
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=upcoming&page=2"));
}

void EventsControllerTest::failureOnFirstPageShowsErrorUntilRetry() {
    const auto down = std::make_shared<bool>(true);
    script([down](const QString& action, const QUrlQuery& query, const QJsonObject& body) {
        if (*down)
            return Answer::closeWithoutAnswer();
        return pagedEvents(action, query, body);
    });
    EventsController controller;
    controller.start();
    QTRY_COMPARE(controller.view(), ListState::View::Error);
    QCOMPARE(controller.error(), QStringLiteral("No connection. Check your internet."));

    *down = false;
    controller.retry();
    // retry shows Loading at once, before the answer arrives.
    QCOMPARE(controller.view(), ListState::View::Loading);
    QTRY_COMPARE(controller.view(), ListState::View::Records);
    QCOMPARE(controller.error(), QString());
}

void EventsControllerTest::answerWithoutItemsIsAnEmptyPage() {
    script([](const QString&, const QUrlQuery&, const QJsonObject&) {
        // items is null and more is the text "true", not a boolean.
        return Answer::json(200, success({{QStringLiteral("items"), QJsonValue::Null},
                                          {QStringLiteral("more"), QStringLiteral("true")}}));
    });
    EventsController controller;
    controller.start();
    QTRY_VERIFY(!controller.loading());
    QCOMPARE(controller.view(), ListState::View::Empty);
    QCOMPARE(controller.emptyText(), QStringLiteral("No upcoming events right now."));
    // A text more is not taken as true, so no further pages are offered.
    QVERIFY(!controller.more());
}

void EventsControllerTest::answerAfterControllerIsGoneIsDropped() {
    script([](const QString& action, const QUrlQuery& query, const QJsonObject& body) {
        Answer answer = pagedEvents(action, query, body);
        // The 80 ms delay can keep an answer pending while the controller is destroyed.
        answer.delay = 80ms;
        return answer;
    });
    auto controller = std::make_unique<EventsController>();
    controller->setSearchDelay(60ms);
    controller->start();
    QTRY_COMPARE(count(QStringLiteral("events")), 1);
    controller->editSearch(QStringLiteral("kwaya"));
    // Destroyed with a search edit still waiting on its 60 ms delay, and possibly with the first
    // answer still on its way.
    controller.reset();
    // Neither the pending search nor the answer finds anything to touch (ASan would say).
    QTest::qWait(200);
    // 200 ms covers both delays; a count still at 1 shows that the pending search never went out.
    QCOMPARE(count(QStringLiteral("events")), 1);
}

ZAWADIO_TEST_CLASS(EventsControllerTest)

// The texts of these tests are the English ones.
ZAWADIO_TEST_MAIN(.language = "en")

#include "test_events_controller.moc"
