#pragma once

#include "records/org_summary.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The app's text formats, offered to QML in the current language. The formats themselves have no
// Qt Quick in them and live with the core (format/).

// The formatting helpers for QML, in the current language: `Format.money(2500)`,
// `Format.dateText(event.date)`, `Format.dayMonth(event.date).month`, `Format.isWide(width)`.
class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString money(double value);

    // `text` may be undefined or null (an absent record member).
    Q_INVOKABLE static QString dateText(const QVariant& text);
    // An object with `day` and `month`.
    Q_INVOKABLE static QVariantMap dayMonth(const QVariant& text);
    // Whether the date is before today on this computer's calendar.
    Q_INVOKABLE static bool isPastDay(const QVariant& text);
    Q_INVOKABLE static bool isWide(double windowWidth);
    Q_INVOKABLE static QString badgeLabel(int count);
    Q_INVOKABLE static QString phoneText(const QString& phone);
    // An object with `text` and `cursor` (a plain JavaScript object for QML).
    Q_INVOKABLE static QVariant groupedAmount(const QString& typed, int cursor);
};

// The lines of the organisation tiles for QML, in the current language: `TileText.orgSubtitle(org)`
// with an organisation summary.
class TileText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString orgSubtitle(const zawadio::records::OrgSummary& org);
    Q_INVOKABLE static QString membersLine(const zawadio::records::OrgSummary& org);
    Q_INVOKABLE static QString orgCardLine(const zawadio::records::OrgSummary& org);
};

} // namespace zawadio
