// donate, donate_status: mobile-money prompts and their outcome.
#include "action_support.h"
#include "contact_checks.h"

#include <cmath>

namespace {

// The largest single mobile-money payment the networks allow.
constexpr qint64 largestPayment = 5'000'000;

// Accepts a JSON number, or a string that parses as a whole number. "1500" passes, but "1500.0"
// and "15e2" fail toLongLong and are refused. Any other JSON type leaves value at -1. The number
// must be positive and whole, so 2500.5 is refused because floor changes it. The 1e12 ceiling
// keeps the qint64 cast in range.
qint64 amountParam(const ActionContext& ctx) {
    if (!ctx.has(QStringLiteral("amount")))
        ctx.refuseWith(400, Msg::MissingField, QStringLiteral("amount"));
    const QJsonValue v = ctx.request.params.value(QStringLiteral("amount"));
    double value = -1;
    if (v.isDouble()) {
        value = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        value = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            value = -1;
    }
    if (value <= 0 || value != std::floor(value) || value > 1e12)
        ctx.refuseWith(422, Msg::AmountInvalid);
    return qint64(value);
}

// Checks run in a fixed order: the org accepts mobile money, the amount is a valid whole number,
// it is at least the org's minimum and at most largestPayment, and the phone normalises. Only then
// is the payment opened.
ApiReply donate(ActionContext& ctx) {
    const Org& org = ctx.requiredOrg();
    if (!org.mobileMoney)
        ctx.refuseWith(422, Msg::NoMobileMoney);
    const qint64 amount = amountParam(ctx);
    if (amount < org.minAmount)
        ctx.refuseWith(422, Msg::AmountTooSmall, tzs(org.minAmount));
    if (amount > largestPayment)
        ctx.refuseWith(422, Msg::AmountTooLarge, tzs(largestPayment));
    const QString phone = normalTanzanianMobile(ctx.optionalText(QStringLiteral("phone")));
    if (phone.isEmpty())
        ctx.refuseWith(422, Msg::BadPhone);

    Payment p;
    // A signed-in payer's name and email come from the account, and any name or email parameters
    // are ignored. A guest must give a name, while the email is optional but checked if given.
    if (ctx.user) {
        p.userId = ctx.user->id;
        p.payerName = ctx.user->name;
        p.payerEmail = ctx.user->email;
    } else {
        p.payerName = ctx.optionalText(QStringLiteral("name")).simplified();
        p.payerEmail = ctx.optionalText(QStringLiteral("email")).trimmed();
        if (p.payerName.isEmpty())
            ctx.refuseWith(422, Msg::PayerNameMissing);
        if (!p.payerEmail.isEmpty() && !plausibleEmail(p.payerEmail))
            ctx.refuseWith(422, Msg::BadEmail);
    }
    p.reference = ctx.state.random.reference();
    // The session token ties the payment to this session. donateStatus only reveals it to a
    // request carrying the same token.
    p.token = ctx.session->token;
    p.orgKey = org.key();
    p.amount = amount;
    p.phone = phone;
    p.created = ctx.state.clock.now();
    // The reply reads status from the stored payment that open returns, not from the local p.
    const Payment& opened = ctx.state.payments.open(p);
    return succeed({{QStringLiteral("payment"), opened.reference},
                    {QStringLiteral("status"), opened.status},
                    {QStringLiteral("message"),
                     ctx.say(Msg::PromptSent).arg(localMobileText(phone), mobileNetwork(phone))}});
}

ApiReply donateStatus(ActionContext& ctx) {
    const Org& org = ctx.requiredOrg();
    const Payment* p = ctx.state.payments.find(ctx.requiredText(QStringLiteral("payment")));
    // An unknown reference, a payment for another org and one opened by another session all give
    // the same 404.
    if (!p || p->orgKey != org.key() || p->token != ctx.session->token)
        ctx.refuseWith(404, Msg::PaymentNotFound);

    QString message;
    // Any status other than completed, failed or cancelled is reported as pending.
    if (p->status == QLatin1String("completed"))
        message = ctx.say(Msg::PaymentCompleted).arg(tzs(p->amount), org.name);
    else if (p->status == QLatin1String("failed"))
        message = ctx.say(Msg::PaymentFailed).arg(mobileNetwork(p->phone));
    else if (p->status == QLatin1String("cancelled"))
        message = ctx.say(Msg::PaymentCancelled);
    else
        message = ctx.say(Msg::PaymentPending);
    // Guests, and users with no entry for this org, get "none".
    const QString membership = ctx.user
                                   ? ctx.user->memberships.value(org.key(), QStringLiteral("none"))
                                   : QStringLiteral("none");
    return succeed({{QStringLiteral("payment"), p->reference},
                    {QStringLiteral("status"), p->status},
                    {QStringLiteral("message"), message},
                    {QStringLiteral("membership"), membership}});
}

} // namespace

// Called with the service state rather than a request, so it runs outside any action. settle
// decides which payments finish, based on the current time and paymentSeconds. Only completed ones
// change anything. For those, the org's raised total and donation count grow, and so does its
// wallet balance when it has one. A payment whose org is missing is skipped entirely.
void settlePayments(ServiceState& state) {
    const QList<Payment*> settled =
        state.payments.settle(state.clock.now(), state.options.paymentSeconds);
    for (const Payment* p : settled) {
        if (p->status != QLatin1String("completed"))
            continue;
        Org* org = state.catalogue.org(p->orgKey);
        if (!org)
            continue;
        org->raised += p->amount;
        org->donations += 1;
        if (org->walletBalance)
            *org->walletBalance += p->amount;
        // Guest payments have no userId, so they stop after crediting the org. They get no
        // donation record and no notification.
        if (p->userId.isEmpty())
            continue;
        // The donation is dated at the moment the payment settled, which is creation time plus
        // paymentSeconds. With paymentSeconds 30, that is 30,000 ms after creation.
        const QDateTime when = p->created.addMSecs(qint64(state.options.paymentSeconds * 1000));
        state.accounts.addDonation(Donation{{},
                                            p->userId,
                                            p->orgKey,
                                            p->amount,
                                            when,
                                            QStringLiteral("completed"),
                                            QStringLiteral("mobile_money"),
                                            p->reference});
        // The notification carries Swahili and English text and links to the org's donate page.
        state.accounts.notify(p->userId,
                              {QStringLiteral("Asante kwa mchango wako"),
                               QStringLiteral("Thank you for your donation")},
                              {QStringLiteral("Mchango wako wa %1 kwa %2 umepokelewa.")
                                   .arg(tzs(p->amount), org->name),
                               QStringLiteral("Your donation of %1 to %2 was received.")
                                   .arg(tzs(p->amount), org->name)},
                              when, QStringLiteral("%1/%2/donate").arg(org->type, org->id));
    }
}

// Both actions need only a session, which is why donate handles a null ctx.user.
QList<ActionSpec> givingActions() {
    return {
        {"donate", true, Access::Session, donate},
        {"donate_status", true, Access::Session, donateStatus},
    };
}
