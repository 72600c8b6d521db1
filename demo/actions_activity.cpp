// my_donations, my_orgs, my_events, notifications, notifications_read, my_org: the signed-in
// user's own lists.
#include "action_support.h"
#include "record_json.h"

#include <QJsonArray>

namespace {

// Every donation of the user is listed, but the total counts only the "completed" and "verified"
// ones. For example, 10,000 completed, 5,000 pending and 2,000 verified give a total of 12,000.
ApiReply myDonations(ActionContext& ctx) {
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    QJsonArray items;
    qint64 total = 0;
    for (const Donation* d : ctx.state.accounts.donationsOf(ctx.user->id)) {
        items.append(write.donation(*d));
        if (d->status == QLatin1String("completed") || d->status == QLatin1String("verified"))
            total += d->amount;
    }
    return succeed({{QStringLiteral("items"), items}, {QStringLiteral("total"), double(total)}});
}

// The memberships map is keyed by org key, and its value is written unchanged as the "membership"
// field. Keys whose org is no longer in the catalogue are skipped silently.
ApiReply myOrgs(ActionContext& ctx) {
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    QJsonArray items;
    for (auto it = ctx.user->memberships.cbegin(); it != ctx.user->memberships.cend(); ++it) {
        if (const Org* org = ctx.state.catalogue.org(it.key())) {
            QJsonObject o = write.orgSummary(*org);
            o.insert(QStringLiteral("membership"), it.value());
            items.append(o);
        }
    }
    return succeed({{QStringLiteral("items"), items}});
}

// An event dated today counts as upcoming. Upcoming events are sorted soonest first, past ones
// most recent first, and upcoming comes before past. So events dated tomorrow, next week and two
// days ago are listed in that order. Ids with no matching event are dropped.
ApiReply myEvents(ActionContext& ctx) {
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    const QDate today = ctx.state.clock.today();
    QList<const Event*> upcoming, past;
    for (const QString& id : ctx.user->eventIds) {
        if (const Event* e = ctx.state.catalogue.event(id))
            (e->date >= today ? upcoming : past).append(e);
    }
    std::sort(upcoming.begin(), upcoming.end(),
              [](const Event* a, const Event* b) { return a->date < b->date; });
    std::sort(past.begin(), past.end(),
              [](const Event* a, const Event* b) { return a->date > b->date; });
    QJsonArray items;
    for (const Event* e : upcoming + past)
        items.append(write.eventSummary(*e));
    return succeed({{QStringLiteral("items"), items}});
}

ApiReply notifications(ActionContext& ctx) {
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    QJsonArray items;
    for (const Notification* n : ctx.state.accounts.notificationsOf(ctx.user->id))
        items.append(write.notification(*n));
    return succeed({{QStringLiteral("items"), items},
                    {QStringLiteral("unread"), ctx.state.accounts.unreadCount(ctx.user->id)}});
}

// All notifications are marked read before counts() runs, so the returned counts already reflect
// the change.
ApiReply notificationsRead(ActionContext& ctx) {
    ctx.state.accounts.markAllRead(ctx.user->id);
    return succeed(
        {{QStringLiteral("message"), ctx.say(Msg::NotificationsRead)},
         {QStringLiteral("counts"), RecordWriter{ctx.state, ctx.lang(), ctx.user}.counts()}});
}

// An empty orgType means the user manages no org. The dereference of org below relies on
// refuseWith not returning.
ApiReply myOrg(ActionContext& ctx) {
    const Org* org = ctx.user->orgType.isEmpty()
                         ? nullptr
                         : ctx.state.catalogue.org(ctx.user->orgType, ctx.user->orgId);
    if (!org)
        ctx.refuseWith(404, Msg::NoOrgManaged);
    return succeed(
        {{QStringLiteral("org"), RecordWriter{ctx.state, ctx.lang(), ctx.user}.managedOrg(*org)}});
}

} // namespace

// Every action here requires Access::SignedIn, and the handlers dereference ctx.user on that
// basis. The second field is true only for notifications_read, the one handler in this file that
// writes state.
QList<ActionSpec> activityActions() {
    return {
        {"my_donations", false, Access::SignedIn, myDonations},
        {"my_orgs", false, Access::SignedIn, myOrgs},
        {"my_events", false, Access::SignedIn, myEvents},
        {"notifications", false, Access::SignedIn, notifications},
        {"notifications_read", true, Access::SignedIn, notificationsRead},
        {"my_org", false, Access::SignedIn, myOrg},
    };
}
