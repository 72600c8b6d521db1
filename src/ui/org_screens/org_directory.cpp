/*
 * Builds the directory's page requests from the chosen type, category and search text, and
 * collects the categories each answer offers. setType and chooseCategory update the fields that
 * request() reads, then hand over to the pager through choiceChanged. The type follows Pages'
 * start type.
 */
#include "org_screens/org_directory.h"

#include "navigation/pages.h"
#include "records/org_summary.h"
#include "records/records.h"

namespace zawadio {

OrgDirectory::OrgDirectory(QObject* parent)
    : PagedQuery(QStringLiteral("orgs"), RecordList::readerOf<zawadio::records::OrgSummary>(),
                 RecordList::Ending::MoreCell, parent),
      m_type(Pages::instance().startType()) {
    connect(&Pages::instance(), &Pages::startTypeChanged, this, &OrgDirectory::typeFromHome);
}

void OrgDirectory::setType(const QString& type) {
    m_type = type;
    // A category belongs to one type, so switching type drops it; otherwise the new type's request
    // would still carry the old category.
    m_category.clear();
    choiceChanged();
}

void OrgDirectory::typeFromHome() {
    const QString shared = Pages::instance().startType();
    // Only a different type resets the directory; the shared type echoing the current one would
    // otherwise clear the chosen category.
    if (shared != m_type)
        setType(shared);
}

void OrgDirectory::chooseCategory(const QString& category) {
    m_category = category;
    choiceChanged();
}

Query OrgDirectory::request(int page) const {
    Query query{{QStringLiteral("type"), m_type}};
    query.append(pageAndSearch(page));
    if (!m_category.isEmpty())
        query.append({QStringLiteral("category"), m_category});
    return query;
}

void OrgDirectory::answered(const QJsonObject& answer) {
    // Cleared first, so an answer without categories leaves none and hides the category row.
    m_categories.clear();
    for (const QJsonValue& category : records::list(answer, QStringLiteral("categories")))
        m_categories.append(records::shownValue(category));
}

} // namespace zawadio
