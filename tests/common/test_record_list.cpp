/*
 * Checks RecordList, the paged list model, and ListState::of. A table of page steps drives
 * showFirstPage and appendPage, then compares the cells, the ranges inserted and removed, and the
 * resets, while QAbstractItemModelTester checks the model's signals as they happen. Further tests
 * read records through their roles, feed raw service answers through showAnswer, and map having
 * records, a failure and a running load onto a view.
 */
#include "support/test_program.h"

#include "common/data/list_state.h"
#include "common/data/record_list.h"
#include "records/event_summary.h"
#include "records/org_summary.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

using namespace zawadio;

namespace {

// `count` records of page `page`, each with the id "<page>-<i>".
QList<QJsonObject> page(int page, int count) {
    QList<QJsonObject> records;
    for (int i = 0; i < count; ++i)
        records.append({{QStringLiteral("id"), QStringLiteral("%1-%2").arg(page).arg(i)}});
    return records;
}

// What the cells show, top to bottom: the ids, and "more" for the "more" cell.
QStringList cells(const RecordList& list) {
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row);
        // Rows flagged by MoreCellRole show as more; the rest are read as EventSummary and show
        // its id, which suits lists built with readerOf<EventSummary>.
        shown.append(list.data(index, RecordList::MoreCellRole).toBool()
                         ? QStringLiteral("more")
                         : list.data(index, RecordList::RecordRole)
                               .value<records::EventSummary>()
                               .id);
    }
    return shown;
}

// "first..last" for each signal of rows inserted or removed.
QStringList ranges(const QSignalSpy& spy) {
    QStringList all;
    for (const QList<QVariant>& signal : spy)
        all.append(QStringLiteral("%1..%2").arg(signal.at(1).toInt()).arg(signal.at(2).toInt()));
    return all;
}

} // namespace

// The paged record list of the list screens and what their body shows.
class RecordListTest : public QObject {
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void cellsReadTheirRecords();
    void answers_data();
    void answers();
    void viewState_data();
    void viewState();
};

void RecordListTest::pages_data() {
    QTest::addColumn<bool>("moreCell");
    // Each step: "first" or "next", the number of records, and "more" or "last".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<int>("resets");

    QTest::newRow("first page with more pages: its records, then the more cell")
        << true << QStringList{"first 2 more"} << QStringList{"1-0", "1-1", "more"} << QStringList{}
        << QStringList{} << 1;
    QTest::newRow("first page, the last one: no more cell")
        << true << QStringList{"first 2 last"} << QStringList{"1-0", "1-1"} << QStringList{}
        << QStringList{} << 1;
    // The new records take rows 2 and 3 ahead of the more cell, which moves down without being
    // removed: one insert 2..3 and no removal.
    QTest::newRow("further page goes in before the more cell")
        << true << QStringList{"first 2 more", "next 2 more"}
        << QStringList{"1-0", "1-1", "2-0", "2-1", "more"} << QStringList{"2..3"} << QStringList{}
        << 1;
    // The one record takes row 2 and pushes the more cell to row 3, which is then removed: insert
    // 2..2, remove 3..3.
    QTest::newRow("last page: appended, then the more cell goes")
        << true << QStringList{"first 2 more", "next 1 last"} << QStringList{"1-0", "1-1", "2-0"}
        << QStringList{"2..2"} << QStringList{"3..3"} << 1;
    QTest::newRow("empty last page only takes the more cell away")
        << true << QStringList{"first 2 more", "next 0 last"} << QStringList{"1-0", "1-1"}
        << QStringList{} << QStringList{"2..2"} << 1;
    // The last first page left no more cell, so the next record inserts at 1..1 and the cell comes
    // back as its own insert at 2..2.
    QTest::newRow("a page saying more again brings the cell back")
        << true << QStringList{"first 1 last", "next 1 more"} << QStringList{"1-0", "2-0", "more"}
        << QStringList{"1..1", "2..2"} << QStringList{} << 1;
    // With the LastRecord ending, more() follows each page but no cell row is ever added.
    QTest::newRow("list without a more cell: more is only said, never a cell")
        << false << QStringList{"first 2 more", "next 1 more", "next 1 last"}
        << QStringList{"1-0", "1-1", "2-0", "3-0"} << QStringList{"2..2", "3..3"} << QStringList{}
        << 1;
    // The second first page resets every row; the insert from the second step stays in the spy,
    // and only 3-0 is shown at the end.
    QTest::newRow("a new first page replaces every cell")
        << true << QStringList{"first 2 more", "next 2 more", "first 1 last"} << QStringList{"3-0"}
        << QStringList{"2..3"} << QStringList{} << 2;
    // Zero records with more leaves only the more cell in row 0, so recordCount is 0.
    QTest::newRow("an empty first page saying more: only the more cell")
        << true << QStringList{"first 2 more", "first 0 more"} << QStringList{"more"}
        << QStringList{} << QStringList{} << 2;
}

