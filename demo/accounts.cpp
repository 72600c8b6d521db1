/*
 * Accounts, donations and notifications are kept in three deques and found by linear scans that
 * hand back pointers or references into them. New records get a letter plus a counter that starts
 * at 100, so the first created user is "u100", then "u101". Both lists come back newest first.
 */
#include "accounts.h"

#include "contact_checks.h"

#include <algorithm>

Accounts::Accounts(QList<User> users, QList<Donation> donations, QList<Notification> notifications)
    : m_users(users.begin(), users.end()), m_donations(donations.begin(), donations.end()),
      m_notifications(notifications.begin(), notifications.end()) {}

User* Accounts::user(const QString& id) {
    for (User& u : m_users) {
        if (u.id == id)
            return &u;
    }
    return nullptr;
}

// Each user is tried against the e-mail and then the normalised phone before moving on, so the
// first user in order matching either one wins. An empty normalised phone is never compared, so
// users without a phone can't match it.
User* Accounts::byIdentifier(const QString& identifier) {
    const QString typed = identifier.trimmed();
    const QString phone = normalTanzanianMobile(typed);
    for (User& u : m_users) {
        if (!u.email.isEmpty() && u.email.compare(typed, Qt::CaseInsensitive) == 0)
            return &u;
        if (!phone.isEmpty() && u.phone == phone)
            return &u;
    }
    return nullptr;
}

// An empty phone never counts as taken. Passing the caller's own id as exceptId lets an account
// keep its current number.
bool Accounts::phoneTaken(const QString& normalPhone, const QString& exceptId) const {
    return std::any_of(m_users.begin(), m_users.end(), [&](const User& u) {
        return u.id != exceptId && !normalPhone.isEmpty() && u.phone == normalPhone;
    });
}

bool Accounts::emailTaken(const QString& email, const QString& exceptId) const {
    return std::any_of(m_users.begin(), m_users.end(), [&](const User& u) {
        return u.id != exceptId && !email.isEmpty() &&
               u.email.compare(email, Qt::CaseInsensitive) == 0;
    });
}

// Makes no duplicate check of its own and always gives the role "member". The returned reference
// stays valid because the deque only grows at the end.
User& Accounts::create(const QString& name, const QString& phone, const QString& email,
                       const QString& password) {
    User u;
    u.id = QStringLiteral("u%1").arg(m_nextUser++);
    u.name = name;
    u.role = QStringLiteral("member");
    u.phone = phone;
    u.email = email;
    u.password = password;
    m_users.push_back(u);
    return m_users.back();
}

// The sort is stable on the time, descending, so donations with equal times keep the order in
// which they were added.
QList<const Donation*> Accounts::donationsOf(const QString& userId) const {
    QList<const Donation*> out;
    for (const Donation& d : m_donations) {
        if (d.userId == userId)
            out.append(&d);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Donation* a, const Donation* b) { return a->when > b->when; });
    return out;
}

// Any id the caller set is overwritten with the next "d" number.
Donation& Accounts::addDonation(Donation donation) {
    donation.id = QStringLiteral("d%1").arg(m_nextDonation++);
    m_donations.push_back(std::move(donation));
    return m_donations.back();
}

QList<const Notification*> Accounts::notificationsOf(const QString& userId) const {
    QList<const Notification*> out;
    for (const Notification& n : m_notifications) {
        if (n.userId == userId)
            out.append(&n);
    }
    std::stable_sort(out.begin(), out.end(), [](const Notification* a, const Notification* b) {
        return a->when > b->when;
    });
    return out;
}

int Accounts::unreadCount(const QString& userId) const {
    return int(std::count_if(m_notifications.begin(), m_notifications.end(),
                             [&](const Notification& n) { return n.userId == userId && !n.read; }));
}

void Accounts::markAllRead(const QString& userId) {
    for (Notification& n : m_notifications) {
        if (n.userId == userId)
            n.read = true;
    }
}

// Every new notification starts unread and gets the next "n" id.
void Accounts::notify(const QString& userId, Bilingual title, Bilingual message,
                      const QDateTime& when, const QString& link) {
    m_notifications.push_back(Notification{QStringLiteral("n%1").arg(m_nextNotification++), userId,
                                           std::move(title), std::move(message), when, false,
                                           link});
}
