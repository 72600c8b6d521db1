#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The record readers for QML, with the same fallbacks as in C++:
// `Records.text(org, "name")`, `Records.integer(org, "members")`...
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
    Q_INVOKABLE static double integer(const QJsonObject& record, const QString& key,
                                      double fallback = 0);
    Q_INVOKABLE static double number(const QJsonObject& record, const QString& key,
                                     double fallback = 0);
    Q_INVOKABLE static bool flag(const QJsonObject& record, const QString& key);
    Q_INVOKABLE static QString shown(const QJsonObject& record, const QString& key,
                                     const QString& fallback = QString());
    Q_INVOKABLE static QJsonObject object(const QJsonObject& record, const QString& key);
    Q_INVOKABLE static bool hasObject(const QJsonObject& record, const QString& key);
    Q_INVOKABLE static QJsonArray objects(const QJsonObject& record, const QString& key);
};

} // namespace zawadio
