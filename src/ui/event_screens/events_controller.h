#pragma once

#include "app_state/load_tickets.h"
#include "common/data/list_state.h"
#include "common/data/record_list.h"
#include "records/event_summary.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace zawadio {

// The events tab: the upcoming or past events, narrowed by a search text, a page at a time.
//
// Every load asks the service for `events` with `when`, `page` and, when there is a search text,
// `q`. A first page replaces the list, a further page ("Show more") is appended. Loads are not
// queued or cancelled, but only the answer of the load started last is applied: an answer
// overtaken by a segment change, a search, a refresh or another "Show more" is dropped, and so
// is one asked before a sign-in or sign-out (when it was the newest, its page is asked again).
// Nothing arrives once the controller is gone. A failure shows only while the list is empty;
// otherwise the list stays as it was.
class EventsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString when READ when WRITE setWhen NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool more READ more NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(zawadio::ListState::View view READ view NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The events received; "Show more" is the list's footer, not a cell.
    Q_PROPERTY(zawadio::RecordList* records READ records CONSTANT)

public:
    // Time between the last edit of the search field and the search.
    static constexpr std::chrono::milliseconds searchDelay{450};

    explicit EventsController(QObject* parent = nullptr);
    ~EventsController() override;

    QString when() const { return m_when; }
    // Picks "upcoming" or "past" and loads its first page.
    void setWhen(const QString& when);
    QString searchText() const { return m_searchText; }
    int page() const { return m_page; }
    bool more() const { return m_records.more(); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error.value_or(QString()); }
    ListState::View view() const;
    QString emptyText() const;
    bool refreshing() const { return m_refreshes > 0; }
    RecordList* records() { return &m_records; }

    // Tests shorten the search delay.
    void setSearchDelay(std::chrono::milliseconds delay) { m_searchTimer.setInterval(delay); }

    // The first page, once.
    void start();
    // The search field changed: the search runs when no further change came for a while.
    Q_INVOKABLE void editSearch(const QString& fieldText);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    // Pull-to-refresh: the first page again; `refreshing` stays set until it has arrived.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshTask();

    // The first page (`next` false) or the page after the last one loaded.
    QCoro::Task<> load(bool next);

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void changed();
    void refreshingChanged();

private:
    void applySearch();

    RecordList m_records{RecordList::readerOf<records::EventSummary>()};
    QTimer m_searchTimer;
    QString m_when = QStringLiteral("upcoming");
    QString m_searchText;
    QString m_fieldText;
    int m_page = 1;
    bool m_loading = true;
    std::optional<QString> m_error;
    bool m_started = false;
    int m_refreshes = 0;
    LoadTickets m_loads;
};

} // namespace zawadio
