/*
 * Holds event records as a flat list model: replace resets the whole model, append inserts only
 * the new rows at the end.
 */
#include "event_list_model.h"

namespace zawadio {

int EventListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: child indexes have no rows.
    return parent.isValid() ? 0 : count();
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || role != EventRole)
        return {};
    return m_events[index.row()];
}

QHash<int, QByteArray> EventListModel::roleNames() const {
    return {{EventRole, "event"}};
}

void EventListModel::replace(QList<QJsonObject> events) {
    beginResetModel();
    m_events = std::move(events);
    endResetModel();
    emit countChanged();
}

void EventListModel::append(const QList<QJsonObject>& events) {
    if (events.isEmpty())
        return;
    // Adding 3 records after 10 rows announces rows 10 to 12; the return above avoids an empty
    // range.
    beginInsertRows({}, count(), count() + int(events.size()) - 1);
    m_events.append(events);
    endInsertRows();
    emit countChanged();
}

} // namespace zawadio
