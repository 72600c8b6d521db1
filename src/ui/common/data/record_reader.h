#pragma once

#include "records/org_summary.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The record readers for QML, with the same fallbacks as in C++. The screens read typed records;
// these serve what QML holds as the service sent it (a loader's answer): its lists, its texts,
// and the typed records made from its members.
class RecordReader : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Records)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString text(const QJsonObject& record, const QString& key,
                                    const QString& fallback = QString());
    // Whether the member is a text with something in it.
    Q_INVOKABLE static bool hasText(const QJsonObject& record, const QString& key);
    Q_INVOKABLE static QJsonArray objects(const QJsonObject& record, const QString& key);

    // An organisation summary, read as the lists read it: `Records.orgSummary(answer.items[0])`.
    Q_INVOKABLE static zawadio::records::OrgSummary orgSummary(const QJsonObject& record) {
        return records::OrgSummary::read(record);
    }
};

} // namespace zawadio
