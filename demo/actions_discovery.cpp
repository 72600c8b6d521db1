// home, orgs, org, events, event: what anyone can browse.
#include "action_support.h"
#include "record_json.h"

#include <QJsonArray>

namespace {

// Only listed orgs are counted. Any type other than "group" counts as a charity, and members are
// summed over listed orgs only. The events stat, by contrast, counts every event in the catalogue,
// past and unlisted ones included.
ApiReply home(ActionContext& ctx) {
    const Catalogue& catalogue = ctx.state.catalogue;
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    int charities = 0, groups = 0, members = 0;
    for (const Org& o : catalogue.orgs()) {
        if (!o.listed())
            continue;
        (o.type == QLatin1String("group") ? groups : charities) += 1;
        members += o.members;
    }
    QJsonArray featuredCharities, featuredGroups, upcoming;
    for (const Org* o : catalogue.featured(QStringLiteral("charity")))
        featuredCharities.append(write.orgSummary(*o));
    for (const Org* o : catalogue.featured(QStringLiteral("group")))
        featuredGroups.append(write.orgSummary(*o));
    // This uses the same search as the events action, with an empty query, and keeps at most the
    // first 8 results (fewer if fewer exist).
    const QList<const Event*> soon = catalogue.findEvents(true, ctx.state.clock.today(), {});
    for (const Event* e : soon.mid(0, 8))
        upcoming.append(write.eventSummary(*e));
    return succeed({
        {QStringLiteral("stats"),
         QJsonObject{{QStringLiteral("charities"), charities},
                     {QStringLiteral("groups"), groups},
                     {QStringLiteral("events"), int(catalogue.events().size())},
                     {QStringLiteral("members"), members}}},
        {QStringLiteral("charities"), featuredCharities},
        {QStringLiteral("groups"), featuredGroups},
        {QStringLiteral("events"), upcoming},
    });
}

// The type must be exactly "charity" or "group", otherwise the request gets a 400. The query and
// category are trimmed before the search, and pageOf slices the matches into the requested page.
// The category names for the type are returned in the caller's language so the client can offer
// them as filters.
ApiReply orgs(ActionContext& ctx) {
    const QString type = ctx.requiredText(QStringLiteral("type"));
    if (type != QLatin1String("charity") && type != QLatin1String("group"))
        ctx.refuseWith(400, Msg::BadOrgType);
    const int page = ctx.page();
    const QString query = ctx.optionalText(QStringLiteral("q")).trimmed();
    const QString category = ctx.optionalText(QStringLiteral("category")).trimmed();
    const Catalogue& catalogue = ctx.state.catalogue;
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};

    const Page<const Org*> found = pageOf(catalogue.findOrgs(type, query, category), page);
    QJsonArray items, categories;
    for (const Org* o : found.items)
        items.append(write.orgSummary(*o));
    for (const Category* c : catalogue.categoriesOf(type))
        categories.append(c->name.in(ctx.lang()));
    return succeed({{QStringLiteral("items"), items},
                    {QStringLiteral("more"), found.more},
                    {QStringLiteral("page"), page},
                    {QStringLiteral("categories"), categories}});
}

ApiReply org(ActionContext& ctx) {
    const Org& org = ctx.requiredOrg();
    // Besides the full org record, the payment settings a donate form needs are sent alongside it,
    // with min_amount as a JSON number.
    return succeed(
        {{QStringLiteral("org"), RecordWriter{ctx.state, ctx.lang(), ctx.user}.orgFull(org)},
         {QStringLiteral("mobile_money"), org.mobileMoney},
         {QStringLiteral("test_mode"), org.testMode},
         {QStringLiteral("min_amount"), double(org.minAmount)}});
}

ApiReply events(ActionContext& ctx) {
    // The default "upcoming" applies only when the parameter is absent. Any present value other
    // than "upcoming" or "past" is refused with 400.
    const QString when = ctx.has(QStringLiteral("when")) ? ctx.optionalText(QStringLiteral("when"))
                                                         : QStringLiteral("upcoming");
    if (when != QLatin1String("upcoming") && when != QLatin1String("past"))
        ctx.refuseWith(400, Msg::BadWhen);
    const int page = ctx.page();
    const QString query = ctx.optionalText(QStringLiteral("q")).trimmed();
    const RecordWriter write{ctx.state, ctx.lang(), ctx.user};
    // The boolean picks upcoming or past relative to today's date, and the trimmed query narrows
    // the results before paging.
    const Page<const Event*> found =
        pageOf(ctx.state.catalogue.findEvents(when == QLatin1String("upcoming"),
                                              ctx.state.clock.today(), query),
               page);
    QJsonArray items;
    for (const Event* e : found.items)
        items.append(write.eventSummary(*e));
    return succeed({{QStringLiteral("items"), items},
                    {QStringLiteral("more"), found.more},
                    {QStringLiteral("page"), page}});
}

ApiReply event(ActionContext& ctx) {
    // An unknown id gives 404 rather than 400. Only a missing id is a request error.
    const Event* e = ctx.state.catalogue.event(ctx.requiredText(QStringLiteral("id")));
    if (!e)
        ctx.refuseWith(404, Msg::EventNotFound);
    return succeed(
        {{QStringLiteral("event"), RecordWriter{ctx.state, ctx.lang(), ctx.user}.eventFull(*e)}});
}

} // namespace

// Every action here needs only a session, so ctx.user may be null and RecordWriter receives that
// null user.
QList<ActionSpec> discoveryActions() {
    return {
        {"home", false, Access::Session, home},   {"orgs", false, Access::Session, orgs},
        {"org", false, Access::Session, org},     {"events", false, Access::Session, events},
        {"event", false, Access::Session, event},
    };
}
