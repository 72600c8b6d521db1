#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The event records of a list, in the order received. A further page is appended as new rows,
// so the rows already on screen (and the scroll position) stay as they are; only a first page
// replaces the whole list. Each row offers its record as the role `event`.
class EventListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the events list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { EventRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_events.size()); }
    const QList<QJsonObject>& events() const { return m_events; }

    void replace(QList<QJsonObject> events);
    void append(const QList<QJsonObject>& events);

signals:
    void countChanged();

private:
    QList<QJsonObject> m_events;
};

} // namespace zawadio
