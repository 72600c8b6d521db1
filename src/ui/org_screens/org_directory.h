#pragma once

#include "common/data/paged_query.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The directory of organisations, one type at a time, narrowed by category and free text and
// received page by page (the paging, the search and which answers count are the pager's). The
// screen draws it and forwards the user's choices.
//
// It starts with the type of `Pages.startType` and follows that value while it lives. Its records
// end in the "Show more" cell while more pages follow.
class OrgDirectory : public zawadio::PagedQuery {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed)
    // The category row shows only with at least two categories.
    Q_PROPERTY(bool showCategories READ showCategories NOTIFY changed)

public:
    explicit OrgDirectory(QObject* parent = nullptr);

    QString type() const { return m_type; }
    QString category() const { return m_category; }
    QStringList categories() const { return m_categories; }
    bool showCategories() const { return m_categories.size() >= 2; }

    // Another type: its first page, without a category.
    Q_INVOKABLE void setType(const QString& type);
    Q_INVOKABLE void chooseCategory(const QString& category);

protected:
    Query request(int page) const override;
    void answered(const QJsonObject& answer) override;

private:
    void typeFromHome();

    QString m_type;
    QString m_category;
    QStringList m_categories;
};

} // namespace zawadio
