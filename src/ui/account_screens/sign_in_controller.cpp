/*
 * Drives the sign-in form: the setters store the fields, submit starts one sign-in coroutine, and
 * that coroutine sets busy, clears the error and posts the login. On success it stores the user,
 * shows the service message and closes the page with true; on failure it keeps the service message
 * as the error line. A QPointer guard checks after each wait whether the controller was deleted.
 * createAccount runs the registration wizard and closes this page only when an account was made.
 */
#include "account_screens/sign_in_controller.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/links.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

SignInController::SignInController(QObject* parent) : QObject(parent) {}

SignInController::~SignInController() = default;

void SignInController::setIdentifier(const QString& identifier) {
    if (identifier == m_identifier)
        return;
    m_identifier = identifier;
    emit identifierChanged();
}

void SignInController::setPassword(const QString& password) {
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
}

void SignInController::submit() {
    if (m_busy)
        return;
    fireAndForget(signIn());
}

void SignInController::toggleObscure() {
    m_obscure = !m_obscure;
    emit changed();
}

void SignInController::forgotPassword() {
    // The address is the base URL's text with forgot-password appended directly; no separator is
    // added here.
    openUrl(app().api().baseUrl().toString() + QStringLiteral("forgot-password"));
}

void SignInController::createAccount() {
    fireAndForget(openRegistration());
}

QCoro::Task<> SignInController::signIn() {
    emit focusReleased();
    m_busy = true;
    m_error.reset();
    emit changed();

    QPointer<SignInController> self(this);
    try {
        // (The request is built before the wait: GCC 12 cannot keep a braced list of
        // QStringLiterals across it.)
        const Body request{{QStringLiteral("identifier"), m_identifier.trimmed()},
                           {QStringLiteral("password"), m_password}};
        const QJsonObject answer = co_await app().api().post(QStringLiteral("login"), request);
        // Signed in, whether or not this page is still there to see it.
        app().setMe(answer);
        if (!self)
            co_return;
        showMessage(records::text(answer, QStringLiteral("message")));
        // Busy clears here because the co_return below skips the shared reset at the end.
        m_busy = false;
        emit changed();
        // Closing the page may delete this controller: nothing of it is touched afterwards.
        Navigator::instance().close(this, true);
        // Returning here keeps the shared busy reset from touching a controller the close may have
        // deleted.
        co_return;
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        // The page stays open on failure with the service's message as the error line.
        m_error = failure.message;
    }
    m_busy = false;
    emit changed();
}

QCoro::Task<> SignInController::openRegistration() {
    QPointer<SignInController> self(this);
    const bool created = co_await registerFirst();
    // When the wizard reports a created account and this page still exists, it closes with true,
    // as after a sign-in.
    if (created && self)
        Navigator::instance().close(this, true);
}

} // namespace zawadio
