// join, leave, event_register: the signed-in user's memberships and event registrations.
#include "action_support.h"

namespace {

// Any existing role, including admin, is reported back unchanged and nothing is modified, so
// repeating a join is harmless. Only a new membership bumps the member count and sends a
// notification.
ApiReply join(ActionContext& ctx) {
    Org& org = ctx.requiredOrg();
    User& user = *ctx.user;
    const QString now = user.memberships.value(org.key());
    if (!now.isEmpty()) {
        return succeed({{QStringLiteral("membership"), now},
                        {QStringLiteral("message"), ctx.say(Msg::AlreadyMember).arg(org.name)}});
    }
    user.memberships.insert(org.key(), QStringLiteral("member"));
    org.members += 1;
    ctx.state.accounts.notify(user.id, {QStringLiteral("Umejiunga"), QStringLiteral("You joined")},
                              {QStringLiteral("Sasa wewe ni mwanachama wa %1.").arg(org.name),
                               QStringLiteral("You are now a member of %1.").arg(org.name)},
                              ctx.state.clock.now(),
                              QStringLiteral("%1/%2/donate").arg(org.type, org.id));
    return succeed({{QStringLiteral("membership"), QStringLiteral("member")},
                    {QStringLiteral("message"), ctx.say(Msg::Joined).arg(org.name)}});
}

// Admins are refused before the non-member check, so an admin always gets AdminCannotLeave.
ApiReply leave(ActionContext& ctx) {
    Org& org = ctx.requiredOrg();
    User& user = *ctx.user;
    const QString now = user.memberships.value(org.key());
    if (now == QLatin1String("admin"))
        ctx.refuseWith(422, Msg::AdminCannotLeave);
    if (now.isEmpty())
        ctx.refuseWith(422, Msg::NotMember, org.name);
    user.memberships.remove(org.key());
    // qMax keeps the member count from going below zero if it is already 0.
    org.members = qMax(0, org.members - 1);
    return succeed({{QStringLiteral("membership"), QStringLiteral("none")},
                    {QStringLiteral("message"), ctx.say(Msg::Left).arg(org.name)}});
}

// Checks run in a fixed order: the event exists, the user is not already registered, the event
// date is not before today (today is allowed), and registration is open. Only then are the id and
// participant count updated together.
ApiReply eventRegister(ActionContext& ctx) {
    Event* event = ctx.state.catalogue.event(ctx.requiredText(QStringLiteral("id")));
    if (!event)
        ctx.refuseWith(404, Msg::EventNotFound);
    User& user = *ctx.user;
    if (user.eventIds.contains(event->id))
        ctx.refuseWith(422, Msg::EventAlreadyRegistered);
    if (event->date < ctx.state.clock.today())
        ctx.refuseWith(422, Msg::EventOver);
    if (!event->registrationOpen)
        ctx.refuseWith(422, Msg::EventClosed);
    user.eventIds.append(event->id);
    event->participants += 1;
    return succeed({{QStringLiteral("registered"), true},
                    {QStringLiteral("participants"), event->participants},
                    {QStringLiteral("message"), ctx.say(Msg::EventRegistered).arg(event->name)}});
}

} // namespace

// All three actions need Access::SignedIn, which the *ctx.user dereferences depend on.
QList<ActionSpec> membershipActions() {
    return {
        {"join", true, Access::SignedIn, join},
        {"leave", true, Access::SignedIn, leave},
        {"event_register", true, Access::SignedIn, eventRegister},
    };
}
