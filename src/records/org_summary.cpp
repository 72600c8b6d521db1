/*
 * Reads the list form of an organisation from one service object; Org::read calls it first to fill
 * its own base part and then replaces some of those members.
 */
#include "records/org_summary.h"

#include "records/records.h"

namespace zawadio::records {

OrgSummary OrgSummary::read(const QJsonObject& org) {
    OrgSummary summary;
    summary.id = text(org, QStringLiteral("id"));
    summary.type = text(org, QStringLiteral("type"));
    summary.name = text(org, QStringLiteral("name"));
    summary.logo = text(org, QStringLiteral("logo"));
    summary.cover = text(org, QStringLiteral("cover"));
    const QJsonValue category = org.value(QStringLiteral("category"));
    // Absent and null both count as no category, but category is still filled from the value so
    // the views can choose by hasCategory.
    summary.hasCategory = !category.isUndefined() && !category.isNull();
    summary.category = shownValue(category);
    summary.place = text(org, QStringLiteral("place"));
    // A missing member count reads as the text "0".
    summary.members = shownCount(org, QStringLiteral("members"), QStringLiteral("0"));
    return summary;
}

} // namespace zawadio::records
