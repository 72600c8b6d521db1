#pragma once

#include "records/org.h"
#include "records/org_summary.h"

#include <QJsonObject>
#include <QObject>

// The typed records for the flows (`Records` in ZawadioTest), made from what a flow holds as the
// service sent it (a loader's answer), with the readers the app uses.
class RecordMaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // An organisation summary, read as the lists read it: `Records.orgSummary(answer.items[0])`.
    Q_INVOKABLE static zawadio::records::OrgSummary orgSummary(const QJsonObject& record) {
        return zawadio::records::OrgSummary::read(record);
    }
    // A whole organisation, read as its page reads it: `Records.org(answer.org)`.
    Q_INVOKABLE static zawadio::records::Org org(const QJsonObject& record) {
        return zawadio::records::Org::read(record);
    }
};
