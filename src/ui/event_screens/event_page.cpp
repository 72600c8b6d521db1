#include "event_screens/event_page.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "format/format.h"
#include "common/links.h"
#include "common/messages.h"
#include "navigation/pages.h"
#include "platform/platform_services.h"
#include "records/records.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <tuple>

namespace zawadio {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

EventPage::EventPage(QObject* parent) : QObject(parent), m_loader(this) {
    m_loader.setSignOutOnEndedSession(false);
    connect(&m_loader, &ApiLoader::changed, this, &EventPage::changed);
}

EventPage::~EventPage() = default;

void EventPage::setEventId(const QString& id) {
    if (id == m_eventId)
        return;
    m_eventId = id;
    emit eventIdChanged();
    if (m_complete)
        start();
}

void EventPage::componentComplete() {
    m_complete = true;
    start();
}

void EventPage::start() {
    if (m_eventId.isEmpty())
        return;
    m_loader.setLoadFunction(
        [query = Query{{key("id"), m_eventId}}] { return app().api().get(key("event"), query); });
    m_loader.start();
}

QJsonObject EventPage::event() const {
    return records::object(m_loader.answer(), key("event"));
}

QString EventPage::cover() const {
    return records::text(event(), key("cover"));
}

QString EventPage::name() const {
    return records::text(event(), key("name"));
}

QString EventPage::dateLine() const {
    const QJsonObject record = event();
    const std::optional<QString> date = records::optionalText(record, key("date"));
    QString line = dateText(date.value_or(QString()), app().lang());
    const QString time = records::shown(record, key("time"));
    if (!time.isEmpty())
        line += QStringLiteral(" · ") + time;
    return line;
}

QString EventPage::placeLine() const {
    const QJsonObject record = event();
    const std::optional<QString> location = records::nonEmptyText(record, key("location"));
    if (!location)
        return {};
    const QString address = records::shown(record, key("address"));
    return address.isEmpty() ? *location : *location + QStringLiteral(", ") + address;
}

bool EventPage::hasOrg() const {
    return records::optionalObject(event(), key("org")).has_value();
}

QString EventPage::orgName() const {
    return records::text(records::object(event(), key("org")), key("name"));
}

namespace {

// The goal as a whole number; none when the event has no goal of at least one person.
std::optional<qint64> goalOf(const QJsonObject& event) {
    if (!event.value(QStringLiteral("goal")).isDouble())
        return std::nullopt;
    const qint64 goal = records::integer(event, QStringLiteral("goal"));
    if (goal < 1)
        return std::nullopt;
    return goal;
}

} // namespace

QString EventPage::figuresText() const {
    const QJsonObject record = event();
    const QString participants =
        countText(QString::number(records::integer(record, key("participants"))));
    const std::optional<qint64> goal = goalOf(record);
    if (!goal)
        return app().t("people_going").replace(key("{n}"), participants);
    return app()
        .t("people_of_goal")
        .replace(key("{n}"), participants)
        .replace(key("{goal}"), countText(QString::number(*goal)));
}

bool EventPage::showsBar() const {
    return goalOf(event()).has_value();
}

double EventPage::progress() const {
    const QJsonObject record = event();
    const std::optional<qint64> goal = goalOf(record);
    if (!goal)
        return 0;
    const double share = double(records::integer(record, key("participants"))) / double(*goal);
    return std::clamp(share, 0.0, 1.0);
}

EventPage::Registration EventPage::registration() const {
    const QJsonObject record = event();
    if (records::flag(record, key("registered")))
        return Registration::Registered;
    return records::flag(record, key("can_register")) ? Registration::Open : Registration::Over;
}

QString EventPage::buttonText() const {
    switch (registration()) {
    case Registration::Registered:
        return app().t("you_are_registered");
    case Registration::Open:
        return app().t("register_event");
    case Registration::Over:
        break;
    }
    return app().t("event_ended");
}

bool EventPage::canPress() const {
    return hasEvent() && registration() == Registration::Open && !m_busy;
}

QString EventPage::aboutText() const {
    const QJsonObject record = event();
    const std::optional<QString> full = records::optionalText(record, key("full_description"));
    return (full ? *full : records::text(record, key("description"))).trimmed();
}

QVariantList EventPage::organiserRows() const {
    const std::optional<QJsonObject> organiser = records::optionalObject(event(), key("organizer"));
    if (!organiser)
        return {};
    using Action = ContactRow::Action;
    const std::tuple<const char*, const char*, Action> fields[] = {
        {"name", "person_outline", Action::None},
        {"phone", "phone", Action::Call},
        {"email", "mail", Action::Mail},
        {"website", "globe", Action::Browse}};
    QList<ContactRow> rows;
    for (const auto& [field, symbol, action] : fields) {
        if (const std::optional<QString> value = records::nonEmptyText(*organiser, key(field))) {
            // A phone number is shown in the app's one format and called as it came.
            const QString shown = action == Action::Call ? phoneText(*value) : *value;
            rows.append({key(symbol), shown, action, *value});
        }
    }
    return contactRows(rows);
}

void EventPage::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit changed();
}

void EventPage::registerForEvent() {
    fireAndForget(registerTask());
}

QCoro::Task<> EventPage::registerTask() {
    QPointer<EventPage> self(this);
    const bool signedIn = co_await signInFirst();
    if (!signedIn || !self)
        co_return;
    setBusy(true);
    try {
        Body body{{key("id"), m_eventId}};
        const QJsonObject answer =
            co_await app().api().post(key("event_register"), std::move(body));
        if (!self)
            co_return;
        showMessage(records::text(answer, key("message")));
        co_await m_loader.load();
    } catch (const ApiException& failure) {
        if (self)
            showMessage(failure.message, true);
    }
    if (self)
        setBusy(false);
}

void EventPage::copyLink() {
    if (Clipboard* clipboard = PlatformServices::clipboard())
        clipboard->setText(records::text(event(), key("share_url")));
    showMessage(app().t("link_copied"));
}

void EventPage::openOrganisation() {
    const QJsonObject org = records::object(event(), key("org"));
    Pages::instance().openOrg(records::text(org, key("type")), records::text(org, key("id")));
}

} // namespace zawadio