void RecordListTest::pages() {
    QFETCH(bool, moreCell);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, removed);
    QFETCH(int, resets);

    RecordList list(RecordList::readerOf<records::EventSummary>(),
                    moreCell ? RecordList::Ending::MoreCell : RecordList::Ending::LastRecord);
    // Checks every change against the item model rules while the steps run and reports any break
    // as a QtTest failure.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy insertedSpy(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedSpy(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resetSpy(&list, &QAbstractItemModel::modelReset);
    QSignalSpy changedSpy(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy countSpy(&list, &RecordList::recordCountChanged);

    for (int number = 1; number <= steps.size(); ++number) {
        const QStringList step = steps.at(number - 1).split(u' ');
        const QList<QJsonObject> records = page(number, step.at(1).toInt());
        const bool more = step.at(2) == QLatin1String("more");
        if (step.at(0) == QLatin1String("first")) {
            list.showFirstPage(records, more);
        } else {
            // The cells on screen keep their row and their record.
            QList<QPersistentModelIndex> before;
            QStringList recordsBefore;
            // Only the record rows are taken down, not the more cell, which an append may move or
            // remove.
            for (int row = 0; row < list.recordCount(); ++row) {
                before.append(QPersistentModelIndex(list.index(row)));
                recordsBefore.append(cells(list).at(row));
            }
            list.appendPage(records, more);
            // Persistent indexes still on the same rows, with the same ids, show that an append
            // inserts after the rows already on screen rather than resetting them.
            for (int row = 0; row < before.size(); ++row) {
                QCOMPARE(before.at(row).row(), row);
                QCOMPARE(cells(list).at(row), recordsBefore.at(row));
            }
        }
        QCOMPARE(list.more(), more);
        // The model tester reports through QtTest without leaving this function, so the failed
        // state is checked here to stop at the first broken step.
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(cells(list), shown);
    // recordCount leaves out the more cell: three cells, one of them more, give 2.
    QCOMPARE(list.recordCount(), int(shown.size()) - int(shown.count(QStringLiteral("more"))));
    QCOMPARE(ranges(insertedSpy), inserted);
    QCOMPARE(ranges(removedSpy), removed);
    QCOMPARE(resetSpy.size(), resets);
    // Pages only insert, remove or reset rows; no row's data changes in place.
    QCOMPARE(changedSpy.size(), 0);
    // recordCountChanged fired at least once in every row of the table.
    QVERIFY(!countSpy.isEmpty());
}

void RecordListTest::cellsReadTheirRecords() {
    RecordList list(RecordList::readerOf<records::OrgSummary>(), RecordList::Ending::MoreCell);
    // QML reads the cells by these role names.
    QCOMPARE(list.roleNames().value(RecordList::RecordRole), QByteArray("record"));
    QCOMPARE(list.roleNames().value(RecordList::MoreCellRole), QByteArray("moreCell"));

    const QJsonObject org{{QStringLiteral("id"), QStringLiteral("7")},
                          {QStringLiteral("name"), QStringLiteral("Tumaini Children's Home")}};
    list.showFirstPage({org}, true);
    // Each cell offers its record read by the list's reader, with the fallbacks applied.
    const QVariant first = list.data(list.index(0), RecordList::RecordRole);
    // The record role holds a typed OrgSummary equal to read(org), and members, which org lacks,
    // comes out as the string 0.
    QCOMPARE(first.metaType(), QMetaType::fromType<records::OrgSummary>());
    QCOMPARE(first.value<records::OrgSummary>(), records::OrgSummary::read(org));
    QCOMPARE(first.value<records::OrgSummary>().name, QStringLiteral("Tumaini Children's Home"));
    QCOMPARE(first.value<records::OrgSummary>().members, QStringLiteral("0"));
    QCOMPARE(list.data(list.index(0), RecordList::MoreCellRole).toBool(), false);
    // The service records stay as received.
    QCOMPARE(list.all(), QList<QJsonObject>{org});
    // The more cell's record is the one read from nothing: every member at its fallback.
    QCOMPARE(list.data(list.index(1), RecordList::RecordRole).value<records::OrgSummary>(),
             records::OrgSummary::read(QJsonObject()));
    // Row 2 lies past the end (one record plus the more cell) and DisplayRole is not served, so
    // both give an invalid QVariant.
    QVERIFY(!list.data(list.index(2), RecordList::RecordRole).isValid());
    QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
}

void RecordListTest::answers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("items in order, the more cell")
        << QByteArray(R"j({"items": [{"id": "b"}, {"id": "a"}], "more": true})j")
        << QStringList{"b", "a", "more"};
    QTest::newRow("members that are not records are skipped")
        << QByteArray(R"j({"items": [{"id": "b"}, 3, "x", null, {"id": "a"}]})j")
        << QStringList{"b", "a"};
    QTest::newRow("only an exact true says more")
        << QByteArray(R"j({"items": [{"id": "a"}], "more": "true"})j") << QStringList{"a"};
    // Null items reads as no records, so only the more cell shows.
    QTest::newRow("no items, more: only the more cell")
        << QByteArray(R"j({"items": null, "more": true})j") << QStringList{"more"};
}

