#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The cells of the directory: one per organisation received, in the service's order, and, while
// more pages follow, one last "Show more" cell. A further page is inserted before that cell, so
// the cells already on screen stay as they are; only a first page replaces everything.
class OrgListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the directory")
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)

public:
    enum Role { OrgRole = Qt::UserRole + 1, MoreCellRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int itemCount() const { return int(m_items.size()); }
    const QList<QJsonObject>& items() const { return m_items; }
    bool moreCell() const { return m_moreCell; }

    // A first page: its items replace every cell.
    void replace(const QList<QJsonObject>& items, bool more);
    // A further page: its items follow the ones shown.
    void append(const QList<QJsonObject>& items, bool more);

signals:
    void itemCountChanged();

private:
    void setMoreCell(bool more);

    QList<QJsonObject> m_items;
    bool m_moreCell = false;
};

} // namespace zawadio
