#pragma once

#include "records/event_summary.h"
#include "records/org_summary.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace zawadio::records {

// An account on a social platform, as the contacts of an organisation list it.
struct SocialAccount {
    // Each in its text form; "" when absent.
    QString platform;
    QString username;
    QString url;

    bool operator==(const SocialAccount&) const = default;
};

// A mobile-money number the organisation receives payments on by hand.
struct MobileAccount {
    // The provider and the kind of account in their text form; "" when absent.
    QString provider;
    QString type;
    QString number;
    QString accountName;

    bool operator==(const MobileAccount&) const = default;
};

// A bank account the organisation receives payments on by hand.
struct BankAccount {
    QString bankName;
    QString accountNumber;
    QString accountName;

    bool operator==(const BankAccount&) const = default;
};

// The whole organisation of its page, read once from its service record with every fallback
// applied: the summary's members, then its figures, what it is about, when it meets, how to reach
// it, its events and where it receives payments.
class Org : public OrgSummary {
    Q_GADGET
    // The summary's members the views read, declared again: the QML tools do not follow the base
    // of a value type.
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString logo MEMBER logo FINAL)
    Q_PROPERTY(QString cover MEMBER cover FINAL)
    Q_PROPERTY(QString membership MEMBER membership FINAL)
    Q_PROPERTY(double raised MEMBER raised FINAL)
    Q_PROPERTY(QString donations MEMBER donations FINAL)
    Q_PROPERTY(QString about MEMBER about FINAL)
    Q_PROPERTY(bool hasMeeting MEMBER hasMeeting FINAL)
    Q_PROPERTY(QString donateUrl MEMBER donateUrl FINAL)

public:
    // The members of `org`; what is absent or of another type reads as its fallback.
    static Org read(const QJsonObject& org);

    // "admin", "member", or "none" when absent.
    QString membership = QStringLiteral("none");
    // The amount raised; 0 when absent or not a number.
    double raised = 0;
    // The donation count in its text form, "0" when absent.
    QString donations = QStringLiteral("0");
    // The trimmed About text: the full description, or the short one when there is no full one
    // at all (a full one that is there but empty hides the section). "" shows no About section.
    QString about;

    // A meeting object with something in it, and each of its texts that is given.
    bool hasMeeting = false;
    std::optional<QString> meetingDay;
    std::optional<QString> meetingTime;
    std::optional<QString> meetingPlace;

    // The contacts that are given, as texts.
    std::optional<QString> location;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QString> founded;
    // The social accounts that are objects, in the order given.
    QList<SocialAccount> social;

    // The events that are objects, in the order given.
    QList<EventSummary> events;

    // Its own donation page; "" when absent.
    QString donateUrl;
    // Its receiving accounts for paying by hand, in the order given.
    QList<MobileAccount> mobileAccounts;
    QList<BankAccount> bankAccounts;

    bool operator==(const Org&) const = default;
};

} // namespace zawadio::records
