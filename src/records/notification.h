#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// One notification of the user's list, read once from its service record with every fallback
// applied.
class Notification {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString message MEMBER message FINAL)
    Q_PROPERTY(QString date MEMBER date FINAL)
    Q_PROPERTY(bool isRead MEMBER isRead FINAL)
    Q_PROPERTY(QString link MEMBER link FINAL)

public:
    // The members of `notification`; what is absent or of another type reads as its fallback.
    static Notification read(const QJsonObject& notification);

    QString title;
    // The body in its text form (any value); "" when absent.
    QString message;
    // When it was sent, as the service wrote it; "" shows no date.
    QString date;
    // Only an exact JSON true counts as read.
    bool isRead = false;
    // The address the notification opens, as received; "" when it has none.
    QString link;

    bool operator==(const Notification&) const = default;
};

} // namespace zawadio::records
