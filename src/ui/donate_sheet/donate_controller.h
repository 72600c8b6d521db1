#pragma once

#include "common/data/api_loader.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace zawadio {

// The payer phone offered to a signed-in user: "0" and the last nine digits of the stored
// number, so "+255 712 345 678" and "0712 345 678" both give "0712345678". Empty when fewer than
// nine digits are left.
QString localPhone(const QString& phone);

// The digits of an amount text, in order: "TZS 12,500" gives "12500".
QString amountDigits(const QString& text);

// The digits of an amount text as a number: "TZS 10,000" gives 10000. 0 when there are no
// digits or they do not fit into 64 bits.
qint64 amountValue(const QString& text);

// The donation sheet's state and work: the form, the mobile-money prompt (`donate`), waiting for
// the payer's PIN with a status request every five seconds (`donate_status`) for at most ten
// minutes, the outcome, and the membership offer after a payment (`join`).
//
// At most one status request is out at a time, whether the poll timer or the "I have paid"
// button asked. Once the sheet is closed (its Close button, or its navigation entry leaving the
// stack in any way) the timers stop, nothing more is sent and late answers change nothing.
class DonateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zawadio::ApiLoader* orgLoader READ orgLoader WRITE setOrgLoader NOTIFY answerChanged)
    Q_PROPERTY(QString orgName READ orgName NOTIFY answerChanged)
    Q_PROPERTY(bool mobileMoney READ mobileMoney NOTIFY answerChanged)
    Q_PROPERTY(bool testMode READ testMode NOTIFY answerChanged)
    Q_PROPERTY(qint64 minAmount READ minAmount NOTIFY answerChanged)
    Q_PROPERTY(QJsonObject org READ org NOTIFY answerChanged)
    Q_PROPERTY(QVariantList quickAmounts READ quickAmounts CONSTANT)

    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY resultChanged)
    Q_PROPERTY(QString membership READ membership NOTIFY resultChanged)
    Q_PROPERTY(bool offerMembership READ offerMembership NOTIFY resultChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool guest READ guest NOTIFY guestChanged)

    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged)
    Q_PROPERTY(qint64 amountValue READ currentAmount NOTIFY amountChanged)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY phoneChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY emailChanged)

    // Texts of the views, in the current language.
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString payLabel READ payLabel NOTIFY textsChanged)
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY textsChanged)
    Q_PROPERTY(QString doneText READ doneText NOTIFY textsChanged)
    Q_PROPERTY(QString membershipQuestion READ membershipQuestion NOTIFY textsChanged)

    // The payment being waited for, and what is left of the ten minutes ("9:41").
    Q_PROPERTY(bool hasPayment READ hasPayment NOTIFY paymentChanged)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftChanged)

    // Durations, in milliseconds; tests shorten them.
    Q_PROPERTY(int pollInterval READ pollInterval WRITE setPollInterval NOTIFY timingChanged)
    Q_PROPERTY(int timeLimit READ timeLimit WRITE setTimeLimit NOTIFY timingChanged)

public:
    enum class Step { Form, Waiting, Done, Failed };
    Q_ENUM(Step)

    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::chrono::milliseconds defaultPollInterval{5000};
    static constexpr std::chrono::milliseconds defaultTimeLimit{std::chrono::minutes(10)};
    static constexpr qint64 defaultMinAmount = 1000;
    static constexpr qint64 initialAmount = 10000;

    explicit DonateController(QObject* parent = nullptr);
    ~DonateController() override;

    // --- the organisation
    // The loader of the organisation page; the sheet follows its answer.
    ApiLoader* orgLoader() const { return m_orgLoader; }
    void setOrgLoader(ApiLoader* loader);
    QJsonObject answer() const { return m_answer; }
    void setAnswer(const QJsonObject& answer);
    QJsonObject org() const;
    QString orgName() const;
    bool mobileMoney() const;
    bool testMode() const;
    qint64 minAmount() const;
    QVariantList quickAmounts() const;

    // --- state
    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_error; }
    QString resultMessage() const { return m_resultMessage; }
    QString membership() const { return m_membership; }
    bool offerMembership() const { return m_membership == QLatin1String("none"); }
    bool isOpen() const { return m_open; }
    bool guest() const;
    bool checking() const { return m_checking; }
    bool pollTimerActive() const { return m_pollTimer.isActive(); }
    std::optional<QString> payment() const { return m_payment; }
    bool hasPayment() const { return m_payment.has_value(); }

    QString amountText() const { return m_amount; }
    void setAmountText(const QString& text);
    qint64 currentAmount() const { return amountValue(m_amount); }
    QString phoneText() const { return m_phone; }
    void setPhoneText(const QString& text);
    QString nameText() const { return m_name; }
    void setNameText(const QString& text);
    QString emailText() const { return m_email; }
    void setEmailText(const QString& text);

    QString title() const;
    QString payLabel() const;
    QString waitingText() const;
    QString doneText() const;
    QString membershipQuestion() const;

    // Whole seconds left of the time limit, rounded up; the full limit before the payment starts.
    int secondsLeft() const;
    QString timeLeftText() const;

    int pollInterval() const { return int(m_pollTimer.interval()); }
    void setPollInterval(int milliseconds);
    int timeLimit() const { return int(m_timeLimit.count()); }
    void setTimeLimit(int milliseconds);
    // The clock the time limit is measured on; a steady clock by default.
    void setClock(Clock clock);

    // --- actions, for the views
    Q_INVOKABLE void chooseAmount(qint64 value);
    Q_INVOKABLE void pay();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void join();
    // The Close buttons: stops everything and closes the sheet without a result.
    Q_INVOKABLE void close();

    // --- the same as tasks, which a caller (or a test) can wait for
    QCoro::Task<> payTask();
    QCoro::Task<> check();
    QCoro::Task<> joinTask();

signals:
    void answerChanged();
    void stepChanged();
    void busyChanged();
    void errorTextChanged();
    void resultChanged();
    void openChanged();
    void guestChanged();
    void amountChanged();
    void phoneChanged();
    void nameChanged();
    void emailChanged();
    void textsChanged();
    void paymentChanged();
    void timeLeftChanged();
    void timingChanged();

private:
    // The sheet is gone or going: stop the timers; from now on answers are dropped.
    void shutdown();
    void setStep(Step step);
    void setBusy(bool busy);
    void setError(const QString& text);
    void setResult(const QString& message, const QString& membership);
    void setPayment(std::optional<QString> payment);
    // Stops waiting for the payment; `timedOut` when the time limit ended it.
    // Returns whether the outcome was posted as a desktop notice.
    bool finishWaiting(Step step, bool timedOut = false);
    std::chrono::milliseconds elapsed() const;

    QPointer<ApiLoader> m_orgLoader;
    QJsonObject m_answer;
    Step m_step = Step::Form;
    bool m_busy = false;
    QString m_error;
    std::optional<QString> m_payment;
    std::optional<std::chrono::milliseconds> m_startTime;
    bool m_checking = false;
    QString m_resultMessage;
    QString m_membership = QStringLiteral("none");
    bool m_open = true;

    QString m_amount = QString::number(initialAmount);
    QString m_phone;
    QString m_name;
    QString m_email;

    QTimer m_pollTimer;
    QTimer m_countdown;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    Clock m_clock;
};

} // namespace zawadio
