#pragma once

#include "common/data/paged_query.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The events tab: the upcoming or past events, narrowed by a search text, a page at a time (the
// paging, the search and which answers count are the pager's). "Show more" is the list's footer,
// not a cell.
class EventDirectory : public zawadio::PagedQuery {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString when READ when WRITE setWhen NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit EventDirectory(QObject* parent = nullptr);

    QString when() const { return m_when; }
    // Picks "upcoming" or "past" and loads its first page.
    void setWhen(const QString& when);
    QString emptyText() const;

protected:
    Query request(int page) const override;

private:
    QString m_when = QStringLiteral("upcoming");
};

} // namespace zawadio
