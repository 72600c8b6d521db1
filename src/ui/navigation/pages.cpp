/*
 * Turns each "open this" request into a Navigator call with the screen's QML name and the
 * properties that screen reads, so callers never build property maps themselves. The free
 * functions do the work. The Pages singleton forwards QML calls to them, wrapping the openOrg
 * coroutine in fireAndForget so QML gets control back at once. Pages also keeps the directory's
 * start type, which OrgDirectory reads when it is made and then follows through startTypeChanged.
 * The functions that wait complete with the navigator's answer, which is true only when the opened
 * entry closed itself with true.
 */
#include "navigation/pages.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/data/api_loader.h"
#include "common/qml_singleton.h"
#include "navigation/navigator.h"

namespace zawadio {

namespace {

// Built outside the coroutines: GCC 12 cannot brace-initialise from string literals in one.
QVariantMap orgArguments(const QString& type, const QString& id, bool withDonateSheet) {
    QVariantMap arguments{{QStringLiteral("orgType"), type}, {QStringLiteral("orgId"), id}};
    // The flag is added only when asked for; otherwise the key is absent and the page keeps its
    // own default.
    if (withDonateSheet)
        arguments.insert(QStringLiteral("openDonateSheet"), true);
    return arguments;
}

// A screen that only a signed-out user needs: true at once for a signed-in one, else the
// screen's own answer.
QCoro::Task<bool> unlessSignedIn(QString screen) {
    // A signed-in user skips the screen entirely, so nothing is pushed and nothing is awaited.
    if (app().signedIn())
        co_return true;
    // Back, Esc or a tap outside answer false here, the same as not finishing the screen.
    const bool done = co_await Navigator::instance().push(std::move(screen));
    co_return done;
}

} // namespace

QCoro::Task<> openOrg(QString type, QString id, bool withDonateSheet) {
    const QVariantMap arguments = orgArguments(type, id, withDonateSheet);
    // The answer of push is dropped: the task only completes once the page has left the stack,
    // whatever it answered.
    co_await Navigator::instance().push(QStringLiteral("OrgScreen"), arguments);
}

void openEvent(const QString& id) {
    // Not awaited, because the event page's answer is not needed.
    Navigator::instance().open(QStringLiteral("EventScreen"), {{QStringLiteral("eventId"), id}});
}

QCoro::Task<bool> showDonateSheet(ApiLoader* orgLoader) {
    // Named locals: GCC 12 cannot keep brace-initialised temporaries across a co_await.
    QVariantMap properties;
    // The sheet gets the organisation page's own loader as a QObject pointer, so it reads the
    // answer that page holds.
    properties.insert(QStringLiteral("orgLoader"), QVariant::fromValue<QObject*>(orgLoader));
    QCoro::Task<bool> shown =
        Navigator::instance().showSheet(QStringLiteral("DonateSheet"), std::move(properties));
    const bool joined = co_await std::move(shown);
    co_return joined;
}

QCoro::Task<bool> signInFirst() {
    return unlessSignedIn(QStringLiteral("SignInScreen"));
}

QCoro::Task<bool> registerFirst() {
    return unlessSignedIn(QStringLiteral("RegisterScreen"));
}

QString shareLink(const records::Org& org) {
    // An empty address would share nothing: it counts as none.
    if (!org.donateUrl.isEmpty())
        return org.donateUrl;
    // The base URL string is followed directly by the type, so for type "group" and id "42" the
    // result is that string + "group/42/donate".
    return app().api().baseUrl().toString() + org.type + u'/' + org.id + QStringLiteral("/donate");
}

void showShareQr(const records::Org& org) {
    Navigator::instance().openSheet(QStringLiteral("ShareQrSheet"),
                                    {{QStringLiteral("org"), QVariant::fromValue(org)},
                                     {QStringLiteral("link"), shareLink(org)}});
}

Pages& Pages::instance() {
    // Made on first use with no parent; create hands this same object to QML, so QML and C++ share
    // one instance.
    static Pages* pages = new Pages(nullptr);
    return *pages;
}

Pages* Pages::create(QQmlEngine*, QJSEngine*) {
    return sharedWithQml(instance());
}

Pages::Pages(QObject* parent) : QObject(parent) {}

void Pages::setStartType(const QString& type) {
    // Setting the same type emits nothing, so OrgDirectory, which follows this signal, is not
    // reset for a non-change.
    if (type == m_startType)
        return;
    m_startType = type;
    emit startTypeChanged();
}

void Pages::openOrg(const QString& type, const QString& id) {
    // The task is started and left running, so QML does not wait for the page to close.
    fireAndForget(zawadio::openOrg(type, id));
}

void Pages::openEvent(const QString& id) {
    zawadio::openEvent(id);
}

void Pages::showShareQr(const records::Org& org) {
    zawadio::showShareQr(org);
}

QString Pages::shareLink(const records::Org& org) const {
    return zawadio::shareLink(org);
}

} // namespace zawadio
