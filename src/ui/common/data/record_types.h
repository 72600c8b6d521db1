#pragma once

#include "records/donation.h"
#include "records/event.h"
#include "records/event_summary.h"
#include "records/notification.h"
#include "records/org.h"
#include "records/org_summary.h"

#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The service's records as QML value types, so the views read typed properties (`org.name`,
// `event.date`) that the QML tools check. The records themselves live in the core, which has no
// QML in it.

struct OrgSummaryForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::OrgSummary)
    QML_VALUE_TYPE(orgSummary)
};

struct OrgForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::Org)
    QML_VALUE_TYPE(orgDetails)
};

struct EventSummaryForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::EventSummary)
    QML_VALUE_TYPE(eventSummary)
};

struct EventForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::Event)
    QML_VALUE_TYPE(eventDetails)
};

struct DonationForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::Donation)
    QML_VALUE_TYPE(donation)
};

struct NotificationForQml {
    Q_GADGET
    QML_FOREIGN(zawadio::records::Notification)
    QML_VALUE_TYPE(notification)
};

} // namespace zawadio
