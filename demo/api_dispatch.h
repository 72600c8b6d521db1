// The action endpoint: decodes the envelope (action, method, language, token, parameters),
// checks the session and hands the request to its action.
#pragma once

#include "action_support.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>

struct HttpCall {
    QByteArray method;   // "GET", "POST", ...
    QByteArray rawQuery; // still percent-encoded, form style ('+' is a space)
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

// key=value pairs of a form-encoded text; the first occurrence of a key wins.
QList<QPair<QString, QString>> decodeForm(const QByteArray& encoded);

class ApiDispatcher {
public:
    explicit ApiDispatcher(ServiceState& state);

    // Answers one call; `action` receives the action's name for the request log.
    ApiReply handle(const HttpCall& call, QString* action);

private:
    ApiReply run(const ActionSpec& spec, const ApiRequest& request);

    ServiceState& m_state;
    QHash<QString, ActionSpec> m_actions;
};
