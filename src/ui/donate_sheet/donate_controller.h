#pragma once

#include "common/data/api_loader.h"
#include "donate_sheet/payment_watch.h"
#include "records/org.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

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

// The donation sheet: the organisation it is for, the form (amount, paying phone, a guest's name
// and e-mail address) and its checks, the step on screen, and the membership offer after a
// payment (`join`). The payment itself, from the PIN prompt to its outcome, is its PaymentWatch.
//
// Once the sheet is closed (its Close button, or its navigation entry leaving the stack in any
// way) the payment stops, nothing more is sent and late answers change nothing.
class DonateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zawadio::ApiLoader* orgLoader READ orgLoader WRITE setOrgLoader NOTIFY answerChanged)
    Q_PROPERTY(QString orgName READ orgName NOTIFY answerChanged)
    Q_PROPERTY(bool mobileMoney READ mobileMoney NOTIFY answerChanged)
    Q_PROPERTY(bool testMode READ testMode NOTIFY answerChanged)
    Q_PROPERTY(qint64 minAmount READ minAmount NOTIFY answerChanged)
    Q_PROPERTY(zawadio::records::Org org READ org NOTIFY answerChanged)
    Q_PROPERTY(QVariantList quickAmounts READ quickAmounts CONSTANT)

    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool guest READ guest NOTIFY guestChanged)
    // The payment: its time left and its outcome.
    Q_PROPERTY(zawadio::PaymentWatch* payment READ payment CONSTANT)

    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged)
    Q_PROPERTY(qint64 amountValue READ currentAmount NOTIFY amountChanged)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY phoneChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY emailChanged)

    // Texts of the views, in the current language.
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString payLabel READ payLabel NOTIFY textsChanged)
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY textsChanged)
    Q_PROPERTY(QString membershipQuestion READ membershipQuestion NOTIFY textsChanged)

public:
    enum class Step { Form, Waiting, Done, Failed };
    Q_ENUM(Step)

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
    // The organisation inside the answer, read once per answer.
    const records::Org& org() const { return m_org; }
    QString orgName() const;
    bool mobileMoney() const;
    bool testMode() const;
    qint64 minAmount() const;
    QVariantList quickAmounts() const;

    // --- state
    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_error; }
    bool isOpen() const { return m_open; }
    bool guest() const;
    PaymentWatch* payment() { return &m_payment; }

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
    QString membershipQuestion() const;

    // --- actions, for the views
    Q_INVOKABLE void chooseAmount(qint64 value);
    Q_INVOKABLE void pay();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void join();
    // The Close buttons: stops everything and closes the sheet without a result.
    Q_INVOKABLE void close();

    // --- the same as tasks, which a caller (or a test) can wait for
    QCoro::Task<> payTask();
    QCoro::Task<> joinTask();

signals:
    void answerChanged();
    void stepChanged();
    void busyChanged();
    void errorTextChanged();
    void openChanged();
    void guestChanged();
    void amountChanged();
    void phoneChanged();
    void nameChanged();
    void emailChanged();
    void textsChanged();

private:
    // The organisation as the service sent it: its type and id go back to the service as they
    // came.
    QJsonObject orgRecord() const;
    // The sheet is gone or going: the payment stops; from now on answers are dropped.
    void shutdown();
    void setStep(Step step);
    void setBusy(bool busy);
    void setError(const QString& text);

    QPointer<ApiLoader> m_orgLoader;
    QJsonObject m_answer;
    records::Org m_org;
    Step m_step = Step::Form;
    bool m_busy = false;
    QString m_error;
    bool m_open = true;

    QString m_amount = QString::number(initialAmount);
    QString m_phone;
    QString m_name;
    QString m_email;

    PaymentWatch m_payment{this};
};

} // namespace zawadio
