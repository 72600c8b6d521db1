#pragma once

#include "api/zawa_api.h"
#include "app_state/load_tickets.h"
#include "common/data/list_state.h"
#include "common/data/record_list.h"

#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace zawadio {

// A list that the service sends page by page and the user narrows with a search text: the
// records received, the page number, loading and the last failure, the search field's delay, and
// the user's acts on it, each with one name:
// - `refresh()` (pull, F5): the first page again, the records staying on screen meanwhile;
//   `refreshing` is set until its answer has been handled;
// - `retry()` ("Try again"): the first page again after a failure;
// - `showMore()`: the page after the last one received, appended below the records shown;
// - `editSearch(text)`: the search runs once the field has been still for `searchDelay`.
// A list type (the directory, the events tab) adds its own choices and says which service action
// it reads and with which query; a change of a choice asks for the first page again.
//
// Loads are not queued or cancelled, but only the answer of the load started last is applied: an
// answer overtaken by a choice, a search, a refresh or another "Show more" is dropped, and so is
// one asked before a sign-in or sign-out (when it was the newest, its page is asked again for the
// new session). Nothing arrives once the list is gone. A failure shows only while there are no
// records; otherwise the records stay as they were, and "Show more" asks the same page again.
class PagedQuery : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list type (the directory, the events) says what it reads")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool more READ more NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(zawadio::ListState::View view READ view NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(zawadio::RecordList* records READ records CONSTANT)

public:
    // How long the search waits after the last change of the field.
    static constexpr std::chrono::milliseconds searchDelay{450};

    ~PagedQuery() override;

    // The applied search text (trimmed); empty sends no `q`.
    QString searchText() const { return m_searchText; }
    int page() const { return m_page; }
    bool more() const { return m_records.more(); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    ListState::View view() const;
    bool refreshing() const { return m_refreshes > 0; }
    RecordList* records() { return &m_records; }
    const RecordList* records() const { return &m_records; }

    // Tests shorten the search delay.
    void setSearchDelay(std::chrono::milliseconds delay) { m_searchTimer.setInterval(delay); }

    // The first page; only the first call does anything (from QML: when the element is complete).
    void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void showMore();
    // The search field changed: every change searches again once the field is still, even when
    // the trimmed text is the one already applied.
    Q_INVOKABLE void editSearch(const QString& fieldText);

    // `refresh()` for a caller that waits until its answer has been handled.
    QCoro::Task<> refreshTask();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void changed();
    void refreshingChanged();

protected:
    PagedQuery(QString action, RecordList::Reader reader, RecordList::Ending ending,
               QObject* parent);

    // The query of one page, in the order the service documents: the list type's leading
    // choice, then `pageAndSearch(page)`, then any further narrowing.
    virtual Query request(int page) const = 0;
    // `page`, then `q` when there is a search text.
    Query pageAndSearch(int page) const;
    // An answer that is being applied, before the screen is told; the list type reads what else
    // it needs from it.
    virtual void answered(const QJsonObject& answer) { Q_UNUSED(answer) }
    // A choice of the list type changed: tells the screen and, once started, asks for the first
    // page.
    void choiceChanged();
    // One load of the first page or of the page after the last one received.
    QCoro::Task<> load(RecordList::Page which);

private:
    void applySearch();

    const QString m_action;
    RecordList m_records;
    QTimer m_searchTimer;
    QString m_fieldText;
    QString m_searchText;
    bool m_started = false;
    int m_page = 1;
    bool m_loading = true;
    std::optional<QString> m_error;
    int m_refreshes = 0;
    // Only the newest load's answer is applied, and only in the session that asked.
    LoadTickets m_loads;
};

} // namespace zawadio
