/*
 * Turns a `home` answer into what QML binds to. `setAnswer` stores the answer and reads its
 * charity, group and event lists once, keeping only the first `shownEvents` events. The figures
 * are built on each read of `stats`. The greeting follows the signed-in user's name and language
 * and is recomputed on `AppState::changed` and on each new answer. It is signalled only when its
 * text changes. `showGroups` points the directory at groups and switches to it.
 */
#include "home_screen/home_content.h"

#include "app_state/app_state.h"
#include "format/format.h"
#include "i18n/translations.h"
#include "navigation/pages.h"
#include "navigation/tabs.h"
#include "records/event_summary.h"
#include "records/org_summary.h"
#include "records/records.h"

#include <QVariantMap>

#include <tuple>

namespace zawadio {

namespace {

// Member names are Latin-1 literals, turned into `QString` for the JSON and map lookups.
QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The objects of a list member of the answer, each read as a `Record`.
template <typename Record>
QVariantList recordList(const QJsonObject& answer, const QString& member, qsizetype limit = -1) {
    QVariantList list;
    // A negative `limit` keeps every object. With 5, the loop stops once five records are in the
    // list.
    for (const QJsonObject& record : records::objects(answer, member)) {
        if (limit >= 0 && list.size() >= limit)
            break;
        list.append(QVariant::fromValue(Record::read(record)));
    }
    return list;
}

} // namespace

HomeContent::HomeContent(QObject* parent) : QObject(parent) {
    updateGreeting();
    // A sign-in or sign-out shows its greeting at once, without waiting for a new answer.
    connect(&app(), &AppState::changed, this, &HomeContent::updateGreeting);
}

void HomeContent::setAnswer(const QJsonObject& answer) {
    m_answer = answer;
    m_charities = recordList<records::OrgSummary>(m_answer, key("charities"));
    m_groups = recordList<records::OrgSummary>(m_answer, key("groups"));
    m_events = recordList<records::EventSummary>(m_answer, key("events"), shownEvents);
    // The greeting reads the current user record, so a new answer also refreshes it.
    // `greetingChanged` fires only if the text differs.
    updateGreeting();
    emit answerChanged();
}

void HomeContent::updateGreeting() {
    const QString greeting = greetingFor(records::User::read(app().userRecord()), app().lang());
    if (greeting == m_greeting)
        return;
    m_greeting = greeting;
    emit greetingChanged();
}

QString HomeContent::greetingFor(const records::User& user, const QString& lang) {
    // Trimmed first, so leading spaces do not make the first word empty.
    const QString name = user.name.trimmed();
    if (name.isEmpty())
        return i18n::tr(lang, key("welcome"));
    // "Amina Njeri" gives "Amina", which replaces `{name}` in the translated text.
    return i18n::tr(lang, key("hello_name")).replace(key("{name}"), name.section(u' ', 0, 0));
}

QVariantList HomeContent::stats() const {
    const QJsonObject stats = records::object(m_answer, key("stats"));
    // Each figure is its symbol, the member of `stats` holding its count, and the translation key
    // of its label. The members figure uses the label key `members_cap`.
    const std::tuple<const char*, const char*, const char*> figures[] = {
        {"volunteer_outline", "charities", "charities"},
        {"groups", "groups", "groups"},
        {"calendar_outline", "events", "events"},
        {"people", "members", "members_cap"}};
    QVariantList list;
    for (const auto& [symbol, member, label] : figures) {
        // A figure absent from `stats` shows as "0" and is formatted by `countText` like the
        // others.
        list.append(QVariantMap{{key("symbol"), key(symbol)},
                                {key("value"), countText(records::shown(stats, key(member), key("0")))},
                                {key("label"), app().t(key(label))}});
    }
    return list;
}

bool HomeContent::hasEvents() const {
    return !m_events.isEmpty();
}

void HomeContent::showGroups() {
    // The start type is set before the tab switch, so the directory shows groups when it appears.
    Pages::instance().setStartType(QStringLiteral("group"));
    Tabs::instance().setCurrent(Tabs::Directory);
}

} // namespace zawadio
