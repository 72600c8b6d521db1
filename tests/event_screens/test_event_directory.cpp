/*
 * Tests EventDirectory against a scripted fake service. Each test scripts the answers and drives
 * the controller through start, showMore, editSearch or setWhen. It then waits with QTRY until the
 * recorded requests and the controller's view, records and texts match what it expects.
 */
#include "event_screens/event_answers.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "event_screens/event_directory.h"

#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// Pages of ten events per `when`, page 1 and 2; `more` on page 1 only.
Answer pagedEvents(const QString&, const QUrlQuery& query, const QJsonObject&) {
    // Example: when=upcoming and page=1 give ids upcoming-1-1 to upcoming-1-10 with more true,
    // while page 2 gives upcoming-2-1 onward with more false.
    const QString when = query.queryItemValue(QStringLiteral("when"));
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    QStringList ids;
    for (int i = 1; i <= 10; ++i)
        ids.append(QStringLiteral("%1-%2-%3").arg(when).arg(page).arg(i));
    return Answer::json(200, eventsPage(ids, page == 1));
}

QStringList ids(EventDirectory& controller) {
    QStringList list;
    for (const QJsonObject& event : controller.records()->all())
        list.append(event.value(QStringLiteral("id")).toString());
    return list;
}

} // namespace

class EventDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void firstRequestIsUpcomingPageOne();
    void segmentSwitchKeepsListUntilFirstPageArrives();
    void answerWithoutItemsIsAnEmptyPage();
};

void EventDirectoryTest::firstRequestIsUpcomingPageOne() {
    script(pagedEvents);
    EventDirectory controller;
    QCOMPARE(controller.view(), ListState::View::Loading);

    // Started twice on purpose: the single recorded target below shows that a second start sends
    // no second request.
    controller.start();
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);
    QCOMPARE(targets(QStringLiteral("events")),
             QStringList{"/api/app?action=events&when=upcoming&page=1"});
    QCOMPARE(controller.view(), ListState::View::Records);
    QVERIFY(controller.more());
    QVERIFY(!controller.loading());
    QCOMPARE(controller.page(), 1);

    // The next page keeps the segment ahead of the page number.
    controller.showMore();
    QTRY_COMPARE(controller.records()->recordCount(), 20);
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=upcoming&page=2"));
    // The 11th row is the first event of page 2, so page 2 was appended after page 1.
    QCOMPARE(ids(controller).at(10), QStringLiteral("upcoming-2-1"));
}

void EventDirectoryTest::segmentSwitchKeepsListUntilFirstPageArrives() {
    // Past events come slowly and there are none.
    script([](const QString& action, const QUrlQuery& query, const QJsonObject& body) {
        if (query.queryItemValue(QStringLiteral("when")) != QLatin1String("past"))
            return pagedEvents(action, query, body);
        Answer answer = Answer::json(200, eventsPage({}, false));
        // The delay keeps the past answer pending long enough to check the state in between.
        answer.delay = 150ms;
        return answer;
    });
    EventDirectory controller;
    // A 1 ms search delay lets the edited search go out almost at once.
    controller.setSearchDelay(1ms);
    controller.start();
    QTRY_COMPARE(controller.records()->recordCount(), 10);
    controller.editSearch(QStringLiteral("ngoma"));
    // The second events request is the search for ngoma on the upcoming segment.
    QTRY_COMPARE(count(QStringLiteral("events")), 2);
    QTRY_VERIFY(!controller.loading());

    controller.setWhen(QStringLiteral("past"));
    QCOMPARE(controller.when(), QStringLiteral("past"));
    QVERIFY(controller.loading());
    // While the past page is on its way, the old ten upcoming records stay shown.
    QCOMPARE(controller.view(), ListState::View::Records);
    QCOMPARE(controller.records()->recordCount(), 10);

    QTRY_COMPARE(controller.view(), ListState::View::Empty);
    // A search that found nothing says so, not that the segment has no events.
    QCOMPARE(controller.emptyText(), QStringLiteral("Nothing found."));
    // The search text travels with the new segment as q, after when and page.
    QCOMPARE(targets(QStringLiteral("events")).last(),
             QStringLiteral("/api/app?action=events&when=past&page=1&q=ngoma"));

    controller.setWhen(QStringLiteral("upcoming"));
    // Checked before the upcoming answer lands: the search is still set, so the empty text stays
    // the search one.
    QCOMPARE(controller.emptyText(), QStringLiteral("Nothing found."));
    QTRY_COMPARE(controller.records()->recordCount(), 10);
}

void EventDirectoryTest::answerWithoutItemsIsAnEmptyPage() {
    script([](const QString&, const QUrlQuery&, const QJsonObject&) {
        // Null items and the text "true" for more; the test expects an empty page with nothing
        // more to load.
        return Answer::json(200, success({{QStringLiteral("items"), QJsonValue::Null},
                                          {QStringLiteral("more"), QStringLiteral("true")}}));
    });
    EventDirectory controller;
    controller.start();
    QTRY_VERIFY(!controller.loading());
    QCOMPARE(controller.view(), ListState::View::Empty);
    // No search is set, so the empty text names the segment.
    QCOMPARE(controller.emptyText(), QStringLiteral("No upcoming events right now."));
    QVERIFY(!controller.more());
}

ZAWADIO_TEST_CLASS(EventDirectoryTest)

// The texts of these tests are the English ones.
ZAWADIO_TEST_MAIN(.language = "en")

#include "test_event_directory.moc"
