// register_send, register_verify, register_resend, register_create: a new account in three
// steps. The pending registration belongs to the session; codes are printed on standard output
// in place of an SMS or e-mail.
#include "action_support.h"
#include "contact_checks.h"
#include "record_json.h"

namespace {

// Used both for a freshly sent code and for the window between confirming the code and creating
// the account.
constexpr int codeLifetimeSeconds = 10 * 60;
// The third wrong code ends the registration.
constexpr int allowedWrongCodes = 3;

// The pending registration is cleared before throwing, so the next step finds none. The "restart"
// flag in the refusal lets the client return to the first step.
[[noreturn]] void restart(const ActionContext& ctx, Msg msg) {
    ctx.session->registration.reset();
    throw Refusal{422, ctx.say(msg), {{QStringLiteral("restart"), true}}};
}

// The registration of the session, still within its time; otherwise the wizard must restart.
Registration& current(const ActionContext& ctx) {
    // A registration expires only once now is strictly after its deadline.
    std::optional<Registration>& reg = ctx.session->registration;
    if (!reg)
        restart(ctx, Msg::NoRegistration);
    if (ctx.state.clock.now() > reg->deadline)
        restart(ctx, Msg::CodeExpired);
    return *reg;
}

// A phone contact is shown in local form, and an email contact as stored (lowercased).
QString targetText(const Registration& reg) {
    return reg.method == QLatin1String("phone") ? localMobileText(reg.contact) : reg.contact;
}

// Every send gives a new code, a new deadline, zero wrong attempts and an unconfirmed state, so a
// resent code must be verified again. The code is passed to announce only when that hook is set.
void sendCode(ActionContext& ctx, Registration& reg, const QString& typedContact) {
    reg.code = ctx.state.random.code();
    reg.deadline = ctx.state.clock.now().addSecs(codeLifetimeSeconds);
    reg.wrongCodes = 0;
    reg.confirmed = false;
    if (ctx.state.announce)
        ctx.state.announce(QStringLiteral("code for %1: %2").arg(typedContact, reg.code));
}

// "sms" is accepted as another word for phone. The email is checked for plausibility as typed, but
// stored and looked up lowercased. A successful send replaces any registration the session already
// had.
ApiReply registerSend(ActionContext& ctx) {
    const QString method = ctx.optionalText(QStringLiteral("method")).trimmed().toLower();
    const QString contact = ctx.optionalText(QStringLiteral("contact")).trimmed();
    const QString name = ctx.optionalText(QStringLiteral("name")).simplified();
    if (name.isEmpty())
        ctx.refuseWith(422, Msg::NameMissing);

    Registration reg;
    reg.name = name;
    if (method == QLatin1String("phone") || method == QLatin1String("sms")) {
        reg.method = QStringLiteral("phone");
        reg.contact = normalTanzanianMobile(contact);
        if (reg.contact.isEmpty())
            ctx.refuseWith(422, Msg::BadPhone);
        if (ctx.state.accounts.phoneTaken(reg.contact))
            ctx.refuseWith(422, Msg::PhoneTaken);
    } else if (method == QLatin1String("email")) {
        reg.method = QStringLiteral("email");
        reg.contact = contact.toLower();
        if (!plausibleEmail(contact))
            ctx.refuseWith(422, Msg::BadEmail);
        if (ctx.state.accounts.emailTaken(reg.contact))
            ctx.refuseWith(422, Msg::EmailTaken);
    } else {
        ctx.refuseWith(422, Msg::BadCodeMethod);
    }
    // The announcement uses the contact exactly as typed, while the reply's target uses the stored
    // form.
    sendCode(ctx, reg, contact);
    ctx.session->registration = reg;
    const QString target = targetText(reg);
    return succeed({{QStringLiteral("target"), target},
                    {QStringLiteral("message"), ctx.say(Msg::CodeSent).arg(target)}});
}

// An empty code is refused without counting as a wrong attempt. Wrong attempts count down: the
// first leaves 2, the second leaves 1, and the third restarts the registration.
ApiReply registerVerify(ActionContext& ctx) {
    Registration& reg = current(ctx);
    const QString code = ctx.optionalText(QStringLiteral("code")).trimmed();
    if (code.isEmpty())
        ctx.refuseWith(422, Msg::CodeMissing);
    if (code != reg.code) {
        reg.wrongCodes += 1;
        if (reg.wrongCodes >= allowedWrongCodes)
            restart(ctx, Msg::CodeTooMany);
        throw Refusal{422, ctx.say(Msg::CodeWrong).arg(allowedWrongCodes - reg.wrongCodes), {}};
    }
    reg.confirmed = true;
    // Confirming the code restarts the ten-minute window for the final create step.
    reg.deadline = ctx.state.clock.now().addSecs(codeLifetimeSeconds);
    return succeed({{QStringLiteral("message"), ctx.say(Msg::CodeConfirmed)}});
}

ApiReply registerResend(ActionContext& ctx) {
    // current() refuses an expired registration, so an expired code cannot be resent and the
    // client must start again.
    Registration& reg = current(ctx);
    const QString target = targetText(reg);
    sendCode(ctx, reg, reg.method == QLatin1String("phone") ? target : reg.contact);
    return succeed({{QStringLiteral("target"), target},
                    {QStringLiteral("message"), ctx.say(Msg::CodeResent).arg(target)}});
}

// The contact that was verified must match the one typed now. A phone is compared after
// normalising, an email after lowercasing. The taken checks run again because another account may
// have claimed the contact since the code was sent.
ApiReply registerCreate(ActionContext& ctx) {
    Registration& reg = current(ctx);
    if (!reg.confirmed)
        ctx.refuseWith(422, Msg::CodeNotConfirmed);
    const QString name = ctx.optionalText(QStringLiteral("full_name")).simplified();
    const QString typedPhone = ctx.optionalText(QStringLiteral("phone")).trimmed();
    const QString email = ctx.optionalText(QStringLiteral("email")).trimmed().toLower();
    const QString password = ctx.optionalText(QStringLiteral("password"));
    if (name.isEmpty())
        ctx.refuseWith(422, Msg::NameMissing);

    Accounts& accounts = ctx.state.accounts;
    QString phone = normalTanzanianMobile(typedPhone);
    if (reg.method == QLatin1String("phone")) {
        if (phone != reg.contact)
            ctx.refuseWith(422, Msg::ContactMismatchPhone);
        if (accounts.phoneTaken(phone))
            ctx.refuseWith(422, Msg::PhoneTaken);
        if (!email.isEmpty() && !plausibleEmail(email))
            ctx.refuseWith(422, Msg::BadEmail);
        if (accounts.emailTaken(email))
            ctx.refuseWith(422, Msg::EmailTaken);
    } else {
        if (email != reg.contact)
            ctx.refuseWith(422, Msg::ContactMismatchEmail);
        if (accounts.emailTaken(email))
            ctx.refuseWith(422, Msg::EmailTaken);
        // An optional phone is refused only when something was typed and it fails to normalise. An
        // empty phone goes through the taken check unchanged.
        if (!typedPhone.isEmpty() && phone.isEmpty())
            ctx.refuseWith(422, Msg::BadPhone);
        if (accounts.phoneTaken(phone))
            ctx.refuseWith(422, Msg::PhoneTaken);
    }
    if (password.size() < 8)
        ctx.refuseWith(422, Msg::PasswordShort);

    // The account is created, the session is signed in and then the registration is cleared.
    // Clearing it prevents the same confirmed code from creating a second account.
    User& user = accounts.create(name, phone, email, password);
    ctx.session->signIn(user.id, ctx.state.clock.now());
    ctx.session->registration.reset();
    accounts.notify(user.id,
                    {QStringLiteral("Karibu Zawadio"), QStringLiteral("Welcome to Zawadio")},
                    {QStringLiteral("Sasa unaweza kuchangia mashirika kwa simu yako."),
                     QStringLiteral("You can now give to organisations with your phone.")},
                    ctx.state.clock.now(), QStringLiteral("faq"));
    QJsonObject body = RecordWriter{ctx.state, ctx.lang(), &user}.signedInState();
    body.insert(QStringLiteral("message"),
                ctx.say(Msg::AccountCreated).arg(name.section(QLatin1Char(' '), 0, 0)));
    return succeed(body);
}

} // namespace

QList<ActionSpec> registrationActions() {
    return {
        {"register_send", true, Access::Session, registerSend},
        {"register_verify", true, Access::Session, registerVerify},
        {"register_resend", true, Access::Session, registerResend},
        {"register_create", true, Access::Session, registerCreate},
    };
}
