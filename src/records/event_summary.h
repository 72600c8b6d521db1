#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// An event as the lists and tiles show it, read once from its service record with every fallback
// applied. The full event of its page begins with the same members.
class EventSummary {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString date MEMBER date FINAL)
    Q_PROPERTY(QString location MEMBER location FINAL)
    Q_PROPERTY(bool hasOrg MEMBER hasOrg FINAL)
    Q_PROPERTY(QString orgName MEMBER orgName FINAL)

public:
    // The members of `event`; what is absent or of another type reads as its fallback.
    static EventSummary read(const QJsonObject& event);

    // Sent back to the service as it came; "" when absent.
    QString id;
    QString name;
    // The day as the service wrote it (the formats read its first ten characters); "" shows no
    // date.
    QString date;
    // Where it takes place; "" leaves it out.
    QString location;
    // Whether the event names its organiser (an object `org`), and the organiser's name.
    bool hasOrg = false;
    QString orgName;

    bool operator==(const EventSummary&) const = default;
};

} // namespace zawadio::records
