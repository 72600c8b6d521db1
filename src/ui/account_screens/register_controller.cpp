#include "account_screens/register_controller.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

namespace {

// The digits of what was typed or pasted, at most `limit` of them.
QString codeDigits(const QString& typed, int limit) {
    QString digits;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9' && digits.size() < limit)
            digits.append(c);
    }
    return digits;
}

} // namespace

RegisterController::RegisterController(QObject* parent) : QObject(parent) {}

RegisterController::~RegisterController() = default;

void RegisterController::setMethod(const QString& method) {
    if (method == m_method || (method != phoneMethod() && method != emailMethod()))
        return;
    m_method = method;
    emit changed();
}

void RegisterController::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void RegisterController::setContact(const QString& contact) {
    if (contact == m_contact)
        return;
    m_contact = contact;
    emit contactChanged();
}

void RegisterController::setCode(const QString& typed) {
    const QString digits = codeDigits(typed, codeLength);
    const bool newCode = digits != m_code;
    m_code = digits;
    // Also when only the field's text differs (a letter typed, a spaced code pasted), so the
    // field shows the digits that count.
    if (newCode || digits != typed)
        emit codeChanged();
    if (newCode && m_code.size() == codeLength && !m_busy && m_step == 1)
        fireAndForget(run(Action::Verify));
}

void RegisterController::setPhone(const QString& phone) {
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
}

void RegisterController::setEmail(const QString& email) {
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
}

void RegisterController::setPassword(const QString& password) {
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
}

void RegisterController::submit() {
    if (m_busy)
        return;
    static constexpr Action byStep[] = {Action::Send, Action::Verify, Action::Create};
    fireAndForget(run(byStep[m_step]));
}

void RegisterController::resend() {
    if (m_busy)
        return;
    fireAndForget(run(Action::Resend));
}

void RegisterController::changeContact() {
    m_step = 0;
    m_error.reset();
    emit changed();
}

QCoro::Task<> RegisterController::run(Action action) {
    emit focusReleased();
    m_busy = true;
    m_error.reset();
    emit changed();

    QPointer<RegisterController> self(this);
    try {
        co_await carryOut(action);
    } catch (const ApiException& failure) {
        if (!self)
            co_return;
        // The message and, when the registration has to begin again, the first step: one change.
        m_error = failure.message;
        if (records::flag(failure.data, QStringLiteral("restart")))
            m_step = 0;
    }
    if (!self)
        co_return;
    m_busy = false;
    emit changed();
}

QCoro::Task<bool> RegisterController::carryOut(Action action) {
    QPointer<RegisterController> self(this);
    ZawaApi& api = app().api();

    switch (action) {
    case Action::Send: {
        const QString method = m_method;
        const QString contact = m_contact.trimmed();
        const QString name = m_name.trimmed();
        if (name.isEmpty() || contact.isEmpty()) {
            m_error = app().t(QStringLiteral("fill_all"));
            co_return true;
        }
        // (The request is built before the wait: GCC 12 cannot keep a braced list of
        // QStringLiterals across it.)
        const Body request{{QStringLiteral("method"), method},
                           {QStringLiteral("contact"), contact},
                           {QStringLiteral("name"), name}};
        const QJsonObject answer = co_await api.post(QStringLiteral("register_send"), request);
        if (!self)
            co_return false;
        // The registration now waiting is the one just sent, whatever the segments show.
        m_method = method;
        m_target = records::text(answer, QStringLiteral("target"), contact);
        m_step = 1;
        m_code.clear();
        emit codeChanged();
        if (method == phoneMethod()) {
            m_phone = contact;
            emit phoneChanged();
        } else {
            m_email = contact;
            emit emailChanged();
        }
        co_return true;
    }
    case Action::Verify: {
        const QString code = m_code.trimmed();
        const Body request{{QStringLiteral("code"), code}};
        co_await api.post(QStringLiteral("register_verify"), request);
        if (!self)
            co_return false;
        m_step = 2;
        co_return true;
    }
    case Action::Resend: {
        const QJsonObject answer = co_await api.post(QStringLiteral("register_resend"));
        if (!self)
            co_return false;
        showMessage(records::text(answer, QStringLiteral("message")));
        co_return true;
    }
    case Action::Create: {
        const Body request{{QStringLiteral("full_name"), m_name.trimmed()},
                           {QStringLiteral("phone"), m_phone.trimmed()},
                           {QStringLiteral("email"), m_email.trimmed()},
                           {QStringLiteral("password"), m_password}};
        const QJsonObject answer = co_await api.post(QStringLiteral("register_create"), request);
        // The new account is signed in even when the wizard was closed meanwhile.
        app().setMe(answer);
        if (!self)
            co_return false;
        showMessage(records::text(answer, QStringLiteral("message")));
        // Closing the page may delete this controller: nothing of it is touched afterwards.
        Navigator::instance().close(this, true);
        co_return false;
    }
    }
    co_return true;
}

} // namespace zawadio
