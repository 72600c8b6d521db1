/*
 * Lists loaded from one service read. ActivityList owns an ApiLoader started at construction and a
 * RecordList; each loader change hands a new answer once to the RecordList as its first page and
 * re-emits changed. view folds the loader status and the record count into one list state. The
 * my-events and my-orgs controllers only pick the action and reader and open an item; opening an
 * organisation refreshes the list when its page closes.
 */
#include "activity_screens/activity_list.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "navigation/pages.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

ActivityList::ActivityList(ApiLoader::LoadFunction load, RecordList::Reader reader,
                           QObject* parent)
    : QObject(parent), m_loader(new ApiLoader(std::move(load), this)),
      m_records(std::move(reader)) {
    // Connected before start, so any change the start emits already reaches showAnswer.
    connect(m_loader, &ApiLoader::changed, this, &ActivityList::showAnswer);
    m_loader->start();
}

void ActivityList::showAnswer() {
    // The answer is compared with the last one shown, so repeated changes with the same answer do
    // not rebuild the records; changed still goes out for the status.
    if (m_loader->hasAnswer() && m_loader->answer() != m_shownAnswer) {
        m_shownAnswer = m_loader->answer();
        m_records.showAnswer(*m_shownAnswer, RecordList::Page::First);
    }
    emit changed();
}

ListState::View ActivityList::view() const {
    const ApiLoader::Status status = m_loader->status();
    // Content counts only when the answer holds at least one record.
    return ListState::of(status == ApiLoader::Status::Content && m_records.recordCount() > 0,
                         status == ApiLoader::Status::Failed, status == ApiLoader::Status::Loading);
}

ApiLoader::LoadFunction ActivityList::reading(const QString& action) {
    // action is captured by value, so every later refresh reads the same action again.
    return [action] { return app().api().get(action); };
}

MyEventsController::MyEventsController(QObject* parent)
    : ActivityList(reading(QStringLiteral("my_events")),
                   RecordList::readerOf<records::EventSummary>(), parent) {}

void MyEventsController::open(const records::EventSummary& event) {
    // A summary without an id opens nothing.
    if (!event.id.isEmpty())
        openEvent(event.id);
}

namespace {

// Waits for the organisation's page to close, then refreshes the list if it is still there.
QCoro::Task<> openThenRefresh(QString type, QString id, QPointer<ApiLoader> list) {
    co_await openOrg(std::move(type), std::move(id));
    // The pointer is null when the loader was deleted while the page was open, and then no refresh
    // is made.
    if (list)
        list->refresh();
}

} // namespace

MyOrgsController::MyOrgsController(QObject* parent)
    : ActivityList(reading(QStringLiteral("my_orgs")),
                   RecordList::readerOf<records::OrgSummary>(), parent) {}

void MyOrgsController::open(const records::OrgSummary& org) {
    // Both type and id are needed to open an organisation; a guarded pointer to the loader goes
    // along so the later refresh is skipped if the list is gone.
    if (!org.type.isEmpty() && !org.id.isEmpty())
        fireAndForget(openThenRefresh(org.type, org.id, QPointer<ApiLoader>(loader())));
}

} // namespace zawadio
