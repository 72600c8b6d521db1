#include "org_screens/org_page.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "format/format.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "records/event_summary.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

namespace {

// The request arguments, built outside the coroutines: GCC 12 cannot brace-initialise from
// string literals inside one.
Query orgQuery(const QString& type, const QString& id) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
}
Body orgBody(const QString& type, const QString& id) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
}

} // namespace

OrgPage::OrgPage(QObject* parent) : QObject(parent), m_loader(this) {
    m_loader.setSignOutOnEndedSession(false);
    connect(&m_loader, &ApiLoader::changed, this, [this] {
        emit changed();
        // Opened from a donation link: the sheet opens once, after the first answer.
        if (m_loader.hasAnswer() && std::exchange(m_donateOnLoad, false))
            donate();
    });
}

OrgPage::~OrgPage() = default;

void OrgPage::setType(const QString& type) {
    if (type == m_type)
        return;
    m_type = type;
    emit argumentsChanged();
}

void OrgPage::setId(const QString& id) {
    if (id == m_id)
        return;
    m_id = id;
    emit argumentsChanged();
}

void OrgPage::setDonateOnLoad(bool donate) {
    if (donate == m_donateOnLoad)
        return;
    m_donateOnLoad = donate;
    emit argumentsChanged();
}

QJsonObject OrgPage::org() const {
    return records::object(m_loader.answer(), QStringLiteral("org"));
}

OrgPage::MembershipButton OrgPage::membershipButton() const {
    const QString membership =
        records::text(org(), QStringLiteral("membership"), QStringLiteral("none"));
    if (membership == QLatin1String("admin"))
        return MembershipButton::Manage;
    if (membership == QLatin1String("member"))
        return MembershipButton::Member;
    return MembershipButton::Join;
}

QString OrgPage::name() const {
    return records::text(org(), QStringLiteral("name"));
}

QString OrgPage::typeWord() const {
    return app().t(m_type == QLatin1String("group") ? "group" : "charity");
}

QString OrgPage::identityLine() const {
    const QJsonObject record = org();
    QString line = records::shown(record, QStringLiteral("category"), typeWord());
    const QString place = records::shown(record, QStringLiteral("place"));
    if (!place.isEmpty())
        line += QStringLiteral(" · ") + place;
    return line;
}

QString OrgPage::membersFigure() const {
    return countText(records::shownCount(org(), QStringLiteral("members"), QStringLiteral("0")));
}

QString OrgPage::raisedFigure() const {
    return money(records::number(org(), QStringLiteral("raised")));
}

QString OrgPage::donationsFigure() const {
    return countText(records::shownCount(org(), QStringLiteral("donations"), QStringLiteral("0")));
}

QString OrgPage::aboutText() const {
    const QJsonObject record = org();
    // A full description that is there but empty hides the section: the short one is only
    // read when there is no full one at all.
    const std::optional<QString> about =
        record.contains(QStringLiteral("full_description")) &&
                !record.value(QStringLiteral("full_description")).isNull()
            ? records::optionalText(record, QStringLiteral("full_description"))
            : records::optionalText(record, QStringLiteral("description"));
    return about.value_or(QString()).trimmed();
}

bool OrgPage::showMeetings() const {
    const auto meeting = records::optionalObject(org(), QStringLiteral("meeting"));
    return meeting && !meeting->isEmpty();
}

QVariantList OrgPage::meetingRows() const {
    QVariantList rows;
    if (!showMeetings())
        return rows;
    const QJsonObject meeting = records::object(org(), QStringLiteral("meeting"));
    const std::pair<const char*, const char*> details[] = {
        {"day", "calendar_outline"}, {"time", "clock"}, {"place", "place"}};
    for (const auto& [key, symbol] : details) {
        if (const auto text = records::optionalText(meeting, QString::fromLatin1(key)))
            rows.append(QVariantMap{{QStringLiteral("symbol"), QString::fromLatin1(symbol)},
                                    {QStringLiteral("text"), *text}});
    }
    return rows;
}

QString OrgPage::phoneShown(const QString& phone) {
    return u'+' + QString(phone).remove(u'+');
}

