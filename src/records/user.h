#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// The signed-in user as the screens show them, read once from the user record with every
// fallback applied. Each text is "" when absent or of another type.
class User {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString email MEMBER email FINAL)
    Q_PROPERTY(QString phone MEMBER phone FINAL)
    Q_PROPERTY(QString location MEMBER location FINAL)
    Q_PROPERTY(QString photo MEMBER photo FINAL)
    Q_PROPERTY(QString role MEMBER role FINAL)

public:
    // The members of `user`; what is absent or of another type reads as "".
    static User read(const QJsonObject& user);

    QString name;
    QString email;
    // The phone number as the service wrote it.
    QString phone;
    QString location;
    // The address of the user's picture.
    QString photo;
    // "admin", "charity_admin", "group_admin"; anything else is a member.
    QString role;

    bool operator==(const User&) const = default;
};

} // namespace zawadio::records
