/*
 * These helpers build success and failure replies and read request parameters. Each check either
 * returns a usable value or throws Refusal through refuseWith. An action can therefore read its
 * parameters in sequence and stop at the first bad one with a status and a message in the
 * request's language.
 */
#include "action_support.h"

ApiReply succeed(QJsonObject body) {
    body.insert(QStringLiteral("success"), true);
    return {200, body};
}

ApiReply refuse(int status, const QString& message, QJsonObject extra) {
    extra.insert(QStringLiteral("success"), false);
    extra.insert(QStringLiteral("message"), message);
    return {status, extra};
}

// The %1 in the message is filled only when an argument is given, and the refusal carries no extra
// fields.
void ActionContext::refuseWith(int status, Msg msg, const QString& arg) const {
    QString text = say(msg);
    if (!arg.isEmpty())
        text = text.arg(arg);
    throw Refusal{status, text, {}};
}

bool ActionContext::has(const QString& name) const {
    const QJsonValue v = request.params.value(name);
    return !v.isUndefined() && !v.isNull();
}

// A JSON number becomes text with up to 17 significant digits, so 2 gives "2" and 2.5 gives "2.5".
// A boolean, array or object is a 400.
QString ActionContext::optionalText(const QString& name) const {
    const QJsonValue v = request.params.value(name);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isUndefined() || v.isNull())
        return {};
    refuseWith(400, Msg::WrongFieldType, name);
}

QString ActionContext::requiredText(const QString& name) const {
    if (!has(name))
        refuseWith(400, Msg::MissingField, name);
    return optionalText(name);
}

// Refusals come in order: missing type, missing id, wrong type, then unknown organisation.
Org& ActionContext::requiredOrg() const {
    const QString type = requiredText(QStringLiteral("type"));
    const QString id = requiredText(QStringLiteral("id"));
    if (type != QLatin1String("charity") && type != QLatin1String("group"))
        refuseWith(400, Msg::BadOrgType);
    Org* org = state.catalogue.org(type, id);
    if (!org)
        refuseWith(404, Msg::OrgNotFound);
    return *org;
}

// The value " 2 " gives 2, and a JSON number 2 also gives 2. The values "0", "abc" and 2.5 ("2.5"
// fails toInt) each give a 400.
int ActionContext::page() const {
    if (!has(QStringLiteral("page")))
        return 1;
    bool ok = false;
    const int value = optionalText(QStringLiteral("page")).trimmed().toInt(&ok);
    if (!ok || value < 1)
        refuseWith(400, Msg::BadPage);
    return value;
}
