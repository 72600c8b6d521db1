#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The text lines of the organisation tiles and cards, in the language `lang`.

// "Health · Arusha": the category (any value in its text form), or the type word ("Group" for
// a group, "Charity" otherwise) when the record has no category; then " · " and the place when
// one is given.
QString orgSubtitle(const QJsonObject& org, const QString& lang);

// "12 members": the member count in its text form, 0 when absent.
QString membersLine(const QJsonObject& org, const QString& lang);

// The line under a card's name: the place, else the category, else "".
QString orgCardLine(const QJsonObject& org);

// The same lines for QML, in the current language: `TileText.orgSubtitle(org)`.
class TileText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString orgSubtitle(const QJsonObject& org);
    Q_INVOKABLE static QString membersLine(const QJsonObject& org);
    Q_INVOKABLE static QString orgCardLine(const QJsonObject& org);
};

} // namespace zawadio
