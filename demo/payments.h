// Mobile-money payment prompts: what the payer's phone will answer, and when.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <deque>

// How the payer's phone answers a prompt. Demo payers choose it through the amount and the
// phone number (see PaymentDesk::scriptedOutcome).
enum class PaymentOutcome { Completes, Fails, Cancelled, NeverAnswered };

struct Payment {
    QString reference;
    QString token;  // the session that asked for it; only that session can follow it
    QString userId; // empty for a signed-out payer
    QString orgKey;
    qint64 amount = 0;
    QString phone; // 255XXXXXXXXX
    QString payerName;
    QString payerEmail;
    QDateTime created;
    PaymentOutcome outcome = PaymentOutcome::Completes;
    QString status = QStringLiteral("pending"); // then "completed", "failed" or "cancelled"
};

class PaymentDesk {
public:
    // Amounts whose digits, once trailing zeros are dropped, end in 13 fail (13000, 1013) and
    // in 14 are cancelled (14000); the phone 0700000000 never answers; anything else
    // completes.
    static PaymentOutcome scriptedOutcome(qint64 amount, const QString& normalPhone);

    Payment& open(Payment payment);
    Payment* find(const QString& reference);
    // Marks the payments whose answer has come by `now` (`delaySeconds` after they were
    // opened) with their final status and returns them; each payment is returned once.
    QList<Payment*> settle(const QDateTime& now, double delaySeconds);

private:
    std::deque<Payment> m_payments;
};
