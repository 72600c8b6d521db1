/*
 * Runs one mobile-money payment. start posts the prompt, keeps the organisation's type and id and
 * the start time, and starts a poll timer and a one-second countdown. Each tick or checkNow runs
 * check, which posts a status request and, on a final status, stores the result and calls finish.
 * Three flags tie these coroutines together: m_stopped drops the answer of a start still in
 * flight, m_waiting gates check, and m_checking keeps status requests to one at a time.
 */
#include "donate_sheet/payment_watch.h"

#include "api/api_exception.h"
#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "navigation/desktop_alerts.h"
#include "platform/window_attention.h"
#include "records/records.h"

#include <QPointer>
#include <QScopeGuard>

namespace zawadio {

namespace {

using namespace std::chrono;

const QString typeKey = QStringLiteral("type");
const QString idKey = QStringLiteral("id");
const QString noMembership = QStringLiteral("none");

// Only differences between two readings are used, so changes to the wall clock do not move the
// elapsed time.
milliseconds steadyNow() {
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

} // namespace

PaymentWatch::PaymentWatch(QObject* parent) : QObject(parent), m_clock(steadyNow) {
    // Precise timing keeps the polls close to the set interval.
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    m_pollTimer.setInterval(defaultPollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { fireAndForget(check()); });
    // The countdown only prompts the view to read secondsLeft again; the time itself always comes
    // from the clock.
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &PaymentWatch::timeLeftChanged);
    // The thanks are in the app's words when the service sent none.
    connect(&app(), &AppState::changed, this, &PaymentWatch::resultChanged);
}

PaymentWatch::~PaymentWatch() = default;

// --- the outcome

QString PaymentWatch::doneText() const {
    // The fallback is translated, which is why the constructor re-emits resultChanged when the app
    // changes.
    return m_resultMessage.isEmpty() ? app().t("donation_received") : m_resultMessage;
}

bool PaymentWatch::offerMembership() const {
    // The membership is "none" until a completed answer names one, and a completed answer without
    // one also gives "none".
    return m_membership == noMembership;
}

void PaymentWatch::setResult(const QString& message, const QString& membership) {
    m_resultMessage = message;
    m_membership = membership;
    emit resultChanged();
}

void PaymentWatch::setPayment(std::optional<QString> payment) {
    m_payment = std::move(payment);
    emit paymentChanged();
}

void PaymentWatch::finish(bool paid, bool timedOut) {
    // Waiting and both timers end before ended is emitted, so a handler of ended sees the wait as
    // over and reset takes effect.
    m_waiting = false;
    m_pollTimer.stop();
    m_countdown.stop();
    emit ended(paid);
    askForAttention(this);
    // The service's own words stay in the sheet; the notification says it in the app's words.
    const bool noticed = noticePaymentOutcome(paid, timedOut);
    // One payment, one notice: the unread notification the payment brought is not announced
    // again when the desktop was already told of the payment.
    if (paid)
        app().runRefreshQuietly(!noticed);
}

void PaymentWatch::stop() {
    // Unlike finish, this emits nothing and sends no notice; m_stopped is never cleared.
    m_stopped = true;
    m_waiting = false;
    m_pollTimer.stop();
    m_countdown.stop();
}

void PaymentWatch::reset() {
    // A payment still being waited for is never forgotten; clearing the start time brings
    // secondsLeft back to the full limit.
    if (m_waiting)
        return;
    setPayment(std::nullopt);
    m_startTime.reset();
    emit timeLeftChanged();
}

// --- time

milliseconds PaymentWatch::elapsed() const {
    // Zero before start, so the full limit shows as the time left.
    return m_startTime ? m_clock() - *m_startTime : milliseconds(0);
}

int PaymentWatch::secondsLeft() const {
    const milliseconds left = m_timeLimit - elapsed();
    if (left <= milliseconds(0))
        return 0;
    // Rounds up: 1 ms left gives 1, and 60000 ms gives 60, so 0 shows only once the limit is
    // reached.
    return int((left.count() + 999) / 1000);
}

QString PaymentWatch::timeLeftText() const {
    const int seconds = secondsLeft();
    // Seconds are padded to two digits: 581 seconds gives "9:41".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void PaymentWatch::setPollInterval(int milliseconds) {
    // QTimer restarts a running timer with the new interval.
    m_pollTimer.setInterval(milliseconds);
    emit timingChanged();
}

void PaymentWatch::setTimeLimit(int milliseconds) {
    // A new limit changes secondsLeft at once, hence timeLeftChanged too.
    m_timeLimit = std::chrono::milliseconds(milliseconds);
    emit timingChanged();
    emit timeLeftChanged();
}

void PaymentWatch::setClock(Clock clock) {
    m_clock = std::move(clock);
    emit timeLeftChanged();
}

// --- requests

QCoro::Task<> PaymentWatch::start(const QJsonObject& org, Body details) {
    const QJsonValue type = org.value(typeKey);
    const QJsonValue id = org.value(idKey);
    Body body{{typeKey, type}, {idKey, id}};
    body.append(std::move(details));

    QPointer<PaymentWatch> self(this);
    const QJsonObject answer = co_await app().api().post(QStringLiteral("donate"), body);
    // An ApiException from post leaves start before any state changes; a stop or destruction
    // during the request drops a successful answer.
    if (!self || m_stopped)
        co_return;
    // Kept only after success and sent again with every status request.
    m_orgType = type;
    m_orgId = id;
    // The ten minutes count from the moment the prompt was confirmed as sent.
    m_startTime = m_clock();
    setPayment(records::nonEmptyText(answer, QStringLiteral("payment")));
    // Without a payment reference there is nothing to ask about: no requests, no time-out.
    m_waiting = m_payment.has_value();
    if (m_waiting) {
        m_pollTimer.start();
        m_countdown.start();
    }
    emit timeLeftChanged();
}

void PaymentWatch::checkNow() {
    fireAndForget(check());
}

QCoro::Task<> PaymentWatch::check() {
    // A checkNow during a running poll request sends nothing extra.
    if (!m_waiting || m_checking)
        co_return;
    // The limit is checked before each request instead of by its own timer: with 5 s polls and a
    // 10 min limit, the first tick after 600 s ends the wait, keeping the membership already
    // stored.
    if (elapsed() > m_timeLimit) {
        setResult(app().t("pay_timeout"), m_membership);
        finish(false, true);
        co_return;
    }

    m_checking = true;
    QPointer<PaymentWatch> self(this);
    // Clears m_checking on every exit from here on, including the early returns after the await,
    // if the object still exists.
    const auto clearChecking = qScopeGuard([self] {
        if (self)
            self->m_checking = false;
    });
    // Copied before the await so the answer can be matched to the payment it asked about.
    const QString payment = *m_payment;
    const Body body{{typeKey, m_orgType}, {idKey, m_orgId}, {QStringLiteral("payment"), payment}};
    QJsonObject answer;
    try {
        answer = co_await app().api().post(QStringLiteral("donate_status"), body);
    } catch (const ApiException&) {
        // Silent: the next tick asks again.
        co_return;
    }
    // Dropped when the object went away, the wait ended meanwhile, or another payment is now
    // watched.
    if (!self || !m_waiting || m_payment != payment)
        co_return;

    // A missing status counts as "pending", which matches neither branch and leaves the timer to
    // ask again.
    const QString status =
        records::text(answer, QStringLiteral("status"), QStringLiteral("pending"));
    const QString message = records::text(answer, QStringLiteral("message"));
    if (status == QLatin1String("completed")) {
        setResult(message, records::text(answer, QStringLiteral("membership"), noMembership));
        finish(true);
    } else if (status == QLatin1String("failed") || status == QLatin1String("cancelled")) {
        // A failure keeps the stored membership and uses the app's words when the service sent no
        // message.
        setResult(message.isEmpty() ? app().t("pay_failed") : message, m_membership);
        finish(false);
    }
}

} // namespace zawadio
