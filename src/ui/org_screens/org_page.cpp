/*
 * Backs one organisation's page. An ApiLoader fetches the org record, and each loader change
 * re-reads it into m_org and emits changed; the shown properties are all formatted from that copy.
 * Type and id must be set before start() (componentComplete in QML), because the load function
 * captures them at that moment. Join, leave and donate run as coroutines started through
 * fireAndForget. Each one holds a QPointer to the page and stops if the page is destroyed while it
 * waits on the navigator or the network. Join and leave change the membership by patching the
 * loader's held answer instead of loading again.
 */
#include "org_screens/org_page.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "format/format.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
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
        m_org = records::Org::read(records::object(m_loader.answer(), QStringLiteral("org")));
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

OrgPage::MembershipButton OrgPage::membershipButton() const {
    const QString& membership = m_org.membership;
    // Any other value, including empty or the "none" set after leaving, shows Join.
    if (membership == QLatin1String("admin"))
        return MembershipButton::Manage;
    if (membership == QLatin1String("member"))
        return MembershipButton::Member;
    return MembershipButton::Join;
}

QString OrgPage::name() const {
    return m_org.name;
}

QString OrgPage::typeWord() const {
    // Only "group" picks the group word; any other type, empty included, reads as charity.
    return app().t(m_type == QLatin1String("group") ? "group" : "charity");
}

QString OrgPage::identityLine() const {
    // Example: category "Health" and place "Town" give "Health · Town"; a group with neither shows
    // just the translated group word.
    QString line = m_org.hasCategory ? m_org.category : typeWord();
    if (!m_org.place.isEmpty())
        line += QStringLiteral(" · ") + m_org.place;
    return line;
}

QString OrgPage::membersFigure() const {
    return countText(m_org.members);
}

QString OrgPage::raisedFigure() const {
    return money(m_org.raised);
}

QString OrgPage::donationsFigure() const {
    return countText(m_org.donations);
}

QString OrgPage::aboutText() const {
    return m_org.about;
}

bool OrgPage::showMeetings() const {
    return m_org.hasMeeting;
}

QVariantList OrgPage::meetingRows() const {
    QVariantList rows;
    // The array holds references into m_org, and its order is the order the rows are shown; an
    // absent detail adds no row.
    const std::pair<const std::optional<QString>&, const char*> details[] = {
        {m_org.meetingDay, "calendar_outline"},
        {m_org.meetingTime, "clock"},
        {m_org.meetingPlace, "place"}};
    for (const auto& [text, symbol] : details) {
        if (text)
            rows.append(QVariantMap{{QStringLiteral("symbol"), QString::fromLatin1(symbol)},
                                    {QStringLiteral("text"), *text}});
    }
    return rows;
}

QString OrgPage::phoneShown(const QString& phone) {
    // Example: "12+34" becomes "+1234", and "5678" gains a leading "+".
    return u'+' + QString(phone).remove(u'+');
}

QList<ContactRow> OrgPage::contacts() const {
    QList<ContactRow> rows;
    using Action = ContactRow::Action;
    if (m_org.location)
        rows.append({QStringLiteral("place"), *m_org.location, Action::None, {}});
    if (m_org.phone) {
        const QString number = phoneShown(*m_org.phone);
        // phoneText formats what is shown, while the Call action gets the bare number.
        rows.append({QStringLiteral("phone"), phoneText(number), Action::Call, number});
    }
    if (m_org.email)
        rows.append({QStringLiteral("mail"), *m_org.email, Action::Mail, *m_org.email});
    if (m_org.website)
        rows.append({QStringLiteral("language"), *m_org.website, Action::Browse, *m_org.website});
    for (const records::SocialAccount& account : m_org.social) {
        QString text = account.platform;
        if (!account.username.isEmpty())
            text += QStringLiteral(": ") + account.username;
        rows.append({QStringLiteral("link"), text, Action::Browse, account.url});
    }
    if (m_org.founded)
        rows.append({QStringLiteral("flag"),
                     app().t("founded").replace(QStringLiteral("{year}"), *m_org.founded),
                     Action::None,
                     {}});
    return rows;
}

QVariantList OrgPage::contactRows() const {
    return zawadio::contactRows(contacts());
}

QVariantList OrgPage::events() const {
    QVariantList list;
    for (const records::EventSummary& event : m_org.events)
        list.append(QVariant::fromValue(event));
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
    // A tap while a join is being posted is ignored.
    if (m_joining)
        co_return;
    QPointer<OrgPage> self(this);
    // Waits for the sign-in screen when needed; a declined sign-in, or a page closed meanwhile,
    // ends here before anything is posted.
    const bool signedIn = co_await signInFirst();
    if (!signedIn || !self)
        co_return;
    m_joining = true;
    emit changed();
    try {
        const Body body = orgBody(m_type, m_id);
        const QJsonObject answer = co_await app().api().post(QStringLiteral("join"), body);
        // Checked after every await, because the page may have been destroyed while the request
        // ran.
        if (!self)
            co_return;
        showMessage(records::text(answer, QStringLiteral("message")));
        // Falls back to "member" when the answer names no membership, so the button becomes
        // Member.
        setMembership(
            records::text(answer, QStringLiteral("membership"), QStringLiteral("member")));
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        showMessage(failure.message, true);
    }
    // Reached after a success and after an ApiException alike, so the button leaves its joining
    // state either way.
    m_joining = false;
    emit changed();
}

void OrgPage::leave() {
    fireAndForget(leaveTask());
}

QCoro::Task<> OrgPage::leaveTask() {
    QPointer<OrgPage> self(this);
    const QString question = app().t("leave_confirm").replace(QStringLiteral("{name}"), name());
    // Nothing is posted unless the accepting button was pressed; Cancel, back or a tap outside all
    // answer false.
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
        // "none" makes membershipButton show Join again.
        setMembership(QStringLiteral("none"));
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        showMessage(failure.message, true);
    }
}

void OrgPage::setMembership(const QString& membership) {
    // Edits the org record inside the held answer; the captured reference to membership is used
    // only during this call.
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
    // Without an answer the sheet has no organisation to show, so the call does nothing.
    if (!m_loader.hasAnswer())
        co_return;
    QPointer<OrgPage> self(this);
    const bool joined = co_await showDonateSheet(&m_loader);
    // Joining from the sheet changes what the page shows, so the whole organisation is loaded
    // again.
    if (joined && self)
        co_await m_loader.load();
}

void OrgPage::manage() {
    // Opens the site's dashboard for the type: the base URL string followed by, for example,
    // "group/dashboard".
    openUrl(app().api().baseUrl().toString() + m_type + QStringLiteral("/dashboard"));
}

void OrgPage::share() {
    // Before the first answer m_org holds no organisation, so nothing is shared.
    if (m_loader.hasAnswer())
        showShareQr(m_org);
}

} // namespace zawadio