void RecordListTest::answers() {
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, shown);
    const QJsonObject parsed = QJsonDocument::fromJson(answer).object();

    RecordList first(RecordList::readerOf<records::EventSummary>(), RecordList::Ending::MoreCell);
    // With Page::First the answer replaces the list as showFirstPage does, taking its items and
    // its more flag, as the expected cells show.
    first.showAnswer(parsed, RecordList::Page::First);
    QCOMPARE(cells(first), shown);

    // The same answer as a further page follows the records shown.
    RecordList next(RecordList::readerOf<records::EventSummary>(), RecordList::Ending::MoreCell);
    next.showFirstPage(page(1, 1), true);
    next.showAnswer(parsed, RecordList::Page::Next);
    // The first page's 1-0 stays, and the answer's cells follow it, with any more cell last.
    QCOMPARE(cells(next), QStringList{"1-0"} + shown);
}

void RecordListTest::viewState_data() {
    QTest::addColumn<bool>("hasRecords");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<ListState::View>("view");
    QTest::newRow("records stay through a running load")
        << true << false << true << ListState::View::Records;
    QTest::newRow("records stay through a failure")
        << true << true << false << ListState::View::Records;
    // Without records a failure outranks a running load; PagedQuery's retry clears the failure
    // first, which is why its view turns to Loading.
    QTest::newRow("no records, failed: the error, even while loading again")
        << false << true << true << ListState::View::Error;
    QTest::newRow("no records, loading") << false << false << true << ListState::View::Loading;
    QTest::newRow("no records, nothing running")
        << false << false << false << ListState::View::Empty;
}

void RecordListTest::viewState() {
    QFETCH(bool, hasRecords);
    QFETCH(bool, failed);
    QFETCH(bool, loading);
    QFETCH(ListState::View, view);
    // of takes having records, failed and loading in that order, and having records outranks both
    // of the others.
    QCOMPARE(ListState::of(hasRecords, failed, loading), view);
}

ZAWADIO_TEST_CLASS(RecordListTest)

#include "test_record_list.moc"
