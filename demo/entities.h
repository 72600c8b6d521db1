// The things the demo service keeps in memory: organisations, events, people and what they do.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

enum class Lang { Sw, En };

// A text the service writes itself, in both of its languages.
struct Bilingual {
    QString sw;
    QString en;
    const QString& in(Lang lang) const { return lang == Lang::En ? en : sw; }
};

struct Category {
    QString key;
    Bilingual name;
};

struct Meeting {
    QString day;
    QString time;
    QString place;
};

struct SocialAccount {
    QString platform;
    QString username; // empty: not shown
    QString url;
};

struct MobileAccount {
    QString provider;
    QString kind; // "Lipa Namba", "Till", ... (empty: left out)
    QString number;
    QString accountName;
};

struct BankAccount {
    QString bankName;
    QString accountNumber;
    QString accountName;
};

// An organisation: a registered charity or a community group. Empty texts are left out of
// the answers, so records without optional members come out naturally.
struct Org {
    QString type; // "charity" or "group"
    QString id;
    QString name;
    QString categoryKey; // empty: no category
    QString place;
    QString location;
    QString description;
    QString fullDescription;
    std::optional<Meeting> meeting;
    QString phone;
    QString email;
    QString website;
    QList<SocialAccount> social;
    QString founded;
    bool hasLogo = true;
    bool hasCover = true;
    int members = 0;
    qint64 raised = 0;
    int donations = 0;
    QList<MobileAccount> mobileAccounts;
    QList<BankAccount> bankAccounts;
    bool mobileMoney = true;
    bool testMode = false;
    qint64 minAmount = 1000;
    QString status = QStringLiteral("active"); // only "active" organisations are listed
    bool featured = false;
    int waitingReceipts = 0; // manual-payment receipts the administrator has not checked
    std::optional<qint64> walletBalance; // none: the organisation has no wallet yet

    QString key() const { return type + QLatin1Char('/') + id; }
    bool listed() const { return status == QLatin1String("active"); }
};

struct Organizer {
    QString name;
    QString phone;
    QString email;
    QString website;
};

struct Event {
    QString id;
    QString name;
    QDate date;
    QString time;
    QString location;
    QString address;
    QString description;
    QString fullDescription;
    std::optional<int> goal;
    int participants = 0;
    bool registrationOpen = true; // upcoming events may still close their registration
    QString orgType;
    QString orgId;
    std::optional<Organizer> organizer;
    bool hasCover = true;

    QString orgKey() const { return orgType + QLatin1Char('/') + orgId; }
};

struct User {
    QString id;
    QString name;
    QString role;  // "member", "charity_admin", "group_admin"
    QString phone; // 255XXXXXXXXX, or empty
    QString email;
    QString location;
    QString password;
    QString orgType; // the administered organisation, if any
    QString orgId;
    bool hasPhoto = false;
    QMap<QString, QString> memberships; // org key -> "member" or "admin"
    QList<QString> eventIds;            // registrations, in the order made
};

struct Donation {
    QString id;
    QString userId;
    QString orgKey;
    qint64 amount = 0;
    QDateTime when;
    QString status; // "pending", "verified", "completed", "rejected"
    QString method; // "mobile_money", "bank_transfer", "cash"
    QString reference;
};

struct Notification {
    QString id;
    QString userId;
    Bilingual title;
    Bilingual message;
    QDateTime when;
    bool read = false;
    QString link; // a path under the service's address, a full address, or empty
};
