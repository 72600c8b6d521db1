/*
 * Opens the sign-in screen only when nobody is signed in, and completes with that screen's answer.
 */
#include "navigation/sign_in_first.h"

#include "app_state/app_state.h"
#include "navigation/navigator.h"

namespace zawadio {

QCoro::Task<bool> signInFirst() {
    if (app().signedIn())
        co_return true;
    const bool signedIn = co_await Navigator::instance().push(QStringLiteral("SignInScreen"));
    co_return signedIn;
}

} // namespace zawadio
