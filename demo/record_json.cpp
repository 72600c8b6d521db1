/*
 * Turns catalogue, account and option data into the JSON objects of the answers. A RecordWriter
 * carries the service state, the request's language and the signed-in user, if any. The full forms
 * build on the short ones: orgFull starts from orgSummary, eventFull from eventSummary, and
 * signedInState combines counts and user. Empty strings are left out rather than written, and
 * picture, share and donate links are made absolute through state.url.
 */
#include "record_json.h"

#include <QJsonArray>

namespace {

// Absent text is dropped instead of being written as "", so clients see a missing member rather
// than an empty one.
void putText(QJsonObject& o, const char* name, const QString& value) {
    if (!value.isEmpty())
        o.insert(QLatin1String(name), value);
}

// Local date and time with seconds and no zone, e.g. "2024-03-05 14:07:00".
QString dateTimeText(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// An unknown category key yields an empty name, which putText then leaves out of the record.
QString RecordWriter::categoryName(const QString& key) const {
    const Category* c = state.catalogue.category(key);
    return c ? c->name.in(lang) : QString();
}

// Logo and cover links are only added when the org has them. The paths take the form
// "img/logo/charity-101.png", built from type and id.
QJsonObject RecordWriter::orgSummary(const Org& org) const {
    QJsonObject o{{QStringLiteral("id"), org.id},
                  {QStringLiteral("type"), org.type},
                  {QStringLiteral("name"), org.name},
                  {QStringLiteral("members"), org.members}};
    if (org.hasLogo)
        o.insert(QStringLiteral("logo"),
                 state.url(QStringLiteral("img/logo/%1-%2.png").arg(org.type, org.id)));
    if (org.hasCover)
        o.insert(QStringLiteral("cover"),
                 state.url(QStringLiteral("img/cover/%1-%2.png").arg(org.type, org.id)));
    putText(o, "category", categoryName(org.categoryKey));
    putText(o, "place", org.place);
    return o;
}

// A signed-out viewer is "none" for every org.
QString RecordWriter::membership(const Org& org) const {
    if (!viewer)
        return QStringLiteral("none");
    // Memberships are keyed by org.key(); an org missing from the map also counts as "none".
    return viewer->memberships.value(org.key(), QStringLiteral("none"));
}

// Adds the long fields to the summary. The event list comes from the same eventsOf call for the
// clock's today that managedOrg counts, and both account lists are always written, possibly empty.
QJsonObject RecordWriter::orgFull(const Org& org) const {
    QJsonObject o = orgSummary(org);
    o.insert(QStringLiteral("raised"), double(org.raised));
    o.insert(QStringLiteral("donations"), org.donations);
    putText(o, "description", org.description);
    putText(o, "full_description", org.fullDescription);
    // The meeting object is written whenever a meeting exists, even if all three of its texts are
    // empty and it comes out as {}.
    if (org.meeting) {
        QJsonObject m;
        putText(m, "day", org.meeting->day);
        putText(m, "time", org.meeting->time);
        putText(m, "place", org.meeting->place);
        o.insert(QStringLiteral("meeting"), m);
    }
    putText(o, "location", org.location);
    putText(o, "phone", org.phone);
    putText(o, "email", org.email);
    putText(o, "website", org.website);
    if (!org.social.isEmpty()) {
        QJsonArray social;
        for (const SocialAccount& s : org.social) {
            QJsonObject a{{QStringLiteral("platform"), s.platform}, {QStringLiteral("url"), s.url}};
            putText(a, "username", s.username);
            social.append(a);
        }
        o.insert(QStringLiteral("social"), social);
    }
    putText(o, "founded", org.founded);
    o.insert(QStringLiteral("membership"), membership(org));
    QJsonArray events;
    for (const Event* e : state.catalogue.eventsOf(org.key(), state.clock.today()))
        events.append(eventSummary(*e));
    o.insert(QStringLiteral("events"), events);
    o.insert(QStringLiteral("donate_url"),
             state.url(QStringLiteral("%1/%2/donate").arg(org.type, org.id)));
    QJsonArray mobile;
    for (const MobileAccount& a : org.mobileAccounts) {
        QJsonObject m{{QStringLiteral("provider"), a.provider},
                      {QStringLiteral("number"), a.number}};
        putText(m, "type", a.kind);
        putText(m, "account_name", a.accountName);
        mobile.append(m);
    }
    o.insert(QStringLiteral("mobile_accounts"), mobile);
    QJsonArray banks;
    for (const BankAccount& a : org.bankAccounts) {
        QJsonObject b{{QStringLiteral("bank_name"), a.bankName},
                      {QStringLiteral("account_number"), a.accountNumber}};
        putText(b, "account_name", a.accountName);
        banks.append(b);
    }
    o.insert(QStringLiteral("bank_accounts"), banks);
    return o;
}

// Dates are written as ISO text, e.g. "2024-06-01". The owning org is only included when the
// catalogue can find it by type and id.
QJsonObject RecordWriter::eventSummary(const Event& event) const {
    QJsonObject o{{QStringLiteral("id"), event.id},
                  {QStringLiteral("name"), event.name},
                  {QStringLiteral("date"), event.date.toString(Qt::ISODate)}};
    putText(o, "time", event.time);
    putText(o, "location", event.location);
    if (const Org* org = state.catalogue.org(event.orgType, event.orgId)) {
        o.insert(QStringLiteral("org"), QJsonObject{{QStringLiteral("type"), org->type},
                                                    {QStringLiteral("id"), org->id},
                                                    {QStringLiteral("name"), org->name}});
    }
    return o;
}

// registered depends on the viewer, and can_register on the service clock, so the same event can
// read differently for different users or days.
QJsonObject RecordWriter::eventFull(const Event& event) const {
    QJsonObject o = eventSummary(event);
    if (event.hasCover)
        o.insert(QStringLiteral("cover"),
                 state.url(QStringLiteral("img/event/%1.png").arg(event.id)));
    putText(o, "address", event.address);
    putText(o, "description", event.description);
    putText(o, "full_description", event.fullDescription);
    if (event.goal)
        o.insert(QStringLiteral("goal"), *event.goal);
    o.insert(QStringLiteral("participants"), event.participants);
    const bool registered = viewer && viewer->eventIds.contains(event.id);
    o.insert(QStringLiteral("registered"), registered);
    // Registration stays possible on the event's own day, because the date only has to be today or
    // later.
    o.insert(QStringLiteral("can_register"),
             event.registrationOpen && event.date >= state.clock.today());
    o.insert(QStringLiteral("share_url"), state.url(QStringLiteral("events/%1").arg(event.id)));
    if (event.organizer) {
        QJsonObject org;
        putText(org, "name", event.organizer->name);
        putText(org, "phone", event.organizer->phone);
        putText(org, "email", event.organizer->email);
        putText(org, "website", event.organizer->website);
        o.insert(QStringLiteral("organizer"), org);
    }
    return o;
}

// The org link needs a non-empty orgType and an org the catalogue can find; otherwise the user
// record has no org.
QJsonObject RecordWriter::user(const User& u) const {
    QJsonObject o{{QStringLiteral("id"), u.id},
                  {QStringLiteral("name"), u.name},
                  {QStringLiteral("role"), u.role}};
    putText(o, "phone", u.phone);
    putText(o, "email", u.email);
    putText(o, "location", u.location);
    if (u.hasPhoto)
        o.insert(QStringLiteral("photo"), state.url(QStringLiteral("img/user/%1.png").arg(u.id)));
    if (!u.orgType.isEmpty()) {
        if (const Org* org = state.catalogue.org(u.orgType, u.orgId)) {
            o.insert(QStringLiteral("org"), QJsonObject{{QStringLiteral("type"), org->type},
                                                        {QStringLiteral("id"), org->id},
                                                        {QStringLiteral("name"), org->name}});
        }
    }
    return o;
}

// A signed-out request always reports 0 unread notifications.
QJsonObject RecordWriter::counts() const {
    const int unread = viewer ? state.accounts.unreadCount(viewer->id) : 0;
    return {{QStringLiteral("notifications"), unread}};
}

// The user member only appears when someone is signed in; counts is always there.
QJsonObject RecordWriter::signedInState() const {
    QJsonObject o{{QStringLiteral("counts"), counts()}};
    if (viewer)
        o.insert(QStringLiteral("user"), user(*viewer));
    return o;
}

QJsonObject RecordWriter::donation(const Donation& d) const {
    QJsonObject o{{QStringLiteral("id"), d.id},
                  {QStringLiteral("amount"), double(d.amount)},
                  {QStringLiteral("date"), dateTimeText(d.when)},
                  {QStringLiteral("status"), d.status},
                  {QStringLiteral("method"), d.method}};
    putText(o, "reference", d.reference);
    // orgKey holds type and id joined by a slash. "charity/101" gives type "charity" and id "101",
    // and everything after the first slash becomes the id.
    if (const Org* org = state.catalogue.org(d.orgKey.section(QLatin1Char('/'), 0, 0),
                                             d.orgKey.section(QLatin1Char('/'), 1))) {
        o.insert(QStringLiteral("org"), QJsonObject{{QStringLiteral("type"), org->type},
                                                    {QStringLiteral("id"), org->id},
                                                    {QStringLiteral("name"), org->name}});
    }
    return o;
}

// Title and message are chosen in the request's language, and a relative link is made absolute
// against the base URL.
QJsonObject RecordWriter::notification(const Notification& n) const {
    QJsonObject o{{QStringLiteral("id"), n.id},
                  {QStringLiteral("title"), n.title.in(lang)},
                  {QStringLiteral("message"), n.message.in(lang)},
                  {QStringLiteral("date"), dateTimeText(n.when)},
                  {QStringLiteral("read"), n.read}};
    if (!n.link.isEmpty())
        o.insert(QStringLiteral("link"), state.url(n.link));
    return o;
}

// The events count is the length of the list that orgFull writes for the same org and day.
QJsonObject RecordWriter::managedOrg(const Org& org) const {
    QJsonObject o{
        {QStringLiteral("type"), org.type},
        {QStringLiteral("id"), org.id},
        {QStringLiteral("name"), org.name},
        {QStringLiteral("status"), org.status},
        {QStringLiteral("members"), org.members},
        {QStringLiteral("events"),
         int(state.catalogue.eventsOf(org.key(), state.clock.today()).size())},
        {QStringLiteral("raised"), double(org.raised)},
        {QStringLiteral("waiting"), org.waitingReceipts},
        {QStringLiteral("dashboard_url"), state.url(QStringLiteral("%1/dashboard").arg(org.type))},
        {QStringLiteral("donate_url"),
         state.url(QStringLiteral("%1/%2/donate").arg(org.type, org.id))}};
    if (org.hasLogo)
        o.insert(QStringLiteral("logo"),
                 state.url(QStringLiteral("img/logo/%1-%2.png").arg(org.type, org.id)));
    // The balance member only appears for orgs that have a wallet balance set.
    if (org.walletBalance)
        o.insert(QStringLiteral("balance"),
                 QJsonObject{{QStringLiteral("available"), double(*org.walletBalance)}});
    return o;
}

QJsonObject RecordWriter::appConfig() const {
    const ServiceOptions& opt = state.options;
    // When no Android URL is configured, the service's own "download" address is given instead.
    return {{QStringLiteral("min_build"), opt.minBuild},
            {QStringLiteral("latest_build"), opt.latestBuild},
            {QStringLiteral("latest_version"), opt.latestVersion},
            {QStringLiteral("android_url"),
             opt.androidUrl.isEmpty() ? state.url(QStringLiteral("download")) : opt.androidUrl}};
}
