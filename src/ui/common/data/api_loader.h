#pragma once

#include "app_state/load_tickets.h"

#include <QJSValue>
#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zawadio {

// Runs one service call for a screen and holds what the screen shows: loading, the failure
// message with a retry, or the answer.
//
// The load function is fixed per loader; a screen that wants a fresh start makes a new loader.
// A C++ controller hands it a function, e.g.
//     ApiLoader loader{[type, id] { return app().api().get("org", {{"type", type}, {"id", id}});
//     }};
// (the function is copied for each call, so it may capture values but must not rely on its
// owner after the call has started). In QML a loader can instead name a read action and its
// query: `ApiLoader { action: "my_events" }`.
//
// The loader starts its one initial load when it is started: from QML when the element is
// complete, from C++ by `start()`. Retry clears the failure and loads again; refresh loads
// again keeping the answer on screen, and a failed refresh keeps it too. An answer or a failure
// that arrives after the loader is gone changes nothing, except that a failure reporting an
// ended sign-in signs the user out (unless the screen leaves that to others, see
// `setSignOutOnEndedSession`). While it shows the connection error, the loader retries once by
// itself each time the system reports the network reachable again.
//
// A screen whose own actions change what it shows (joining an organisation changes the
// membership in its answer) patches the held answer with `patchAnswer` instead of loading it
// again.
//
// Loads overlap (a refresh while the first load runs, a retry): only the answer of the newest
// load is applied, never one asked before a patch, and never one asked before a sign-in or
// sign-out. When the newest answer is dropped only because the session changed, the loader asks
// again for the new session, so the screen does not wait for nothing.
class ApiLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QJsonObject answer READ answer NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(QJSValue query READ query WRITE setQuery NOTIFY queryChanged)

public:
    enum class Status { Loading, Failed, Content };
    Q_ENUM(Status)

    using LoadFunction = std::function<QCoro::Task<QJsonObject>()>;

    explicit ApiLoader(QObject* parent = nullptr);
    explicit ApiLoader(LoadFunction load, QObject* parent = nullptr);
    ~ApiLoader() override;

    // Content while an answer is held, else failed while a failure is held, else loading.
    Status status() const;
    QJsonObject answer() const { return m_answer.value_or(QJsonObject()); }
    bool hasAnswer() const { return m_answer.has_value(); }
    // The message of the last failure; kept, but not shown, while there is an answer.
    QString error() const { return m_error.value_or(QString()); }
    bool refreshing() const { return m_refreshes > 0; }

    QString action() const { return m_action; }
    void setAction(const QString& action);
    QJSValue query() const { return m_query; }
    void setQuery(const QJSValue& query);

    // Replaces the function used by the next load; it does not load.
    void setLoadFunction(LoadFunction load);

    // The initial load; only the first call with a load function (or an action) does anything.
    void start();
    // After a failure: clears it, so the loading view shows at once, and loads again.
    Q_INVOKABLE void retry();
    // Loads again without clearing anything; `refreshing` is set until the answer or the failure
    // has been handled, and `refreshed` then fires (for a pull-to-refresh indicator).
    Q_INVOKABLE void refresh();
    // The same for a C++ caller, which can wait for it.
    QCoro::Task<> refreshTask();
    // Loads again without clearing anything and without `refreshing`: a screen that loads again
    // after an action of its own, with no pull-to-refresh indicator to show.
    QCoro::Task<> load();

    // Changes the held answer in place and tells the screen; without an answer it does nothing.
    // The next answer that arrives replaces the patched one.
    void patchAnswer(const std::function<void(QJsonObject&)>& change);

    // Whether a failure reporting an ended sign-in signs the user out (the default). A screen
    // that leaves the sign-in to the rest of the app turns it off; the failure is then shown
    // like any other.
    void setSignOutOnEndedSession(bool signOut) { m_signOutOnEndedSession = signOut; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void refreshingChanged();
    void refreshed();
    void actionChanged();
    void queryChanged();

private:
    LoadFunction currentLoadFunction() const;

    void retryWhenBackOnline();

    LoadFunction m_load;
    QString m_action;
    QJSValue m_query;
    bool m_started = false;
    bool m_complete = false;
    bool m_signOutOnEndedSession = true;
    LoadTickets m_loads;
    std::optional<QJsonObject> m_answer;
    std::optional<QString> m_error;
    // The failure on screen is the connection error.
    bool m_offline = false;
    int m_refreshes = 0;
};

} // namespace zawadio
