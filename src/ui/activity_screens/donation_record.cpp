/*
 * Turns a donation's status and payment method into a colour, words in the current language and an
 * icon name, and opens the organisation it went to. The free functions in `donation` hold the
 * rules, and `DonationRecord`'s statics pass them on to QML.
 */
#include "activity_screens/donation_record.h"

#include "app_state/app_state.h"
#include "common/colors.h"
#include "navigation/pages.h"
#include "records/records.h"

namespace zawadio {

namespace donation {

// The comparisons are exact and case-sensitive, so a status such as "Verified" falls through to
// orange.
QRgb statusColor(const records::Donation& donation) {
    const QString& value = donation.status;
    if (value == QLatin1String("verified") || value == QLatin1String("completed"))
        return colors::successGreen;
    if (value == QLatin1String("rejected"))
        return colors::errorRed;
    return colors::accentOrange;
}

QString statusText(const records::Donation& donation) {
    return app().t(QStringLiteral("status_") + donation.status);
}

// Any method other than the two named ones, including an unknown one, counts as mobile money;
// `methodIcon` and `methodText` must keep the same three cases so the icon and the words agree.
QString methodIcon(const records::Donation& donation) {
    if (donation.method == QLatin1String("cash"))
        return QStringLiteral("banknotes");
    if (donation.method == QLatin1String("bank_transfer"))
        return QStringLiteral("bank");
    return QStringLiteral("phone");
}

QString methodText(const records::Donation& donation) {
    if (donation.method == QLatin1String("cash"))
        return app().t(QStringLiteral("method_cash"));
    if (donation.method == QLatin1String("bank_transfer"))
        return app().t(QStringLiteral("method_bank_transfer"));
    return app().t(QStringLiteral("method_mobile_money"));
}

} // namespace donation

QColor DonationRecord::statusColor(const records::Donation& d) {
    // `fromRgba` keeps the alpha of the QRgb, so the colour reaches QML as the table stores it.
    return QColor::fromRgba(donation::statusColor(d));
}

void DonationRecord::openOrg(const records::Donation& d) {
    // Without `hasOrg` nothing happens, and `orgType` and `orgId` are not read.
    if (d.hasOrg)
        Pages::instance().openOrg(d.orgType, d.orgId);
}

} // namespace zawadio
