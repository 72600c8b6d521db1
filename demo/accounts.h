// People with an account, and what belongs to them: donations and notifications.
#pragma once

#include "entities.h"

#include <QList>

#include <deque>

class Accounts {
public:
    Accounts(QList<User> users, QList<Donation> donations, QList<Notification> notifications);

    User* user(const QString& id);
    // By e-mail address (any letter case) or by phone number in any accepted form.
    User* byIdentifier(const QString& identifier);
    // Another account than `exceptId` already uses this phone (255... form) or e-mail address.
    bool phoneTaken(const QString& normalPhone, const QString& exceptId = {}) const;
    bool emailTaken(const QString& email, const QString& exceptId = {}) const;
    User& create(const QString& name, const QString& phone, const QString& email,
                 const QString& password);

    // A user's donations, newest first.
    QList<const Donation*> donationsOf(const QString& userId) const;
    Donation& addDonation(Donation donation);

    // A user's notifications, newest first.
    QList<const Notification*> notificationsOf(const QString& userId) const;
    int unreadCount(const QString& userId) const;
    void markAllRead(const QString& userId);
    void notify(const QString& userId, Bilingual title, Bilingual message, const QDateTime& when,
                const QString& link = {});

private:
    // Deques: records are only ever added at the end, so pointers to them stay valid.
    std::deque<User> m_users;
    std::deque<Donation> m_donations;
    std::deque<Notification> m_notifications;
    int m_nextUser = 100;
    int m_nextDonation = 100;
    int m_nextNotification = 100;
};
