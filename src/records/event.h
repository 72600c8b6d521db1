#pragma once

#include "records/event_summary.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// Whoever organises an event, as its page lists them. Each text is "" when absent or empty.
struct Organiser {
    QString name;
    QString phone;
    QString email;
    QString website;

    bool operator==(const Organiser&) const = default;
};

// The whole event of its page, read once from its service record with every fallback applied:
// the summary's members, then its picture, time and address, its figures, the registration, what
// it is about and who organises it.
class Event : public EventSummary {
    Q_GADGET
    Q_PROPERTY(QString cover MEMBER cover FINAL)
    Q_PROPERTY(QString time MEMBER time FINAL)
    Q_PROPERTY(QString address MEMBER address FINAL)
    Q_PROPERTY(QString orgType MEMBER orgType FINAL)
    Q_PROPERTY(QString orgId MEMBER orgId FINAL)
    Q_PROPERTY(qint64 participants MEMBER participants FINAL)
    Q_PROPERTY(qint64 goal MEMBER goal FINAL)
    Q_PROPERTY(bool registered MEMBER registered FINAL)
    Q_PROPERTY(bool canRegister MEMBER canRegister FINAL)
    Q_PROPERTY(QString about MEMBER about FINAL)
    Q_PROPERTY(bool hasOrganiser MEMBER hasOrganiser FINAL)
    Q_PROPERTY(QString shareUrl MEMBER shareUrl FINAL)

public:
    // The members of `event`; what is absent or of another type reads as its fallback.
    static Event read(const QJsonObject& event);

    // Its picture's address; "" shows the placeholder.
    QString cover;
    // The time and the address in their text form; "" leaves them out.
    QString time;
    QString address;
    // The organiser's type and id, sent back to the service as they came; "" when absent.
    QString orgType;
    QString orgId;
    // How many registered: a number truncated toward zero, 0 otherwise.
    qint64 participants = 0;
    // How many it hopes for: a number of at least one, truncated toward zero; 0 when there is
    // no such goal.
    qint64 goal = 0;
    // Set only when exactly true.
    bool registered = false;
    bool canRegister = false;
    // The trimmed about text: the full description when it is a text, else the short one. ""
    // shows no about section.
    QString about;
    // Whether the event names its organiser (an object `organizer`), and what it gives of them.
    bool hasOrganiser = false;
    Organiser organiser;
    // Its public link; "" when absent.
    QString shareUrl;

    bool operator==(const Event&) const = default;
};

} // namespace zawadio::records
