// The pager's rules, once, through a small list type of its own: which answers are applied when
// loads overlap (the newest load, the session that asked), "Show more", a failure and "Try
// again", refresh, and the search field's delay. The fake service can keep an answer back while
// the user goes on acting.

#include "app_state/app_state.h"
#include "common/data/paged_query.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;
using namespace std::chrono_literals;

namespace {

// The action the Shelf asks for; targets() and count() look the shelf's requests up by it.
const QString shelfAction = QStringLiteral("shelf");

// Time for a search delay of 1 ms to pass and the load it starts to go out.
constexpr std::chrono::milliseconds settle{20};

// A list type like the directory and the events tab: one choice (`kind`) before the page.
class Shelf : public PagedQuery {
public:
    // Each record is kept as a QVariant of its raw JSON object, and the LastRecord ending means no
    // more cell is added; pagesShown reads the records back through records()->all().
    Shelf()
        : PagedQuery(shelfAction, [](const QJsonObject& record) { return QVariant(record); },
                     RecordList::Ending::LastRecord, nullptr) {}

    void setKind(const QString& kind) {
        m_kind = kind;
        // choiceChanged() starts a new first page, which is why the kind:past row sends
        // kind=past&page=1 after the held page 2.
        choiceChanged();
    }

protected:
    Query request(int page) const override {
        // The kind comes first, so every query sent starts with kind=…; pageAndSearch then adds
        // the page and, when there is search text, q, e.g. kind=all&page=1&q=fun.
        Query query{{QStringLiteral("kind"), m_kind}};
        query.append(pageAndSearch(page));
        return query;
    }

private:
    // Rows that never change the kind therefore expect ids that begin with all-.
    QString m_kind = QStringLiteral("all");
};

// Two records per page named after the search text (else the kind) and the page; three pages.
// `failures` answers that many requests with a refusal first.
Answer shelfPage(const QUrlQuery& query, int& failures) {
    // A scripted failure is used up by whichever request comes next, whatever its page, and
    // answers 500 with the message Busy, which the rows expect as shelf.error().
    if (failures > 0) {
        --failures;
        return Answer::json(500, {{"success", false}, {"message", "Busy"}});
    }
    // Form encoding: a space is a "+".
    const QString q =
        query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).replace(u'+', u' ');
    const int page = query.queryItemValue(QStringLiteral("page")).toInt();
    // Search text wins over the kind: page 1 of the search fun gives the ids fun-1-1 and fun-1-2.
    const QString name = q.isEmpty() ? query.queryItemValue(QStringLiteral("kind")) : q;
    QJsonArray items;
    for (int i = 1; i <= 2; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("%1-%2-%3").arg(name).arg(page).arg(i)}});
    // more is true for pages 1 and 2 only, so a list that ends in a -3 page expects more() to be
    // false.
    return Answer::json(200, success({{"items", items}, {"more", page < 3}}));
}

// The pages on screen in order ("all-1, all-2").
QString pagesShown(const Shelf& shelf) {
    QStringList pages;
    for (const QJsonObject& record : shelf.records()->all()) {
        // Keeps the first two dash-separated parts, so the id Fun Day-1-2 becomes Fun Day-1.
        const QString page = record.value("id").toString().section(u'-', 0, 1);
        // Records of one page sit together, so keeping only the first sighting gives one entry per
        // page, in order.
        if (!pages.contains(page))
            pages.append(page);
    }
    return pages.join(QStringLiteral(", "));
}

// The queries sent, without the action.
QStringList queriesSent() {
    QStringList sent;
    // Drops everything up to the first &, so each entry reads like kind=all&page=2 and can be
    // compared with a row's sent list.
    for (const QString& target : targets(shelfAction))
        sent.append(target.section(u'&', 1));
    return sent;
}

} // namespace

