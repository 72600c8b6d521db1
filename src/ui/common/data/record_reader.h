#pragma once

#include "records/org.h"
#include "records/org_summary.h"

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The typed records for QML, made from what QML holds as the service sent it (a loader's
// answer), with the same readers and fallbacks as in C++.
class RecordReader : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Records)
    QML_SINGLETON

public:
    using QObject::QObject;

    // An organisation summary, read as the lists read it: `Records.orgSummary(answer.items[0])`.
    Q_INVOKABLE static zawadio::records::OrgSummary orgSummary(const QJsonObject& record) {
        return records::OrgSummary::read(record);
    }
    // A whole organisation, read as its page reads it: `Records.org(answer.org)`.
    Q_INVOKABLE static zawadio::records::Org org(const QJsonObject& record) {
        return records::Org::read(record);
    }
};

} // namespace zawadio
