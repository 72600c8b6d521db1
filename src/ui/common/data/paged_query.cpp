#include "common/data/paged_query.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"

#include <QPointer>

namespace zawadio {

PagedQuery::PagedQuery(QString action, RecordList::Reader reader, RecordList::Ending ending,
                       QObject* parent)
    : QObject(parent), m_action(std::move(action)), m_records(std::move(reader), ending) {
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &PagedQuery::applySearch);
}

// The pending search goes with the timer; answers still on their way find no list.
PagedQuery::~PagedQuery() = default;

ListState::View PagedQuery::view() const {
    return ListState::of(m_records.recordCount() > 0, m_error.has_value(), m_loading);
}

void PagedQuery::start() {
    if (m_started)
        return;
    m_started = true;
    fireAndForget(load(RecordList::Page::First));
}

void PagedQuery::refresh() {
    fireAndForget(refreshTask());
}

QCoro::Task<> PagedQuery::refreshTask() {
    QPointer<PagedQuery> self(this);
    if (++m_refreshes == 1)
        emit refreshingChanged();
    co_await load(RecordList::Page::First);
    if (self && --m_refreshes == 0)
        emit refreshingChanged();
}

void PagedQuery::retry() {
    fireAndForget(load(RecordList::Page::First));
}

void PagedQuery::showMore() {
    fireAndForget(load(RecordList::Page::Next));
}

void PagedQuery::editSearch(const QString& fieldText) {
    m_fieldText = fieldText;
    m_searchTimer.start();
}

void PagedQuery::applySearch() {
    m_searchText = m_fieldText.trimmed();
    emit changed();
    fireAndForget(load(RecordList::Page::First));
}

void PagedQuery::choiceChanged() {
    emit changed();
    if (m_started)
        fireAndForget(load(RecordList::Page::First));
}

Query PagedQuery::pageAndSearch(int page) const {
    Query query{{QStringLiteral("page"), QString::number(page)}};
    if (!m_searchText.isEmpty())
        query.append({QStringLiteral("q"), m_searchText});
    return query;
}

QCoro::Task<> PagedQuery::load(RecordList::Page which) {
    QPointer<PagedQuery> self(this);
    const LoadTickets::Ticket ticket = m_loads.take();
    // An answer dropped only because the session changed: the same load for the new session.
    const auto askAgain = [this, which] { fireAndForget(load(which)); };
    const bool next = which == RecordList::Page::Next;
    m_loading = true;
    m_error.reset();
    emit changed();

    const Query query = request(next ? m_page + 1 : 1);
    try {
        const QJsonObject answer = co_await app().api().get(m_action, query);
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        // The page counts from 1 again only once a first page has arrived: after a failed
        // first-page load the next "Show more" still follows the records on screen.
        m_page = next ? m_page + 1 : 1;
        m_records.showAnswer(answer, which);
        answered(answer);
        m_loading = false;
        emit changed();
    } catch (const ApiException& failure) {
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        m_error = failure.message;
        m_loading = false;
        emit changed();
    }
}

} // namespace zawadio
