#pragma once

#include "common/data/api_loader.h"
#include "common/data/list_state.h"
#include "common/data/record_list.h"
#include "records/event_summary.h"
#include "records/org_summary.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zawadio {

// One list of the signed-in user's activity: the loader of its service action, started when the
// screen opens, and the `items` of the answer in the order received (an absent list, or members
// that are not objects, count as nothing). Each answer is one page; the service sends no more.
// Nothing is kept between openings.
class ActivityList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each activity screen has its own list")
    Q_PROPERTY(zawadio::ApiLoader* loader READ loader CONSTANT)
    Q_PROPERTY(zawadio::RecordList* records READ records CONSTANT)
    // The empty view (an answer that lists nothing) is not pulled to refresh.
    Q_PROPERTY(zawadio::ListState::View view READ view NOTIFY changed)

public:
    ApiLoader* loader() const { return m_loader; }
    RecordList* records() { return &m_records; }
    const RecordList* records() const { return &m_records; }
    ListState::View view() const;

signals:
    // The loader's state or the records changed.
    void changed();

protected:
    // `reader` makes the typed record of each row.
    ActivityList(ApiLoader::LoadFunction load, RecordList::Reader reader, QObject* parent);
    // A loader for a read action without parameters.
    static ApiLoader::LoadFunction reading(const QString& action);

private:
    void showAnswer();

    ApiLoader* m_loader;
    RecordList m_records;
    // The answer whose items are shown: a failed refresh or a retry leaves the cells as they are.
    std::optional<QJsonObject> m_shownAnswer;
};

// The events the user registered for; a row opens its event.
class MyEventsController : public zawadio::ActivityList { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyEventsController(QObject* parent = nullptr);

    Q_INVOKABLE void open(const zawadio::records::EventSummary& event);
};

// The organisations the user belongs to. A row opens the organisation's page; when that page
// closes the list loads again, so an organisation left there is gone from it.
class MyOrgsController : public zawadio::ActivityList { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyOrgsController(QObject* parent = nullptr);

    Q_INVOKABLE void open(const zawadio::records::OrgSummary& org);
};

} // namespace zawadio
