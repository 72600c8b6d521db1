// hello, me, login, logout: sessions and signing in and out.
#include "action_support.h"
#include "record_json.h"

namespace {

// With no token, a new one is issued and returned. A known token is left alone. An unknown but
// well-formed token is opened as a signed-out session. The reply includes "token" only when one
// was issued.
ApiReply hello(ActionContext& ctx) {
    ServiceState& state = ctx.state;
    QJsonObject body;
    const QString& token = ctx.request.token;
    if (token.isEmpty()) {
        const QString issued = state.random.token();
        state.sessions.open(issued);
        body.insert(QStringLiteral("token"), issued);
    } else if (!state.sessions.find(token)) {
        // A token from an earlier run of the service: adopt it as a new, signed-out session,
        // so an app that kept its token keeps working.
        if (!Sessions::acceptableToken(token))
            ctx.refuseWith(400, Msg::UnknownSession);
        state.sessions.open(token);
    }
    body.insert(QStringLiteral("app"), RecordWriter{state, ctx.lang(), nullptr}.appConfig());
    return succeed(body);
}

ApiReply me(ActionContext& ctx) {
    return succeed(RecordWriter{ctx.state, ctx.lang(), ctx.user}.signedInState());
}

// Empty fields give 422. An unknown identifier and a wrong password both give the same 401.
ApiReply login(ActionContext& ctx) {
    const QString identifier = ctx.optionalText(QStringLiteral("identifier")).trimmed();
    const QString password = ctx.optionalText(QStringLiteral("password"));
    if (identifier.isEmpty() || password.isEmpty())
        ctx.refuseWith(422, Msg::LoginMissing);
    User* user = ctx.state.accounts.byIdentifier(identifier);
    if (!user || user->password != password)
        ctx.refuseWith(401, Msg::LoginWrong);
    ctx.session->signIn(user->id, ctx.state.clock.now());
    QJsonObject body = RecordWriter{ctx.state, ctx.lang(), user}.signedInState();
    body.insert(QStringLiteral("message"),
                ctx.say(Msg::LoginWelcome).arg(user->name.section(QLatin1Char(' '), 0, 0)));
    return succeed(body);
}

ApiReply logout(ActionContext& ctx) {
    ctx.session->signOut();
    return succeed({{QStringLiteral("message"), ctx.say(Msg::LoggedOut)}});
}

} // namespace

// hello is the only Access::Open action, since a client has no session before calling it.
QList<ActionSpec> sessionActions() {
    return {
        {"hello", false, Access::Open, hello},
        {"me", false, Access::Session, me},
        {"login", true, Access::Session, login},
        {"logout", true, Access::Session, logout},
    };
}
