#include "org_page.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/back_online.h"
#include "common/format.h"
#include "common/links.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "orgs.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

namespace {

QString& signInScreen() {
    static QString screen = QStringLiteral("SignInScreen");
    return screen;
}
const QString donateSheet = QStringLiteral("DonateSheet");

QString t(const char* key) {
    return app().t(QString::fromLatin1(key));
}

// The request arguments, built outside the coroutines: GCC 12 cannot brace-initialise from
// string literals inside one.
Query orgQuery(const QString& type, const QString& id) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
}
Body orgBody(const QString& type, const QString& id) {
    return {{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
}
QVariantMap sheetArguments(const QJsonObject& answer) {
    return {{QStringLiteral("org"), answer}};
}

} // namespace

void OrgPage::setSignInScreen(const QString& screen) {
    signInScreen() = screen;
}

OrgPage::OrgPage(QObject* parent) : QObject(parent) {
    // The connection error in place of the page is tried again once the network is back.
    connect(&BackOnline::instance(), &BackOnline::backOnline, this, [this] {
        if (!m_answer && m_error && *m_error == app().api().noConnection())
            retry();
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
    return m_answer ? records::object(*m_answer, QStringLiteral("org")) : QJsonObject();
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
    return m_type == QLatin1String("group") ? t("group") : t("charity");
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
    return records::shown(org(), QStringLiteral("members"), QStringLiteral("0"));
}

QString OrgPage::raisedFigure() const {
    return money(records::number(org(), QStringLiteral("raised")));
}

QString OrgPage::donationsFigure() const {
    return records::shown(org(), QStringLiteral("donations"), QStringLiteral("0"));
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

QList<OrgPage::Contact> OrgPage::contacts() const {
    const QJsonObject record = org();
    QList<Contact> rows;
    using Action = Contact::Action;
    if (const auto location = records::optionalText(record, QStringLiteral("location")))
        rows.append({QStringLiteral("place"), *location, Action::None, {}});
    if (const auto phone = records::optionalText(record, QStringLiteral("phone"))) {
        const QString shown = phoneShown(*phone);
        rows.append({QStringLiteral("phone"), shown, Action::Call, shown});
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
                     t("founded").replace(QStringLiteral("{year}"), *founded),
                     Action::None,
                     {}});
    return rows;
}

QVariantList OrgPage::contactRows() const {
    QVariantList rows;
    for (const Contact& contact : contacts())
        rows.append(
            QVariantMap{{QStringLiteral("symbol"), contact.symbol},
                        {QStringLiteral("text"), contact.text},
                        {QStringLiteral("tappable"), contact.action != Contact::Action::None}});
    return rows;
}

QJsonArray OrgPage::events() const {
    QJsonArray list;
    for (const QJsonObject& event : records::objects(org(), QStringLiteral("events")))
        list.append(event);
    return list;
}

bool OrgPage::canDonate() const {
    return !Navigator::instance().resolve(donateSheet).isEmpty();
}

void OrgPage::start() {
    if (m_started)
        return;
    m_started = true;
    fireAndForget(load());
}

void OrgPage::retry() {
    m_error.reset();
    emit changed();
    fireAndForget(load());
}

void OrgPage::reload() {
    fireAndForget([](QPointer<OrgPage> self) -> QCoro::Task<> {
        if (++self->m_reloads == 1)
            emit self->changed();
        co_await self->load();
        if (self) {
            --self->m_reloads;
            emit self->changed();
        }
    }(this));
}

QCoro::Task<> OrgPage::load() {
    QPointer<OrgPage> self(this);
    try {
        const Query query = orgQuery(m_type, m_id);
        QJsonObject answer = co_await app().api().get(QStringLiteral("org"), query);
        if (!self)
            co_return;
        m_answer = std::move(answer);
        m_error.reset();
        emit changed();
        if (self && std::exchange(m_donateOnLoad, false))
            donate();
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        // Shown only while there is nothing else to show.
        m_error = failure.message;
        emit changed();
    }
}

void OrgPage::join() {
    fireAndForget(joinTask());
}

QCoro::Task<> OrgPage::joinTask() {
    if (m_joining)
        co_return;
    QPointer<OrgPage> self(this);
    if (!app().signedIn()) {
        const bool signedIn = co_await Navigator::instance().push(signInScreen());
        if (!signedIn || !self)
            co_return;
    }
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
    const QString question = t("leave_confirm").replace(QStringLiteral("{name}"), name());
    const bool confirmed =
        co_await Navigator::instance().confirm(question, t("cancel"), t("leave"));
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
    if (!m_answer)
        return;
    QJsonObject record = org();
    record.insert(QStringLiteral("membership"), membership);
    m_answer->insert(QStringLiteral("org"), record);
    emit changed();
}

void OrgPage::donate() {
    fireAndForget(donateTask());
}

QCoro::Task<> OrgPage::donateTask() {
    // Until the app has a donation sheet the button does nothing.
    if (!canDonate() || !m_answer)
        co_return;
    QPointer<OrgPage> self(this);
    const QVariantMap arguments = sheetArguments(*m_answer);
    const bool joined = co_await Navigator::instance().showSheet(donateSheet, arguments);
    if (joined && self)
        co_await load();
}

void OrgPage::manage() {
    openUrl(app().api().baseUrl().toString() + m_type + QStringLiteral("/dashboard"));
}

void OrgPage::share() {
    if (m_answer)
        showShareQr(org());
}

void OrgPage::openContact(int index) {
    const QList<Contact> rows = contacts();
    if (index < 0 || index >= rows.size())
        return;
    const Contact& contact = rows[index];
    switch (contact.action) {
    case Contact::Action::Call:
        callPhone(contact.target);
        break;
    case Contact::Action::Mail:
        sendEmail(contact.target);
        break;
    case Contact::Action::Browse:
        openUrl(contact.target);
        break;
    case Contact::Action::None:
        break;
    }
}

} // namespace zawadio
