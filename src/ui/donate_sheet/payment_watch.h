#pragma once

#include "api/zawa_api.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace zawadio {

// One mobile-money payment of the donation sheet, from the PIN prompt to its outcome: sends the
// prompt (`donate`), then asks for the payment's status (`donate_status`) every five seconds for
// at most ten minutes, counted from the moment the service confirmed the prompt as sent. It ends
// when the payment completed, failed or was cancelled, or when the time is up; the desktop hears
// of the outcome when the user looks elsewhere, and a completed payment refreshes the user.
//
// At most one status request is out at a time, whether the poll timer or the "I have paid"
// button asked. Once stopped (the sheet closed) the timers stop, nothing more is sent and late
// answers change nothing.
class PaymentWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the donation sheet's controller")
    // Whether the service named the payment; without a name there is nothing to ask about.
    Q_PROPERTY(bool hasPayment READ hasPayment NOTIFY paymentChanged)
    // What is left of the ten minutes ("9:41").
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftChanged)
    // The outcome: the service's message (or the app's own words for a failure or the time
    // limit), the thanks shown for a completed payment, and the membership it reported.
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY resultChanged)
    Q_PROPERTY(QString doneText READ doneText NOTIFY resultChanged)
    Q_PROPERTY(QString membership READ membership NOTIFY resultChanged)
    Q_PROPERTY(bool offerMembership READ offerMembership NOTIFY resultChanged)
    // Durations, in milliseconds; tests shorten them.
    Q_PROPERTY(int pollInterval READ pollInterval WRITE setPollInterval NOTIFY timingChanged)
    Q_PROPERTY(int timeLimit READ timeLimit WRITE setTimeLimit NOTIFY timingChanged)

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::chrono::milliseconds defaultPollInterval{5000};
    static constexpr std::chrono::milliseconds defaultTimeLimit{std::chrono::minutes(10)};

    explicit PaymentWatch(QObject* parent = nullptr);
    ~PaymentWatch() override;

    // Sends the prompt for the organisation `org` (its `type` and `id` lead the request) with
    // `details` (amount, phone, a guest's name and e-mail address), and waits for the payment
    // the answer names. A refused or lost request throws its ApiException; nothing is sent again
    // by itself.
    QCoro::Task<> start(const QJsonObject& org, Body details);
    // Asks for the payment's status, unless a request is out already; past the time limit, ends
    // the wait instead. A failed request is dropped: the next tick asks again.
    QCoro::Task<> check();
    // "I have paid": the same, without waiting for it.
    Q_INVOKABLE void checkNow();
    // The sheet is gone or going: the timers stop, and from now on answers are dropped.
    void stop();
    // Forgets the payment that ended, so a new prompt can start.
    void reset();

    bool checking() const { return m_checking; }
    bool pollTimerActive() const { return m_pollTimer.isActive(); }
    std::optional<QString> payment() const { return m_payment; }
    bool hasPayment() const { return m_payment.has_value(); }

    QString resultMessage() const { return m_resultMessage; }
    QString doneText() const;
    QString membership() const { return m_membership; }
    bool offerMembership() const;

    // Whole seconds left of the time limit, rounded up; the full limit before the payment starts.
    int secondsLeft() const;
    QString timeLeftText() const;

    int pollInterval() const { return int(m_pollTimer.interval()); }
    void setPollInterval(int milliseconds);
    int timeLimit() const { return int(m_timeLimit.count()); }
    void setTimeLimit(int milliseconds);
    // The clock the time limit is measured on; a steady clock by default.
    void setClock(Clock clock);

signals:
    // The wait is over: `paid`, or the payment failed, was cancelled or had no answer in time.
    void ended(bool paid);
    void paymentChanged();
    void timeLeftChanged();
    void resultChanged();
    void timingChanged();

private:
    void setPayment(std::optional<QString> payment);
    void setResult(const QString& message, const QString& membership);
    // Stops waiting with the outcome; `timedOut` when the time limit ended it.
    void finish(bool paid, bool timedOut = false);
    std::chrono::milliseconds elapsed() const;

    // The organisation's `type` and `id`, as the prompt named them.
    QJsonValue m_orgType;
    QJsonValue m_orgId;
    std::optional<QString> m_payment;
    std::optional<std::chrono::milliseconds> m_startTime;
    bool m_waiting = false;
    bool m_stopped = false;
    bool m_checking = false;
    QString m_resultMessage;
    QString m_membership = QStringLiteral("none");

    QTimer m_pollTimer;
    QTimer m_countdown;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    Clock m_clock;
};

} // namespace zawadio