// Drives PagedQuery through Shelf against the scripted fake service: a table of user steps
// replayed in order, then the search delay, the loading and refresh indicators, and destroying the
// list while work is still pending.
class PagedQueryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Every row starts with no script and signed out, so a signIn step is a real change of
        // session.
        clearScript();
        app().signedOut();
    }

    // An answer a failed row kept back would reach the next row's list.
    void cleanup() {
        if (service().heldCount() > 0)
            service().releaseHeld();
        // The release lets any answer still kept back be handled now, before the next row installs
        // its script.
        QTest::qWait(int(settle.count()));
    }

    void answersFollowWhatTheUserDidLast_data() {
        // Each row gives the steps, then the expected pages shown, the view, the error text, every
        // query sent in order and the number of first pages applied.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<ListState::View>("view");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("sent");
        // First pages applied: each replaces the list; "Show more" appends without one.
        QTest::addColumn<int>("firstPages");

        const auto records = ListState::View::Records;
        QTest::newRow("the first page")
            << QStringList{"start"} << "all-1" << records << "" << QStringList{"kind=all&page=1"}
            << 1;
        QTest::newRow("show more appends the next page")
            << QStringList{"start", "more", "more"} << "all-1, all-2, all-3" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=3"} << 1;
        QTest::newRow("refresh replaces the pages with the first")
            << QStringList{"start", "more", "refresh"} << "all-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=1"} << 2;
        // The held all-1 is released only after fun's page 1 has been applied; one reset and fun-1
        // shown mean the older answer was dropped.
        QTest::newRow("newest load wins: a search overtakes the first page")
            << QStringList{"hold", "start", "search:fun", "release"} << "fun-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1&q=fun"} << 1;
        // Show more's page 2 is held while kind past loads its page 1; past-1 alone is shown, so
        // the released all-2 is not appended.
        QTest::newRow("newest load wins: a choice overtakes show more")
            << QStringList{"start", "hold", "more", "kind:past", "release"} << "past-1" << records
            << "" << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=past&page=1"} << 2;
        QTest::newRow("newest load wins: a search overtakes a refresh")
            << QStringList{"start", "hold", "refresh", "search:Fun Day", "release"} << "Fun Day-1"
            << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1", "kind=all&page=1&q=Fun+Day"}
            << 2;
        // Searching slow and then fast sends two queries with q; whichever answer arrives last,
        // fast-1 is what stays on screen.
        QTest::newRow("newest load wins: the older of two searches arrives last")
            << QStringList{"start", "hold", "search:slow", "search:fast", "release"} << "fast-1"
            << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1&q=slow", "kind=all&page=1&q=fast"}
            << 2;
        QTest::newRow("a late answer that is still the newest is applied")
            << QStringList{"start", "hold", "more", "release"} << "all-1, all-2" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2"} << 1;
        // A sign-in while the first page is held makes page 1 go out again, and only one first
        // page counts as applied.
        QTest::newRow("session change: the first page is asked again after a sign-in")
            << QStringList{"hold", "start", "signIn", "release"} << "all-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1"} << 1;
        // Show more's page 2 is sent again after the sign-out, and all-2 appears once in the
        // result.
        QTest::newRow("session change: show more is asked again after a sign-out")
            << QStringList{"signIn", "start", "hold", "more", "signOut", "release"}
            << "all-1, all-2" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=2"} << 1;
        // The held page 2 was overtaken by the search, so the sign-in does not send it again:
        // three queries, not four.
        QTest::newRow("session change: an overtaken answer is not asked again")
            << QStringList{"start", "hold", "more", "signIn", "search:kwaya", "release"}
            << "kwaya-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=1&q=kwaya"} << 2;
        // With nothing on screen the failure takes over the view, and no first page was applied,
        // so the resets count 0.
        QTest::newRow("a failed first page shows the failure")
            << QStringList{"fail", "start"} << "" << ListState::View::Error << "Busy"
            << QStringList{"kind=all&page=1"} << 0;
        QTest::newRow("error then retry")
            << QStringList{"fail", "start", "retry"} << "all-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1"} << 1;
        // The first page stays in the Records view while the error text Busy is still kept, as in
        // the viewState row where records stay through a failure.
        QTest::newRow("a failed show more keeps the records")
            << QStringList{"start", "fail", "more"} << "all-1" << records << "Busy"
            << QStringList{"kind=all&page=1", "kind=all&page=2"} << 1;
        // Page 2 is asked again rather than page 3, and the error text is empty once it succeeds.
        QTest::newRow("show more after a failed one asks the same page again")
            << QStringList{"start", "fail", "more", "more"} << "all-1, all-2" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=2"} << 1;
        // The page counts from 1 again only once a first page has arrived.
        QTest::newRow("show more after a failed refresh follows the records shown")
            << QStringList{"start", "more", "fail", "refresh", "more"} << "all-1, all-2, all-3"
            << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=2", "kind=all&page=1",
                           "kind=all&page=3"}
            << 1;
        // No event runs between the edits, so only the last text goes out, trimmed to maji safi
        // and form-encoded as maji+safi.
        QTest::newRow("search delay: a burst of edits sends one trimmed search")
            << QStringList{"start", "edit: m", "edit: ma", "edit:  maji safi  ", "wait"}
            << "maji safi-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1&q=maji+safi"} << 2;
        // Text that trims to nothing still starts a new first page, only without q:
        // kind=all&page=1 twice and two resets.
        QTest::newRow("search delay: spaces only send no q")
            << QStringList{"start", "edit: ", "edit:   ", "wait"} << "all-1" << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1"} << 2;
        // maji and maji with a trailing space trim to the same text, yet each wait sends a search:
        // three queries and three resets.
        QTest::newRow("search delay: the same text again searches again")
            << QStringList{"start", "edit:maji", "wait", "edit:maji ", "wait"} << "maji-1"
            << records << ""
            << QStringList{"kind=all&page=1", "kind=all&page=1&q=maji", "kind=all&page=1&q=maji"}
            << 3;
        // Clearing the field after a search loads again without q and shows all-1.
        QTest::newRow("search delay: a cleared field searches without text")
            << QStringList{"start", "edit:elimu", "wait", "edit:", "wait"} << "all-1" << records
            << "" << QStringList{"kind=all&page=1", "kind=all&page=1&q=elimu", "kind=all&page=1"}
            << 3;
    }

    void answersFollowWhatTheUserDidLast() {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(ListState::View, view);
        QFETCH(QString, error);
        QFETCH(QStringList, sent);
        QFETCH(int, firstPages);

        // failures is taken by reference, so a fail step raises it between requests and the next
        // scripted answer uses it up.
        int failures = 0;
        script([&failures](const QString&, const QUrlQuery& query, const QJsonObject&) {
            return shelfPage(query, failures);
        });
        Shelf shelf;
        shelf.setSearchDelay(1ms);
        // Counts model resets of the records list, compared with firstPages at the end.
        QSignalSpy resets(shelf.records(), &QAbstractItemModel::modelReset);
        // Before start the shelf has no load, so the check that closes each step passes at once
        // for the steps before it.
        bool started = false;
        for (const QString& step : steps) {
            const QString verb = step.section(u':', 0, 0);
            const QString argument = step.section(u':', 1);
            if (verb == QLatin1String("edit")) {
                // Edits in a burst: no event runs between them.
                shelf.editSearch(argument);
                continue;
            }
            if (verb == QLatin1String("start")) {
                started = true;
                shelf.start();
            } else if (verb == QLatin1String("more"))
                shelf.showMore();
            else if (verb == QLatin1String("refresh"))
                shelf.refresh();
            else if (verb == QLatin1String("retry"))
                shelf.retry();
            else if (verb == QLatin1String("search"))
                shelf.editSearch(argument);
            else if (verb == QLatin1String("kind"))
                shelf.setKind(argument);
            else if (verb == QLatin1String("fail"))
                ++failures;
            else if (verb == QLatin1String("hold"))
                service().holdNext(shelfAction);
            else if (verb == QLatin1String("release"))
                service().releaseHeld();
            else if (verb == QLatin1String("signIn"))
                app().setMe(signedInAnswer(QStringLiteral("Asha")));
            else if (verb == QLatin1String("signOut"))
                app().signedOut();
            else if (verb != QLatin1String("wait"))
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            // A step ends once its answer has been handled, or is kept back by the service.
            QTest::qWait(int(settle.count()));
            QTRY_VERIFY(!started || !shelf.loading() || service().heldCount() > 0);
        }
        // By the end nothing may still load or be held, so every answer has been handled before
        // the results are read.
        QTRY_VERIFY(!shelf.loading());
        QCOMPARE(service().heldCount(), 0);
        QCOMPARE(pagesShown(shelf), shown);
        QCOMPARE(shelf.view(), view);
        QCOMPARE(shelf.error(), error);
        QCOMPARE(queriesSent(), sent);
        QCOMPARE(resets.size(), firstPages);
        // The page number equals the number of pages shown: all-1, all-2, all-3 has two commas, so
        // page 3; with nothing shown it stays 1.
        QCOMPARE(shelf.page(), shown.isEmpty() ? 1 : int(shown.count(u',')) + 1);
        // more is true unless the last page shown is the third or nothing is shown, which matches
        // shelfPage saying more only below page 3.
        QCOMPARE(shelf.more(), !shown.endsWith(QLatin1String("-3")) && !shown.isEmpty());
    }

    void searchWaitsUntilTheFieldIsStill() {
        int failures = 0;
        script([&failures](const QString&, const QUrlQuery& query, const QJsonObject&) {
            return shelfPage(query, failures);
        });
        // The default delay is 450 ms; this shelf uses 60 ms to keep the test short.
        QCOMPARE(PagedQuery::searchDelay, 450ms);
        Shelf shelf;
        shelf.setSearchDelay(60ms);
        shelf.start();
        QTRY_COMPARE(count(shelfAction), 1);
        // Four edits 10 ms apart: each one starts the delay again, so no search can have gone out
        // during the burst.
        for (const char* text : {"m", "mb", "mbi", "mbio"}) {
            shelf.editSearch(QString::fromLatin1(text));
            QTest::qWait(10);
        }
        // Nothing goes out before the delay has passed since the last edit.
        QTest::qWait(30);
        // About 30 ms after the last edit, well inside 60 ms, only the first load has gone out,
        // and searchText is still empty until the delay fires.
        QCOMPARE(count(shelfAction), 1);
        QCOMPARE(shelf.searchText(), QString());
        // Once the delay passes, exactly one search request follows, carrying the last text.
        QTRY_COMPARE(count(shelfAction), 2);
        QCOMPARE(shelf.searchText(), QStringLiteral("mbio"));
        QTRY_VERIFY(!shelf.loading());
        QCOMPARE(count(shelfAction), 2);
    }

    void retryShowsLoadingAndRefreshShowsItsIndicator() {
        // failures starts at 1, so start's first page fails and the retry succeeds.
        int failures = 1;
        script([&failures](const QString&, const QUrlQuery& query, const QJsonObject&) {
            return shelfPage(query, failures);
        });
        Shelf shelf;
        // A shelf that has not been started already reports the Loading view.
        QCOMPARE(shelf.view(), ListState::View::Loading);
        shelf.start();
        QTRY_COMPARE(shelf.view(), ListState::View::Error);
        QVERIFY(shelf.hasError());

        // "Try again" clears the failure at once: the loading view shows while it runs.
        shelf.retry();
        QCOMPARE(shelf.view(), ListState::View::Loading);
        QVERIFY(!shelf.hasError());
        QTRY_COMPARE(shelf.view(), ListState::View::Records);

        // A refresh keeps the records on screen and holds the indicator until it is answered.
        QSignalSpy refreshing(&shelf, &PagedQuery::refreshingChanged);
        // The refresh's answer is held so the state while it runs can be checked.
        service().holdNext(shelfAction);
        shelf.refresh();
        QVERIFY(shelf.refreshing());
        QVERIFY(shelf.loading());
        QCOMPARE(shelf.view(), ListState::View::Records);
        // Waits until the request has reached the service and is held, then checks that the
        // indicator is still on.
        QTRY_COMPARE(service().heldCount(), 1);
        QVERIFY(shelf.refreshing());
        service().releaseHeld();
        QTRY_VERIFY(!shelf.refreshing());
        QCOMPARE(refreshing.size(), 2);
        QCOMPARE(shelf.view(), ListState::View::Records);
    }

    void nothingArrivesOnceTheListIsGone() {
        int failures = 0;
        script([&failures](const QString&, const QUrlQuery& query, const QJsonObject&) {
            Answer answer = shelfPage(query, failures);
            // Each answer comes 80 ms late, so the first page's answer is still due when the shelf
            // is destroyed.
            answer.delay = 80ms;
            return answer;
        });
        auto shelf = std::make_unique<Shelf>();
        shelf->setSearchDelay(60ms);
        shelf->start();
        QTRY_COMPARE(count(shelfAction), 1);
        shelf->editSearch(QStringLiteral("kwaya"));
        // The shelf is destroyed with a 60 ms search delay pending and the first answer not yet
        // delivered.
        shelf.reset();
        // Neither the pending search nor the answer finds anything to touch (ASan would say).
        QTest::qWait(200);
        // The pending search never goes out after destruction: only the first request was counted.
        QCOMPARE(count(shelfAction), 1);
    }
};

ZAWADIO_TEST_CLASS(PagedQueryTest)

ZAWADIO_TEST_MAIN(.language = "en")

#include "test_paged_query.moc"
