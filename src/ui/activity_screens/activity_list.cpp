#include "activity_screens/activity_list.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "event_screens/event_pages.h"
#include "org_screens/orgs.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

ActivityList::ActivityList(ApiLoader::LoadFunction load, QObject* parent)
    : QObject(parent), m_loader(new ApiLoader(std::move(load), this)) {
    connect(m_loader, &ApiLoader::changed, this, &ActivityList::showAnswer);
    m_loader->start();
}

void ActivityList::showAnswer() {
    if (m_loader->hasAnswer() && m_loader->answer() != m_shownAnswer) {
        m_shownAnswer = m_loader->answer();
        m_records.showAnswer(*m_shownAnswer, RecordList::Page::First);
    }
    emit changed();
}

ListState::View ActivityList::view() const {
    const ApiLoader::Status status = m_loader->status();
    return ListState::of(status == ApiLoader::Status::Content && m_records.recordCount() > 0,
                         status == ApiLoader::Status::Failed, status == ApiLoader::Status::Loading);
}

ApiLoader::LoadFunction ActivityList::reading(const QString& action) {
    return [action] { return app().api().get(action); };
}

MyEventsController::MyEventsController(QObject* parent)
    : ActivityList(reading(QStringLiteral("my_events")), parent) {}

void MyEventsController::open(const QJsonObject& event) {
    if (const auto id = records::nonEmptyText(event, QStringLiteral("id")))
        openEvent(*id);
}

namespace {

// Waits for the organisation's page to close, then refreshes the list if it is still there.
QCoro::Task<> openThenRefresh(QString type, QString id, QPointer<ApiLoader> list) {
    co_await openOrg(std::move(type), std::move(id));
    if (list)
        list->refresh();
}

} // namespace

MyOrgsController::MyOrgsController(QObject* parent)
    : ActivityList(reading(QStringLiteral("my_orgs")), parent) {}

void MyOrgsController::open(const QJsonObject& org) {
    const auto type = records::nonEmptyText(org, QStringLiteral("type"));
    const auto id = records::nonEmptyText(org, QStringLiteral("id"));
    if (type && id)
        fireAndForget(openThenRefresh(*type, *id, QPointer<ApiLoader>(loader())));
}

} // namespace zawadio
