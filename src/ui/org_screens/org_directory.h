#pragma once

#include "api/zawa_api.h"
#include "app_state/load_tickets.h"
#include "common/data/list_state.h"
#include "common/data/record_list.h"
#include "records/org_summary.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace zawadio {

// The directory of organisations, one type at a time, narrowed by category and free text and
// received page by page. The screen draws it and forwards the user's choices.
//
// It starts with the type of `Pages.startType` and follows that value while it lives. The first
// page loads when the element is complete (from C++: `start()`).
//
// Overlapping loads: only the answer of the load started last is applied. An answer to an
// earlier request (a search typed further, a "Show more" overtaken by a new search) is dropped,
// so the list always matches the type, text and category last asked for. An answer asked before
// a sign-in or sign-out is dropped too; when it was the newest, its page is asked again.
class OrgDirectory : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool more READ more NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed)
    // The category row shows only with at least two categories.
    Q_PROPERTY(bool showCategories READ showCategories NOTIFY changed)
    // The organisations received, ending in the "Show more" cell while more pages follow.
    Q_PROPERTY(zawadio::RecordList* records READ records CONSTANT)
    Q_PROPERTY(zawadio::ListState::View view READ view NOTIFY changed)

public:
    // How long the search waits after the last change of the field.
    static constexpr std::chrono::milliseconds searchDelay{450};

    explicit OrgDirectory(QObject* parent = nullptr);
    ~OrgDirectory() override;

    QString type() const { return m_type; }
    QString query() const { return m_query; }
    QString category() const { return m_category; }
    int page() const { return m_page; }
    bool more() const { return m_records.more(); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    QStringList categories() const { return m_categories; }
    bool showCategories() const { return m_categories.size() >= 2; }
    RecordList* records() { return &m_records; }
    ListState::View view() const;

    // Tests shorten the search delay.
    void setSearchDelay(std::chrono::milliseconds delay) { m_searchTimer.setInterval(delay); }

    // The first load; only the first call does anything.
    void start();
    // The first page again (retry, pull, F5, a category chip).
    Q_INVOKABLE void reload();
    // The page after the last one received.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void setType(const QString& type);
    Q_INVOKABLE void chooseCategory(const QString& category);
    // The search field changed: the search runs once the field has been still for a moment.
    Q_INVOKABLE void onSearch(const QString& text);

    // One load, for a caller that waits for it.
    QCoro::Task<> load(bool nextPage = false);

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void changed();

private:
    void typeFromHome();
    void runSearch();
    // The `orgs` query for the first or the next page (built outside the coroutine: GCC 12
    // cannot brace-initialise from string literals inside one).
    Query request(bool nextPage) const;

    RecordList m_records{RecordList::readerOf<records::OrgSummary>(), RecordList::Ending::MoreCell};
    QTimer m_searchTimer;
    QString m_pendingSearch;
    bool m_started = false;
    // Only the latest load's answer is applied, and only in the session that asked.
    LoadTickets m_loads;

    QString m_type;
    QString m_query;
    QString m_category;
    int m_page = 1;
    bool m_loading = true;
    std::optional<QString> m_error;
    QStringList m_categories;
};

} // namespace zawadio
