/*
 * Turns the pager into the events list: each request puts the chosen `when` segment ahead of the
 * pager's page and search parameters, and the empty text depends on the search and the segment.
 */
#include "event_screens/event_directory.h"

#include "app_state/app_state.h"
#include "records/event_summary.h"

namespace zawadio {

EventDirectory::EventDirectory(QObject* parent)
    : PagedQuery(QStringLiteral("events"), RecordList::readerOf<zawadio::records::EventSummary>(),
                 RecordList::Ending::LastRecord, parent) {}

QString EventDirectory::emptyText() const {
    // A search that found nothing says so, like the directory, whichever segment it ran in.
    if (!searchText().isEmpty())
        return app().t(QStringLiteral("nothing_found"));
    // Any value other than "past" gets the upcoming text.
    return app().t(m_when == QLatin1String("past") ? QStringLiteral("no_past_events")
                                                   : QStringLiteral("no_upcoming_events"));
}

void EventDirectory::setWhen(const QString& when) {
    if (when == m_when)
        return;
    m_when = when;
    choiceChanged();
}

Query EventDirectory::request(int page) const {
    // The segment leads the query; the pager's page and search entries follow.
    Query query{{QStringLiteral("when"), m_when}};
    query.append(pageAndSearch(page));
    return query;
}

} // namespace zawadio
