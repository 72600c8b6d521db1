#include "activity_screens/donation_record.h"

#include "app_state/app_state.h"
#include "common/colors.h"
#include "navigation/pages.h"
#include "records/records.h"

namespace zawadio {

namespace donation {

QString status(const QJsonObject& donation) {
    // An empty status says no more than a missing one.
    return records::nonEmptyText(donation, QStringLiteral("status"))
        .value_or(QStringLiteral("pending"));
}

QRgb statusColor(const QJsonObject& donation) {
    const QString value = status(donation);
    if (value == QLatin1String("verified") || value == QLatin1String("completed"))
        return colors::successGreen;
    if (value == QLatin1String("rejected"))
        return colors::errorRed;
    return colors::accentOrange;
}

QString statusText(const QJsonObject& donation) {
    return app().t(QStringLiteral("status_") + status(donation));
}

QString methodIcon(const QJsonObject& donation) {
    const QString method = records::shown(donation, QStringLiteral("method"));
    if (method == QLatin1String("cash"))
        return QStringLiteral("banknotes");
    if (method == QLatin1String("bank_transfer"))
        return QStringLiteral("bank");
    return QStringLiteral("phone");
}

QString methodText(const QJsonObject& donation) {
    const QString method = records::shown(donation, QStringLiteral("method"));
    if (method == QLatin1String("cash"))
        return app().t(QStringLiteral("method_cash"));
    if (method == QLatin1String("bank_transfer"))
        return app().t(QStringLiteral("method_bank_transfer"));
    return app().t(QStringLiteral("method_mobile_money"));
}

QString orgName(const QJsonObject& donation) {
    return records::text(records::object(donation, QStringLiteral("org")), QStringLiteral("name"));
}

bool opensOrg(const QJsonObject& donation) {
    return donation.value(QStringLiteral("org")).isObject();
}

} // namespace donation

QColor DonationRecord::statusColor(const QJsonObject& d) {
    return QColor::fromRgba(donation::statusColor(d));
}

void DonationRecord::openOrg(const QJsonObject& d) {
    if (!donation::opensOrg(d))
        return;
    const QJsonObject org = records::object(d, QStringLiteral("org"));
    Pages::instance().openOrg(records::text(org, QStringLiteral("type")),
                              records::text(org, QStringLiteral("id")));
}

} // namespace zawadio
