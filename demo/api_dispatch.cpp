/*
 * Turns one raw HTTP call into an action reply. handle reads the language, token and device
 * headers and decodes the query with decodeForm. It looks the action up in the table the
 * constructor builds from every action group, checks the HTTP method and, for POST, parses the
 * JSON body into the parameters. run then settles payments, resolves the session and signed-in
 * user according to the action's access level, and calls the handler, turning a thrown Refusal
 * into an error reply. The dispatcher keeps a reference to the shared ServiceState, which must
 * outlive it.
 */
#include "api_dispatch.h"

#include <QJsonDocument>
#include <QJsonParseError>

// Header names compare without case; the first matching header wins and its value comes back
// trimmed, or an empty array when none matches.
QByteArray HttpCall::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.trimmed();
    }
    return {};
}

QList<QPair<QString, QString>> decodeForm(const QByteArray& encoded) {
    QList<QPair<QString, QString>> out;
    // Empty pieces, as from "a=1&&b=2" or a trailing '&', are skipped.
    for (QByteArray pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        // '+' becomes a space before percent-decoding, so an encoded "%2B" still decodes to a
        // literal plus.
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        // A piece without '=' is a key with an empty value: "flag" gives ("flag", "").
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        const QString k = QString::fromUtf8(QByteArray::fromPercentEncoding(key));
        // Scanning the pairs kept so far makes the first value of a repeated key win: "a=1&a=2"
        // yields only ("a", "1").
        bool seen = false;
        for (const auto& existing : out)
            seen = seen || existing.first == k;
        if (!seen)
            out.append({k, QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

ApiDispatcher::ApiDispatcher(ServiceState& state) : m_state(state) {
    const QList<QList<ActionSpec>> groups = {
        sessionActions(),    discoveryActions(), registrationActions(), profileActions(),
        membershipActions(), givingActions(),    activityActions()};
    // Action names from all seven groups go into one hash; a name that appears twice keeps the
    // later spec, since insert replaces.
    for (const QList<ActionSpec>& group : groups) {
        for (const ActionSpec& spec : group)
            m_actions.insert(QString::fromLatin1(spec.name), spec);
    }
}

ApiReply ApiDispatcher::handle(const HttpCall& call, QString* action) {
    ApiRequest request;
    // Any language header other than exactly "en" (missing, "EN", "fr") selects Lang::Sw.
    request.lang = call.header("X-Zawa-Lang") == "en" ? Lang::En : Lang::Sw;
    request.token = QString::fromUtf8(call.header("X-Zawa-Token"));
    request.device = QString::fromUtf8(call.header("X-Zawa-Device"));
    request.post = call.method == "POST";

    // The action name always comes from the query; other query keys become parameters only for
    // GET, since a POST takes its parameters from the JSON body.
    const QList<QPair<QString, QString>> query = decodeForm(call.rawQuery);
    for (const auto& [key, value] : query) {
        if (key == QLatin1String("action"))
            request.action = value;
        else if (!request.post)
            request.params.insert(key, value);
    }
    *action = request.action;
    if (request.action.isEmpty())
        return refuse(400, say(request.lang, Msg::MissingAction));
    const auto found = m_actions.constFind(request.action);
    if (found == m_actions.constEnd())
        return refuse(404, say(request.lang, Msg::UnknownAction).arg(request.action));
    const ActionSpec& spec = *found;
    // The checks run in this order: 400 for no action, 404 for an unknown one, 405 for the wrong
    // method, then 400 for a bad body. The method must match exactly.
    if (call.method != (spec.post ? "POST" : "GET"))
        return refuse(405, say(request.lang, Msg::WrongMethod)
                               .arg(spec.post ? QStringLiteral("POST") : QStringLiteral("GET")));

    if (request.post) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(call.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return refuse(400, say(request.lang, Msg::BadBody));
        request.params = doc.object();
        // take removes "action" from the parameters, so handlers never see it. A body naming
        // another action than the query, e.g. query login with body {"action":"logout"}, is
        // refused.
        const QJsonValue named = request.params.take(QStringLiteral("action"));
        if (!named.isUndefined() && named.toString() != request.action)
            return refuse(400, say(request.lang, Msg::ActionMismatch));
    }
    return run(spec, request);
}

ApiReply ApiDispatcher::run(const ActionSpec& spec, const ApiRequest& request) {
    // settlePayments runs before every action, open ones included, ahead of any session check.
    settlePayments(m_state);
    const Lang lang = request.lang;

    Session* session = nullptr;
    // Actions that are not open need a token that names a known session, or they get 401.
    if (spec.access != Access::Open) {
        if (request.token.isEmpty())
            return refuse(401, say(lang, Msg::NoSession));
        session = m_state.sessions.find(request.token);
        if (!session)
            return refuse(401, say(lang, Msg::UnknownSession));
        // An ended sign-in is reported once, by the first request after its end; the session
        // then carries on signed out. A new sign-in is the way back, so login goes through.
        const int limit = m_state.options.sessionSeconds;
        // A limit of zero or less turns expiry off. With a limit of 3600, a request exactly 3600
        // seconds after sign-in already counts as ended, because the test is >=.
        if (session->signedIn() && limit > 0 &&
            m_state.clock.secondsSince(session->signedInAt) >= limit) {
            session->signOut();
            if (request.action != QLatin1String("login"))
                return refuse(401, say(lang, Msg::SessionEnded));
        }
        // Access levels other than Open and SignedIn only need a session, signed in or not.
        if (spec.access == Access::SignedIn && !session->signedIn())
            return refuse(401, say(lang, Msg::SignInNeeded));
    } else {
        // Open actions look the token up without refusing, so session may stay null here.
        session = m_state.sessions.find(request.token);
    }

    // A user is looked up only for a signed-in session.
    User* user = session && session->signedIn() ? m_state.accounts.user(session->userId) : nullptr;
    ActionContext ctx{m_state, request, session, user};
    // Handlers refuse by throwing Refusal; its status, message and extra go through the same
    // refuse helper as the checks above, while other exceptions pass through.
    try {
        return spec.handler(ctx);
    } catch (const Refusal& r) {
        return refuse(r.status, r.message, r.extra);
    }
}
