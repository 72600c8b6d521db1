// update_profile, change_password: the signed-in user's own details.
#include "action_support.h"
#include "contact_checks.h"
#include "record_json.h"

namespace {

// Every field is replaced, and a blank location clears the stored one. The email is lowercased
// before the checks. At least one of email or phone must be given, and each one given must be
// valid.
ApiReply updateProfile(ActionContext& ctx) {
    User& user = *ctx.user;
    const QString name = ctx.optionalText(QStringLiteral("full_name")).simplified();
    const QString email = ctx.optionalText(QStringLiteral("email")).trimmed().toLower();
    const QString typedPhone = ctx.optionalText(QStringLiteral("phone")).trimmed();
    const QString location = ctx.optionalText(QStringLiteral("location")).simplified();
    if (name.isEmpty())
        ctx.refuseWith(422, Msg::NameMissing);
    if (email.isEmpty() && typedPhone.isEmpty())
        ctx.refuseWith(422, Msg::ContactNeeded);
    if (!email.isEmpty() && !plausibleEmail(email))
        ctx.refuseWith(422, Msg::BadEmail);
    const QString phone = normalTanzanianMobile(typedPhone);
    if (!typedPhone.isEmpty() && phone.isEmpty())
        ctx.refuseWith(422, Msg::BadPhone);
    // Passing user.id excludes the user's own account, so keeping an unchanged email or phone is
    // not a clash.
    if (ctx.state.accounts.emailTaken(email, user.id))
        ctx.refuseWith(422, Msg::EmailTaken);
    if (ctx.state.accounts.phoneTaken(phone, user.id))
        ctx.refuseWith(422, Msg::PhoneTaken);

    // Nothing is written until every check has passed, so a refused request leaves the profile as
    // it was.
    user.name = name;
    user.email = email;
    user.phone = phone;
    user.location = location;
    QJsonObject body = RecordWriter{ctx.state, ctx.lang(), &user}.signedInState();
    body.insert(QStringLiteral("message"), ctx.say(Msg::ProfileSaved));
    return succeed(body);
}

ApiReply changePassword(ActionContext& ctx) {
    User& user = *ctx.user;
    const QString current = ctx.optionalText(QStringLiteral("current_password"));
    const QString fresh = ctx.optionalText(QStringLiteral("new_password"));
    const QString repeat = ctx.optionalText(QStringLiteral("confirm_password"));
    // A wrong current password is a form error (422), never 401: that would end the sign-in.
    if (current != user.password)
        ctx.refuseWith(422, Msg::PasswordCurrentWrong);
    // QString::size counts UTF-16 code units, so the minimum is 8 of those.
    if (fresh.size() < 8)
        ctx.refuseWith(422, Msg::PasswordShort);
    if (fresh != repeat)
        ctx.refuseWith(422, Msg::PasswordMismatch);
    // This check comes after the mismatch check, so an identical new password is refused only once
    // it has been typed the same way twice.
    if (fresh == current)
        ctx.refuseWith(422, Msg::PasswordSame);
    user.password = fresh;
    return succeed({{QStringLiteral("message"), ctx.say(Msg::PasswordChanged)}});
}

} // namespace

QList<ActionSpec> profileActions() {
    return {
        {"update_profile", true, Access::SignedIn, updateProfile},
        {"change_password", true, Access::SignedIn, changePassword},
    };
}
