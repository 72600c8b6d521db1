#include "org_screens/org_directory.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "navigation/pages.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

OrgDirectory::OrgDirectory(QObject* parent)
    : QObject(parent), m_type(Pages::instance().startType()) {
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &OrgDirectory::runSearch);
    connect(&Pages::instance(), &Pages::startTypeChanged, this, &OrgDirectory::typeFromHome);
}

// The observer and the timer go with the object; answers that arrive later are dropped.
OrgDirectory::~OrgDirectory() = default;

ListState::View OrgDirectory::view() const {
    return ListState::of(m_records.recordCount() > 0, m_error.has_value(), m_loading);
}

void OrgDirectory::start() {
    if (m_started)
        return;
    m_started = true;
    fireAndForget(load(false));
}

void OrgDirectory::reload() {
    fireAndForget(load(false));
}

void OrgDirectory::loadMore() {
    fireAndForget(load(true));
}

void OrgDirectory::setType(const QString& type) {
    m_type = type;
    m_category.clear();
    emit changed();
    fireAndForget(load(false));
}

void OrgDirectory::typeFromHome() {
    const QString shared = Pages::instance().startType();
    if (shared != m_type)
        setType(shared);
}

void OrgDirectory::chooseCategory(const QString& category) {
    m_category = category;
    fireAndForget(load(false));
}

void OrgDirectory::onSearch(const QString& text) {
    m_pendingSearch = text;
    m_searchTimer.start();
}

void OrgDirectory::runSearch() {
    m_query = m_pendingSearch.trimmed();
    fireAndForget(load(false));
}

Query OrgDirectory::request(bool nextPage) const {
    Query query{{QStringLiteral("type"), m_type},
                {QStringLiteral("page"), QString::number(nextPage ? m_page + 1 : 1)}};
    if (!m_query.isEmpty())
        query.append({QStringLiteral("q"), m_query});
    if (!m_category.isEmpty())
        query.append({QStringLiteral("category"), m_category});
    return query;
}

QCoro::Task<> OrgDirectory::load(bool nextPage) {
    const LoadTickets::Ticket ticket = m_loads.take();
    // An answer dropped only because the session changed: the same load for the new session.
    const auto askAgain = [this, nextPage] { fireAndForget(load(nextPage)); };
    m_loading = true;
    m_error.reset();
    emit changed();

    const Query query = request(nextPage);

    QPointer<OrgDirectory> self(this);
    try {
        const QJsonObject answer = co_await app().api().get(QStringLiteral("orgs"), query);
        if (!self || !m_loads.wantedOrAskAgain(ticket, askAgain))
            co_return;
        // The page counts from 1 again only once a first page has arrived: after a failed
        // first-page load the next "Show more" still follows the items on screen.
        m_page = nextPage ? m_page + 1 : 1;
        m_records.showAnswer(answer, nextPage ? RecordList::Page::Next : RecordList::Page::First);
        m_categories.clear();
        for (const QJsonValue& category : records::list(answer, QStringLiteral("categories")))
            m_categories.append(records::shownValue(category));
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
