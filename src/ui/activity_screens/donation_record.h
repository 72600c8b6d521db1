#pragma once

#include "records/donation.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// How one donation of the user's list is shown: the status with its colour and words, the icon
// of the way it was paid, the organisation it went to.
namespace donation {

// Success green when confirmed or completed, error red when rejected, accent orange otherwise.
QRgb statusColor(const records::Donation& donation);
// The words of the status in the current language ("status_" and the status as the key; a
// status without words of its own shows that key).
QString statusText(const records::Donation& donation);
// "cash": banknotes, "bank_transfer": a bank, anything else is mobile money: a phone.
QString methodIcon(const records::Donation& donation);
// The way it was paid in words of the current language: cash, bank transfer or mobile money.
QString methodText(const records::Donation& donation);

} // namespace donation

// The same readings of a donation for QML: `DonationRecord.statusText(donation)`.
class DonationRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QColor statusColor(const zawadio::records::Donation& d);
    Q_INVOKABLE static QString statusText(const zawadio::records::Donation& d) {
        return donation::statusText(d);
    }
    Q_INVOKABLE static QString methodIcon(const zawadio::records::Donation& d) {
        return donation::methodIcon(d);
    }
    // Opens the organisation's page when the donation names one.
    Q_INVOKABLE static void openOrg(const zawadio::records::Donation& d);
};

} // namespace zawadio