QList<ContactRow> OrgPage::contacts() const {
    const QJsonObject record = org();
    QList<ContactRow> rows;
    using Action = ContactRow::Action;
    if (const auto location = records::optionalText(record, QStringLiteral("location")))
        rows.append({QStringLiteral("place"), *location, Action::None, {}});
    if (const auto phone = records::optionalText(record, QStringLiteral("phone"))) {
        const QString number = phoneShown(*phone);
        rows.append({QStringLiteral("phone"), phoneText(number), Action::Call, number});
    }
    if (const auto email = records::optionalText(record, QStringLiteral("email")))
        rows.append({QStringLiteral("mail"), *email, Action::Mail, *email});
    if (const auto website = records::optionalText(record, QStringLiteral("website")))
        rows.append({QStringLiteral("language"), *website, Action::Browse, *website});
    for (const QJsonObject& account : records::objects(record, QStringLiteral("social"))) {
        QString text = records::shown(account, QStringLiteral("platform"));
        const QString user = records::shown(account, QStringLiteral("username"));
        if (!user.isEmpty())
            text += QStringLiteral(": ") + user;
        rows.append({QStringLiteral("link"), text, Action::Browse,
                     records::text(account, QStringLiteral("url"))});
    }
    if (const auto founded = records::optionalText(record, QStringLiteral("founded")))
        rows.append({QStringLiteral("flag"),
                     app().t("founded").replace(QStringLiteral("{year}"), *founded),
                     Action::None,
                     {}});
    return rows;
}

QVariantList OrgPage::contactRows() const {
    return zawadio::contactRows(contacts());
}

QVariantList OrgPage::events() const {
    QVariantList list;
    for (const QJsonObject& event : records::objects(org(), QStringLiteral("events")))
        list.append(QVariant::fromValue(records::EventSummary::read(event)));
    return list;
}

void OrgPage::start() {
    m_loader.setLoadFunction(
        [query = orgQuery(m_type, m_id)] { return app().api().get(QStringLiteral("org"), query); });
    m_loader.start();
}

void OrgPage::join() {
    fireAndForget(joinTask());
}

QCoro::Task<> OrgPage::joinTask() {
    if (m_joining)
        co_return;
    QPointer<OrgPage> self(this);
    const bool signedIn = co_await signInFirst();
    if (!signedIn || !self)
        co_return;
    m_joining = true;
    emit changed();
    try {
        const Body body = orgBody(m_type, m_id);
        const QJsonObject answer = co_await app().api().post(QStringLiteral("join"), body);
        if (!self)
            co_return;
        showMessage(records::text(answer, QStringLiteral("message")));
        setMembership(
            records::text(answer, QStringLiteral("membership"), QStringLiteral("member")));
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        showMessage(failure.message, true);
    }
    m_joining = false;
    emit changed();
}

void OrgPage::leave() {
    fireAndForget(leaveTask());
}

QCoro::Task<> OrgPage::leaveTask() {
    QPointer<OrgPage> self(this);
    const QString question = app().t("leave_confirm").replace(QStringLiteral("{name}"), name());
    const bool confirmed =
        co_await Navigator::instance().confirm(question, app().t("cancel"), app().t("leave"));
    if (!confirmed || !self)
        co_return;
    try {
        const Body body = orgBody(m_type, m_id);
        const QJsonObject answer = co_await app().api().post(QStringLiteral("leave"), body);
        if (!self)
            co_return;
        showMessage(records::text(answer, QStringLiteral("message")));
        setMembership(QStringLiteral("none"));
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        showMessage(failure.message, true);
    }
}

void OrgPage::setMembership(const QString& membership) {
    m_loader.patchAnswer([&membership](QJsonObject& answer) {
        QJsonObject record = records::object(answer, QStringLiteral("org"));
        record.insert(QStringLiteral("membership"), membership);
        answer.insert(QStringLiteral("org"), record);
    });
}

void OrgPage::donate() {
    fireAndForget(donateTask());
}

QCoro::Task<> OrgPage::donateTask() {
    if (!m_loader.hasAnswer())
        co_return;
    QPointer<OrgPage> self(this);
    const bool joined = co_await showDonateSheet(&m_loader);
    if (joined && self)
        co_await m_loader.load();
}

void OrgPage::manage() {
    openUrl(app().api().baseUrl().toString() + m_type + QStringLiteral("/dashboard"));
}

void OrgPage::share() {
    if (m_loader.hasAnswer())
        showShareQr(org());
}

} // namespace zawadio
