#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// How one donation of the user's list is shown: the status with its colour and words, the icon
// of the way it was paid, the organisation it went to.
namespace donation {

// The donation's status; "pending" when it has none.
QString status(const QJsonObject& donation);
// Success green when confirmed or completed, error red when rejected, accent orange otherwise.
QRgb statusColor(const QJsonObject& donation);
// The words of the status in the current language ("status_" and the status as the key; a
// status without words of its own shows that key).
QString statusText(const QJsonObject& donation);
// "cash": banknotes, "bank_transfer": a bank, anything else is mobile money: a phone.
QString methodIcon(const QJsonObject& donation);
// The way it was paid in words of the current language: cash, bank transfer or mobile money.
QString methodText(const QJsonObject& donation);
// The organisation's name; "" without an organisation.
QString orgName(const QJsonObject& donation);
// Whether the row opens the organisation's page: only when the donation names one.
bool opensOrg(const QJsonObject& donation);

} // namespace donation

// The same readings of a donation record for QML: `DonationRecord.statusText(donation)`.
class DonationRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QColor statusColor(const QJsonObject& d);
    Q_INVOKABLE static QString statusText(const QJsonObject& d) { return donation::statusText(d); }
    Q_INVOKABLE static QString methodIcon(const QJsonObject& d) { return donation::methodIcon(d); }
    Q_INVOKABLE static QString orgName(const QJsonObject& d) { return donation::orgName(d); }
    Q_INVOKABLE static bool opensOrg(const QJsonObject& d) { return donation::opensOrg(d); }
    // Opens the organisation's page when the donation names one.
    Q_INVOKABLE static void openOrg(const QJsonObject& d);
};

} // namespace zawadio
