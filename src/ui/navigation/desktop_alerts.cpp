/*
 * Posts desktop notifications through the platform notifier for new notifications and payment
 * outcomes. It posts nothing while the app is active or when no notifier is registered. Whether
 * the app is active comes from a replaceable check, which defaults to the application state. The
 * click action brings the window forward and, for notifications, opens their page.
 */
#include "navigation/desktop_alerts.h"

#include "app_state/app_state.h"
#include "format/format.h"
#include "navigation/navigator.h"
#include "platform/platform_services.h"
#include "platform/window_attention.h"

#include <QGuiApplication>

namespace zawadio {

namespace {

std::function<bool()>& activeCheck() {
    // A function-local static, so the check exists before any notice and `setAppActiveCheck` can
    // replace it at any time.
    static std::function<bool()> check;
    return check;
}

bool appActive() {
    if (activeCheck())
        return activeCheck()();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool post(const QString& summary, const QString& body, std::function<void()> activated) {
    DesktopNotifier* notifier = PlatformServices::notifier();
    // Returns false both when no notifier is registered and when the user is already looking at
    // the app.
    if (!notifier || appActive())
        return false;
    notifier->notify(summary, body, std::move(activated));
    return true;
}

} // namespace

void noticeNewNotifications(int added) {
    if (added <= 0)
        return;
    // For one notification the singular text is used. For 3, `{n}` in the plural text becomes
    // `countText("3")`.
    const QString text = added == 1 ? app().t(QStringLiteral("new_notification"))
                                    : app()
                                          .t(QStringLiteral("new_notifications"))
                                          .replace(QStringLiteral("{n}"), countText(QString::number(added)));
    post(text, QString(), [] {
        bringToFront(appWindow());
        Navigator::instance().showNotifications();
    });
}

bool noticePaymentOutcome(bool completed, bool timedOut) {
    const QString summary =
        app().t(completed ? QStringLiteral("donation_received") : QStringLiteral("not_paid"));
    // A completed payment has only a summary. `timedOut` chooses the body only when the payment
    // did not complete.
    const QString body = completed ? QString()
                                   : app().t(timedOut ? QStringLiteral("pay_timeout")
                                                      : QStringLiteral("pay_failed"));
    return post(summary, body, [] { bringToFront(appWindow()); });
}

void setAppActiveCheck(std::function<bool()> check) {
    activeCheck() = std::move(check);
}

} // namespace zawadio
