// What an action receives and answers, and the shared checks of its parameters.
#pragma once

#include "entities.h"
#include "service_state.h"
#include "service_texts.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One decoded request to the action endpoint.
struct ApiRequest {
    QString action;
    bool post = false;
    Lang lang = Lang::Sw;
    QString token;
    QString device;
    QJsonObject params; // GET: every value a text; POST: the body with its JSON types
};

struct ApiReply {
    int status = 200;
    QJsonObject body;
};

ApiReply succeed(QJsonObject body = {});
ApiReply refuse(int status, const QString& message, QJsonObject extra = {});

// Thrown by the checks below and by actions to answer with a failure at once.
struct Refusal {
    int status;
    QString message;
    QJsonObject extra;
};

struct ActionContext {
    ServiceState& state;
    const ApiRequest& request;
    Session* session; // null only for `hello` without a known token
    User* user;       // the signed-in user, or null

    Lang lang() const { return request.lang; }
    QString say(Msg msg) const { return ::say(request.lang, msg); }
    [[noreturn]] void refuseWith(int status, Msg msg, const QString& arg = {}) const;

    bool has(const QString& name) const;
    // A text parameter (a JSON number counts as its decimal text). Missing: 400.
    QString requiredText(const QString& name) const;
    // A text parameter, or "" when missing or null.
    QString optionalText(const QString& name) const;
    // `type` and `id` naming a known organisation (400 for a wrong type, 404 when unknown).
    Org& requiredOrg() const;
    // `page`, 1 when missing; 400 when it is not a whole number of at least 1.
    int page() const;
};

enum class Access {
    Open,     // no session needed (hello)
    Session,  // a known session token
    SignedIn, // a known session with a signed-in user
};

using ActionHandler = ApiReply (*)(ActionContext&);

struct ActionSpec {
    const char* name;
    bool post;
    Access access;
    ActionHandler handler;
};

// The actions, grouped by the files that implement them.
QList<ActionSpec> sessionActions();
QList<ActionSpec> discoveryActions();
QList<ActionSpec> registrationActions();
QList<ActionSpec> profileActions();
QList<ActionSpec> membershipActions();
QList<ActionSpec> givingActions();
QList<ActionSpec> activityActions();

// Settles payments that have had their answer, applying completed ones to the organisation,
// the payer's donations and notifications. Run before every action.
void settlePayments(ServiceState& state);
