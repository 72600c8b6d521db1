/*
 * Builds a Donation from one service object in a single pass, starting from the member defaults so
 * that each field keeps its default unless the object supplies a usable value, and reading the
 * nested org object only when it is there.
 */
#include "records/donation.h"

#include "records/records.h"

namespace zawadio::records {

Donation Donation::read(const QJsonObject& donation) {
    Donation record;
    record.amount = number(donation, QStringLiteral("amount"));
    record.date = text(donation, QStringLiteral("date"));
    // Status is replaced only when a non-empty text comes back, so an absent or empty status keeps
    // the "pending" default.
    if (auto status = nonEmptyText(donation, QStringLiteral("status")))
        record.status = *status;
    record.method = shown(donation, QStringLiteral("method"));
    const std::optional<QJsonObject> org = optionalObject(donation, QStringLiteral("org"));
    // Without an org object the three org fields stay "".
    record.hasOrg = org.has_value();
    if (org) {
        record.orgType = text(*org, QStringLiteral("type"));
        record.orgId = text(*org, QStringLiteral("id"));
        record.orgName = text(*org, QStringLiteral("name"));
    }
    return record;
}

} // namespace zawadio::records
