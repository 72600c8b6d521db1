#include "common/data/api_loader.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/data/back_online.h"

#include <QJSValueIterator>
#include <QPointer>

#include <exception>

namespace zawadio {

ApiLoader::ApiLoader(QObject* parent) : QObject(parent) {
    retryWhenBackOnline();
}

ApiLoader::ApiLoader(LoadFunction load, QObject* parent)
    : QObject(parent), m_load(std::move(load)) {
    retryWhenBackOnline();
}

void ApiLoader::retryWhenBackOnline() {
    // Only a failure on screen is tried again, and only a connection failure: a refusal of the
    // service would only be refused again, and an answer on screen stays as it is.
    connect(&BackOnline::instance(), &BackOnline::backOnline, this, [this] {
        if (m_offline && status() == Status::Failed && m_refreshes == 0)
            retry();
    });
}

ApiLoader::~ApiLoader() = default;

ApiLoader::Status ApiLoader::status() const {
    if (m_answer)
        return Status::Content;
    if (m_error)
        return Status::Failed;
    return Status::Loading;
}

void ApiLoader::setAction(const QString& action) {
    if (action == m_action)
        return;
    m_action = action;
    emit actionChanged();
    // An action that arrives after the element was complete starts the initial load.
    if (m_complete)
        start();
}

void ApiLoader::setQuery(const QJSValue& query) {
    m_query = query;
    emit queryChanged();
}

void ApiLoader::setLoadFunction(LoadFunction load) {
    m_load = std::move(load);
}

ApiLoader::LoadFunction ApiLoader::currentLoadFunction() const {
    if (m_load)
        return m_load;
    if (m_action.isEmpty())
        return {};
    // The query keeps the order in which its members were written.
    Query query;
    if (m_query.isObject()) {
        QJSValueIterator member(m_query);
        while (member.hasNext()) {
            member.next();
            query.append({member.name(), member.value().toString()});
        }
    }
    return [action = m_action, query] { return app().api().get(action, query); };
}

void ApiLoader::componentComplete() {
    m_complete = true;
    start();
}

void ApiLoader::start() {
    if (m_started || !currentLoadFunction())
        return;
    m_started = true;
    fireAndForget(load());
}

void ApiLoader::retry() {
    m_error.reset();
    m_offline = false;
    emit changed();
    fireAndForget(load());
}

void ApiLoader::refresh() {
    fireAndForget(refreshTask());
}

QCoro::Task<> ApiLoader::refreshTask() {
    QPointer<ApiLoader> self(this);
    if (++m_refreshes == 1)
        emit refreshingChanged();
    std::exception_ptr failure;
    try {
        co_await load();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        if (--m_refreshes == 0)
            emit refreshingChanged();
        emit refreshed();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void ApiLoader::patchAnswer(const std::function<void(QJsonObject&)>& change) {
    if (!m_answer)
        return;
    // Answers asked before the change would undo it.
    m_loads.userChanged();
    change(*m_answer);
    emit changed();
}

QCoro::Task<> ApiLoader::load() {
    // The function lives in this frame for the whole call, whatever happens to the loader.
    const LoadFunction loadFunction = currentLoadFunction();
    if (!loadFunction)
        co_return;
    QPointer<ApiLoader> self(this);
    // Read now: an ended sign-in signs out even when the loader is gone by the time it fails.
    const bool signOut = m_signOutOnEndedSession;
    const LoadTickets::Ticket ticket = m_loads.take();
    // An answer dropped only because the session changed: the same load for the new session.
    const auto askAgain = [this] { fireAndForget(load()); };
    try {
        QJsonObject answer = co_await loadFunction();
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        m_answer = std::move(answer);
        m_error.reset();
        m_offline = false;
        emit changed();
    } catch (const ApiException& failure) {
        // Judged before the sign-out below, which starts a new session of its own.
        const bool wanted = self && m_loads.wantedOrAskAgain(ticket, askAgain);
        // Only the session that asked can have ended: a sign-in since has a session of its own.
        // Asked of the application state, not of the loader, which may be gone by now.
        if (failure.sessionEnded && signOut && ticket.session == app().session())
            app().signedOut();
        if (!wanted)
            co_return;
        m_error = failure.message;
        m_offline = failure.message == app().api().noConnection();
        emit changed();
    }
}

} // namespace zawadio
