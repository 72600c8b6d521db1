/*
 * Backs the screen of one event: its own ApiLoader fetches the `event` answer by id, each answer
 * is read once into m_event, and every line shown is worked out from m_event on read, all
 * announced by the one changed signal. Loading waits for both an id and componentComplete.
 * Registration is a coroutine that signs in first, posts the registration, shows the service's
 * message and loads the event again, with m_busy holding the button meanwhile.
 */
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
    connect(&m_loader, &ApiLoader::changed, this, [this] {
        // Every loader change reads the event again, so the getters never parse JSON.
        m_event = records::Event::read(records::object(m_loader.answer(), key("event")));
        emit changed();
    });
}

EventPage::~EventPage() = default;

void EventPage::setEventId(const QString& id) {
    if (id == m_eventId)
        return;
    m_eventId = id;
    emit eventIdChanged();
    // Before componentComplete only the id is stored; componentComplete starts the load itself, so
    // an id set in QML loads once.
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
    // The id is captured by value, so a later id installs a new load function instead of changing
    // this one.
    m_loader.setLoadFunction(
        [query = Query{{key("id"), m_eventId}}] { return app().api().get(key("event"), query); });
    m_loader.start();
}

QString EventPage::cover() const {
    return m_event.cover;
}

QString EventPage::name() const {
    return m_event.name;
}

QString EventPage::dateLine() const {
    QString line = dateText(m_event.date, app().lang());
    if (!m_event.time.isEmpty())
        line += QStringLiteral(" · ") + m_event.time;
    return line;
}

QString EventPage::placeLine() const {
    if (m_event.location.isEmpty())
        return {};
    return m_event.address.isEmpty() ? m_event.location
                                     : m_event.location + QStringLiteral(", ") + m_event.address;
}

bool EventPage::hasOrg() const {
    return m_event.hasOrg;
}

QString EventPage::orgName() const {
    return m_event.orgName;
}

QString EventPage::figuresText() const {
    const QString participants = countText(QString::number(m_event.participants));
    // A goal below 1 means no goal, so only {n} is filled; otherwise {goal} is filled as well,
    // both formatted by countText.
    if (m_event.goal < 1)
        return app().t("people_going").replace(key("{n}"), participants);
    return app()
        .t("people_of_goal")
        .replace(key("{n}"), participants)
        .replace(key("{goal}"), countText(QString::number(m_event.goal)));
}

bool EventPage::showsBar() const {
    return m_event.goal >= 1;
}

double EventPage::progress() const {
    if (!showsBar())
        return 0;
    // The goal is at least 1 here, so there is no division by zero; 20 of 50 gives 0.4, and 60 of
    // 50 is held at 1.0.
    return std::clamp(double(m_event.participants) / double(m_event.goal), 0.0, 1.0);
}

EventPage::Registration EventPage::registration() const {
    // Being registered wins over the open flag.
    if (m_event.registered)
        return Registration::Registered;
    return m_event.canRegister ? Registration::Open : Registration::Over;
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
    // Needs a loaded answer, so the button stays off while the first load runs.
    return hasEvent() && registration() == Registration::Open && !m_busy;
}

QString EventPage::aboutText() const {
    return m_event.about;
}

QVariantList EventPage::organiserRows() const {
    if (!m_event.hasOrganiser)
        return {};
    using Action = ContactRow::Action;
    const records::Organiser& organiser = m_event.organiser;
    // Each entry refers to the organiser's own field; the array order is the row order, and empty
    // fields are skipped, so an organiser with only a phone gives one row.
    const std::tuple<const QString&, const char*, Action> fields[] = {
        {organiser.name, "person_outline", Action::None},
        {organiser.phone, "phone", Action::Call},
        {organiser.email, "mail", Action::Mail},
        {organiser.website, "globe", Action::Browse}};
    QList<ContactRow> rows;
    for (const auto& [value, symbol, action] : fields) {
        if (value.isEmpty())
            continue;
        // A phone number is shown in the app's one format and called as it came.
        const QString shown = action == Action::Call ? phoneText(value) : value;
        // The shown text and the raw value travel separately; the raw value is what the action
        // uses.
        rows.append({key(symbol), shown, action, value});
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
    // The page can be destroyed while sign-in or a request runs, so self is checked after every
    // await; a sign-in that does not complete simply ends the task.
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
        // Loading again after success brings the registration state and the participant count from
        // the service.
        co_await m_loader.load();
    } catch (const ApiException& failure) {
        // A refused registration shows the service's message as an error; busy is cleared on both
        // paths while the page exists.
        if (self)
            showMessage(failure.message, true);
    }
    if (self)
        setBusy(false);
}

void EventPage::copyLink() {
    if (Clipboard* clipboard = PlatformServices::clipboard())
        clipboard->setText(m_event.shareUrl);
    showMessage(app().t("link_copied"));
}

void EventPage::openOrganisation() {
    Pages::instance().openOrg(m_event.orgType, m_event.orgId);
}

} // namespace zawadio
