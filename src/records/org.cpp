/*
 * Reads the whole organisation of its page: the OrgSummary part first through OrgSummary::read,
 * then figures, about text, meeting, contacts, events and payment accounts from the same object.
 * Lists are built by walking the entries that objects() returns, in their given order, each turned
 * into one record; events reuse EventSummary::read.
 */
#include "records/org.h"

#include "records/records.h"

namespace zawadio::records {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

Org Org::read(const QJsonObject& org) {
    Org record;
    // Overwrites only the base members; later lines may replace some of them.
    static_cast<OrgSummary&>(record) = OrgSummary::read(org);
    // The page shows a place given as a number (the tiles leave it out).
    record.place = shown(org, key("place"));
    record.membership = text(org, key("membership"), key("none"));
    record.raised = number(org, key("raised"));
    record.donations = shownCount(org, key("donations"), key("0"));
    // The full description decides whenever it is present and not null, even if it is empty or not
    // a text; only when it is absent or null does the short description count.
    const QJsonValue full = org.value(key("full_description"));
    const std::optional<QString> about = !full.isUndefined() && !full.isNull()
                                             ? optionalText(org, key("full_description"))
                                             : optionalText(org, key("description"));
    // If the chosen member gives no text, about is ""; e.g. full_description "" with description
    // "x" gives "", hiding the section.
    record.about = about.value_or(QString()).trimmed();

    // An empty meeting object {} leaves hasMeeting false and all three meeting texts unset.
    if (const std::optional<QJsonObject> meeting = optionalObject(org, key("meeting"));
        meeting && !meeting->isEmpty()) {
        record.hasMeeting = true;
        record.meetingDay = optionalText(*meeting, key("day"));
        record.meetingTime = optionalText(*meeting, key("time"));
        record.meetingPlace = optionalText(*meeting, key("place"));
    }

    record.location = optionalText(org, key("location"));
    record.phone = optionalText(org, key("phone"));
    record.email = optionalText(org, key("email"));
    record.website = optionalText(org, key("website"));
    record.founded = optionalText(org, key("founded"));
    // Each social account keeps its url as the raw text, while platform and username go through
    // shown().
    for (const QJsonObject& account : objects(org, key("social")))
        record.social.append({shown(account, key("platform")), shown(account, key("username")),
                              text(account, key("url"))});

    // Each event object becomes a summary exactly as the event lists read it.
    for (const QJsonObject& event : objects(org, key("events")))
        record.events.append(EventSummary::read(event));

    record.donateUrl = text(org, key("donate_url"));
    for (const QJsonObject& account : objects(org, key("mobile_accounts")))
        record.mobileAccounts.append({shown(account, key("provider")), shown(account, key("type")),
                                      text(account, key("number")),
                                      text(account, key("account_name"))});
    // Bank account members are all read as text, with no shown() form.
    for (const QJsonObject& account : objects(org, key("bank_accounts")))
        record.bankAccounts.append({text(account, key("bank_name")),
                                    text(account, key("account_number")),
                                    text(account, key("account_name"))});
    return record;
}

} // namespace zawadio::records
