/*
 * Decides how each mobile-money prompt will end and settles it later. open fixes a payment's
 * outcome from its amount and phone, and keeps the payment in a deque so the references and
 * pointers it hands out stay valid as more payments are added. settle, called with the current
 * time, moves pending payments whose delay has passed to their final status.
 */
#include "payments.h"

// The phone is compared in its normalised 255 form, so "255700000000" never answers. Otherwise the
// amount decides: for 2140, dropping zeros gives "214", which ends in "14", so the payment is
// cancelled.
PaymentOutcome PaymentDesk::scriptedOutcome(qint64 amount, const QString& normalPhone) {
    if (normalPhone == QLatin1String("255700000000"))
        return PaymentOutcome::NeverAnswered;
    QString digits = QString::number(amount);
    // Dropping trailing zeros lets the same rule hold at any scale: 1300, 13000 and 130000 all
    // reduce to "13". An amount of 0 reduces to "".
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1String("13")))
        return PaymentOutcome::Fails;
    if (digits.endsWith(QLatin1String("14")))
        return PaymentOutcome::Cancelled;
    return PaymentOutcome::Completes;
}

// The outcome is set here, whatever the caller put in the payment, so a payment's answer is fixed
// from the moment it opens.
Payment& PaymentDesk::open(Payment payment) {
    payment.outcome = scriptedOutcome(payment.amount, payment.phone);
    m_payments.push_back(std::move(payment));
    return m_payments.back();
}

Payment* PaymentDesk::find(const QString& reference) {
    for (Payment& p : m_payments) {
        if (p.reference == reference)
            return &p;
    }
    return nullptr;
}

QList<Payment*> PaymentDesk::settle(const QDateTime& now, double delaySeconds) {
    QList<Payment*> out;
    for (Payment& p : m_payments) {
        // Only pending payments are looked at, so a payment settled once is never returned again.
        // Payments that never answer stay pending for good.
        if (p.status != QLatin1String("pending") || p.outcome == PaymentOutcome::NeverAnswered)
            continue;
        // Elapsed time is compared in milliseconds. With a delay of 2.5 a payment waits until 2500
        // ms have passed since it was created.
        if (double(p.created.msecsTo(now)) < delaySeconds * 1000.0)
            continue;
        switch (p.outcome) {
        case PaymentOutcome::Completes:
            p.status = QStringLiteral("completed");
            break;
        case PaymentOutcome::Fails:
            p.status = QStringLiteral("failed");
            break;
        case PaymentOutcome::Cancelled:
            p.status = QStringLiteral("cancelled");
            break;
        case PaymentOutcome::NeverAnswered:
            break;
        }
        // Pointers go into the deque, which keeps elements in place when new ones are appended at
        // the end.
        out.append(&p);
    }
    return out;
}
