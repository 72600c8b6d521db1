/*
 * Supplies `AccountEditor` with the action name and the request body for the profile and password
 * forms. The profile fields are filled from the signed-in user's record when the form is
 * constructed.
 */
#include "activity_screens/profile_controller.h"

#include "app_state/app_state.h"
#include "records/user.h"

namespace zawadio {

ProfileController::ProfileController(QObject* parent) : AccountEditor(parent) {
    // The fields are read once here, so later changes to the signed-in user do not refill a form
    // that is already open.
    const records::User user = records::User::read(app().userRecord());
    m_name = user.name;
    m_email = user.email;
    m_phone = user.phone;
    m_location = user.location;
}

QString ProfileController::action() const {
    return QStringLiteral("update_profile");
}

Body ProfileController::parameters() const {
    // Spaces are trimmed only in what is sent; the fields keep the text as typed.
    return {{QStringLiteral("full_name"), m_name.trimmed()},
            {QStringLiteral("email"), m_email.trimmed()},
            {QStringLiteral("phone"), m_phone.trimmed()},
            {QStringLiteral("location"), m_location.trimmed()}};
}

QString PasswordController::action() const {
    return QStringLiteral("change_password");
}

Body PasswordController::parameters() const {
    // Nothing is trimmed here, so spaces count as part of a password.
    return {{QStringLiteral("current_password"), m_current},
            {QStringLiteral("new_password"), m_new},
            {QStringLiteral("confirm_password"), m_confirm}};
}

} // namespace zawadio
