#pragma once

#include <QString>

#include <functional>

namespace zawadio {

// Desktop notifications for what happens while the user looks at another window. Each goes to
// the notifier the host registered; without one (or while the app's window is the active one)
// nothing is posted.

// "You have N new notifications": the quiet refresh found `added` more unread notifications.
// Clicking it brings the window to the front on the notifications page.
void noticeNewNotifications(int added);

// A payment the donation sheet was waiting for completed (`completed`), did not go through, or
// got no answer in time (`timedOut`). Clicking it brings the window, with the sheet on it, to
// the front. Returns whether a notice was posted.
bool noticePaymentOutcome(bool completed, bool timedOut = false);

// Whether the user is looking at the app: by default, whether one of its windows is active.
// Tests put their own answer in place; an empty function restores the default.
void setAppActiveCheck(std::function<bool()> check);

} // namespace zawadio
