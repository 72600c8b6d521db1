/*
 * Keeps a list screen's records in two parallel lists: the service objects as received and the
 * typed values `m_reader` makes from them, with an optional extra "more" row past the last record.
 * `showAnswer` picks the page kind and hands the objects to `showFirstPage`, which resets the
 * whole model, or to `appendPage`, which inserts rows after the records and then calls `setMore`.
 * `rowCount` and `data` work out the "more" row from `m_more` and `m_ending` alone; no cell is
 * stored for it.
 */
#include "common/data/record_list.h"

#include "records/records.h"

namespace zawadio {

// The "more" cell's record is read once, here, from an empty object, so the reader must accept
// one. `m_reader` is declared before `m_emptyRecord`, so it is already set when this runs.
RecordList::RecordList(Reader reader, Ending ending, QObject* parent)
    : QAbstractListModel(parent), m_reader(std::move(reader)), m_ending(ending),
      m_emptyRecord(m_reader(QJsonObject())) {}

int RecordList::rowCount(const QModelIndex& parent) const {
    // For example, 3 records with more pages give 4 rows with a "more" cell and 3 rows with
    // `Ending::LastRecord`.
    return parent.isValid() ? 0 : recordCount() + (hasMoreCell() ? 1 : 0);
}

QVariant RecordList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // `checkIndex` refuses rows past `rowCount`, so a row equal to `recordCount` can only be the
    // "more" cell.
    const bool isMoreCell = index.row() == recordCount();
    switch (role) {
    case RecordRole:
        return isMoreCell ? m_emptyRecord : m_typed.at(index.row());
    case MoreCellRole:
        return isMoreCell;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordList::roleNames() const {
    return {{RecordRole, "record"}, {MoreCellRole, "moreCell"}};
}

void RecordList::showAnswer(const QJsonObject& answer, Page page) {
    QList<QJsonObject> received = records::objects(answer, QStringLiteral("items"));
    const bool more = records::flag(answer, QStringLiteral("more"));
    if (page == Page::First)
        showFirstPage(std::move(received), more);
    else
        appendPage(received, more);
}

void RecordList::showFirstPage(QList<QJsonObject> records, bool more) {
    // Compared before the reset because `m_more` is overwritten inside it.
    const bool moreChange = more != m_more;
    // A reset, not row signals, because every cell changes and the "more" row may appear or vanish
    // in the same step.
    beginResetModel();
    m_typed = readAll(records);
    m_records = std::move(records);
    m_more = more;
    endResetModel();
    emit recordCountChanged();
    if (moreChange)
        emit moreChanged();
}

void RecordList::appendPage(const QList<QJsonObject>& records, bool more) {
    // An empty page inserts nothing, since `beginInsertRows` with last below first is invalid, but
    // its `more` still counts.
    if (!records.isEmpty()) {
        const int first = recordCount();
        // For example, with 20 shown and 10 arriving, rows 20 to 29 are inserted; a "more" cell at
        // row 20 moves to row 30.
        beginInsertRows({}, first, first + int(records.size()) - 1);
        m_records.append(records);
        m_typed.append(readAll(records));
        endInsertRows();
        emit recordCountChanged();
    }
    // Runs after the insertion, so the "more" row is counted from the new record count.
    setMore(more);
}

QList<QVariant> RecordList::readAll(const QList<QJsonObject>& records) const {
    QList<QVariant> typed;
    typed.reserve(records.size());
    for (const QJsonObject& record : records)
        typed.append(m_reader(record));
    return typed;
}

void RecordList::setMore(bool more) {
    if (more == m_more)
        return;
    const int moreCellRow = recordCount();
    // A list without a "more" cell has no row to add or remove; only the flag changes.
    if (m_ending == Ending::LastRecord) {
        m_more = more;
    } else if (more) {
        // `m_more` changes between begin and end, so `rowCount` already gives the new count when
        // the views are told.
        beginInsertRows({}, moreCellRow, moreCellRow);
        m_more = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, moreCellRow, moreCellRow);
        m_more = false;
        endRemoveRows();
    }
    emit moreChanged();
}

} // namespace zawadio
