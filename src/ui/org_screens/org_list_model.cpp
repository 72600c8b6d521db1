/*
 * Presents the directory's organisations as list rows, plus an optional trailing "Show more" row
 * at index itemCount. replace resets the whole model, while append inserts only the new rows and
 * then adds or removes the trailing cell, so rows already shown keep their delegates.
 */
#include "org_list_model.h"

namespace zawadio {

int OrgListModel::rowCount(const QModelIndex& parent) const {
    // Example: 10 organisations with more pages to come give 11 rows, where row 10 is the cell.
    return parent.isValid() ? 0 : int(m_items.size()) + (m_moreCell ? 1 : 0);
}

QVariant OrgListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Rows below itemCount are organisations; the only other row that passes the check above is
    // the Show more cell.
    const bool isMoreCell = index.row() == m_items.size();
    switch (role) {
    case OrgRole:
        // The cell reports an empty object rather than an organisation, so a delegate reading org
        // gets no organisation's data.
        return isMoreCell ? QVariant(QJsonObject()) : QVariant(m_items[index.row()]);
    case MoreCellRole:
        return isMoreCell;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrgListModel::roleNames() const {
    return {{OrgRole, "org"}, {MoreCellRole, "moreCell"}};
}

void OrgListModel::replace(const QList<QJsonObject>& items, bool more) {
    beginResetModel();
    m_items = items;
    m_moreCell = more;
    endResetModel();
    emit itemCountChanged();
}

void OrgListModel::append(const QList<QJsonObject>& items, bool more) {
    if (!items.isEmpty()) {
        const int first = int(m_items.size());
        // New rows go in at the old end, before the cell: with 10 items and 5 new, rows 10 to 14
        // are inserted and the cell moves to row 15.
        beginInsertRows({}, first, first + int(items.size()) - 1);
        m_items.append(items);
        endInsertRows();
        emit itemCountChanged();
    }
    // Done after the items are added, so the cell's row is the new end of the list.
    setMoreCell(more);
}

void OrgListModel::setMoreCell(bool more) {
    if (more == m_moreCell)
        return;
    const int row = int(m_items.size());
    if (more) {
        beginInsertRows({}, row, row);
        m_moreCell = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        m_moreCell = false;
        endRemoveRows();
    }
}

} // namespace zawadio
