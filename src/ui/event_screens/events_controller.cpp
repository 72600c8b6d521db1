/*
 * Drives the events tab: segment, search and paging requests become `events` queries whose answers
 * fill a `RecordList`. Every change (segment, applied search, more, retry, refresh) starts a
 * coroutine load. Each load takes a ticket from `m_loads` and applies its answer only if that
 * ticket is still wanted. A single-shot timer delays searches until typing pauses. A counter keeps
 * `refreshing` set while any pull-to-refresh is still waiting.
 */
#include "event_screens/events_controller.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"

#include <QPointer>

namespace zawadio {

// Single-shot so that each `editSearch` restarts one countdown instead of queueing several
// searches.
EventsController::EventsController(QObject* parent) : QObject(parent) {
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &EventsController::applySearch);
}

// The pending search goes with the timer; answers still on their way find no controller.
EventsController::~EventsController() = default;

ListState::View EventsController::view() const {
    return ListState::of(m_records.recordCount() > 0, m_error.has_value(), m_loading);
}

// The message shown for an empty list depends on whether a search is active and on the current
// segment.
QString EventsController::emptyText() const {
    // A search that found nothing says so, like the directory, whichever segment it ran in.
    if (!m_searchText.isEmpty())
        return app().t(QStringLiteral("nothing_found"));
    return app().t(m_when == QLatin1String("past") ? QStringLiteral("no_past_events")
                                                   : QStringLiteral("no_upcoming_events"));
}

void EventsController::setWhen(const QString& when) {
    if (when == m_when)
        return;
    m_when = when;
    emit changed();
    // QML sets `when` before `componentComplete`, while `m_started` is still false, so only
    // `start` loads and the first page is not asked for twice.
    if (m_started)
        fireAndForget(load(false));
}

void EventsController::start() {
    if (m_started)
        return;
    m_started = true;
    fireAndForget(load(false));
}

void EventsController::editSearch(const QString& fieldText) {
    m_fieldText = fieldText;
    // Restarting resets the countdown. Edits at 0, 200 and 400 ms give one search at 850 ms.
    m_searchTimer.start();
}

void EventsController::applySearch() {
    // Trimmed, so a field of only spaces gives an empty search and the query carries no `q`.
    m_searchText = m_fieldText.trimmed();
    emit changed();
    fireAndForget(load(false));
}

void EventsController::loadMore() {
    fireAndForget(load(true));
}

void EventsController::retry() {
    fireAndForget(load(false));
}

void EventsController::refresh() {
    fireAndForget(refreshTask());
}

QCoro::Task<> EventsController::refreshTask() {
    QPointer<EventsController> self(this);
    // Only the change from 0 to 1 and from 1 back to 0 is signalled. With two overlapping pulls,
    // `refreshing` turns on at the first and off when the second finishes.
    if (++m_refreshes == 1)
        emit refreshingChanged();
    co_await load(false);
    // The count is touched only if the controller survived the wait.
    if (self && --m_refreshes == 0)
        emit refreshingChanged();
}

QCoro::Task<> EventsController::load(bool next) {
    QPointer<EventsController> self(this);
    // The ticket marks this load so that its answer can be checked after the await.
    const LoadTickets::Ticket ticket = m_loads.take();
    // An answer dropped only because the session changed: the same load for the new session.
    const auto askAgain = [this, next] { fireAndForget(load(next)); };
    // Set on every start but cleared only by an applied answer or failure, so a dropped answer
    // leaves the list loading until the newest one ends.
    m_loading = true;
    m_error.reset();
    emit changed();

    // With `m_page` 2, a further page asks for page 3. `m_page` itself moves only once that answer
    // is applied.
    Query query{{QStringLiteral("when"), m_when},
                {QStringLiteral("page"), QString::number(next ? m_page + 1 : 1)}};
    if (!m_searchText.isEmpty())
        query.append({QStringLiteral("q"), m_searchText});
    try {
        const QJsonObject answer = co_await app().api().get(QStringLiteral("events"), query);
        // `self` is checked first because the controller may be gone after the await. Only then is
        // the ticket (and `askAgain`, which captures `this`) consulted.
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        m_page = next ? m_page + 1 : 1;
        m_records.showAnswer(answer, next ? RecordList::Page::Next : RecordList::Page::First);
        m_loading = false;
        emit changed();
    } catch (const ApiException& failure) {
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        // A failure leaves `m_page` and the records unchanged.
        m_error = failure.message;
        m_loading = false;
        emit changed();
    }
}

} // namespace zawadio
