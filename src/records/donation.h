#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// One donation of the user's list, read once from its service record with every fallback
// applied.
class Donation {
    Q_GADGET
    Q_PROPERTY(double amount MEMBER amount FINAL)
    Q_PROPERTY(QString date MEMBER date FINAL)
    Q_PROPERTY(QString status MEMBER status FINAL)
    Q_PROPERTY(QString method MEMBER method FINAL)
    Q_PROPERTY(bool hasOrg MEMBER hasOrg FINAL)
    Q_PROPERTY(QString orgType MEMBER orgType FINAL)
    Q_PROPERTY(QString orgId MEMBER orgId FINAL)
    Q_PROPERTY(QString orgName MEMBER orgName FINAL)

public:
    // The members of `donation`; what is absent or of another type reads as its fallback.
    static Donation read(const QJsonObject& donation);

    // In Tanzanian shillings; 0 when absent.
    double amount = 0;
    // The day as the service wrote it; "" shows no date.
    QString date;
    // "pending", "verified", "completed", "rejected" or another word; "pending" when absent or
    // empty (an empty status says no more than a missing one).
    QString status = QStringLiteral("pending");
    // The way it was paid in its text form ("cash", "bank_transfer"; anything else is mobile
    // money); "" when absent.
    QString method;
    // Whether the donation names the organisation it went to (an object `org`), which its row
    // then opens, and that organisation's type, id and name ("" when absent).
    bool hasOrg = false;
    QString orgType;
    QString orgId;
    QString orgName;

    bool operator==(const Donation&) const = default;
};

} // namespace zawadio::records
