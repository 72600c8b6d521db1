#include "donate_sheet/manual_account_list.h"

#include "app_state/app_state.h"
#include "common/links.h"
#include "common/messages.h"
#include "platform/platform_services.h"
#include "records/records.h"

#include <QJSValue>
#include <QJsonValue>

namespace zawadio {

namespace {

// "label · name", or the label alone when the name is absent or empty.
QString subtitle(const QString& label, const QJsonObject& account) {
    const QString name = records::text(account, QStringLiteral("account_name"));
    return name.isEmpty() ? label : label + QStringLiteral(" · ") + name;
}

} // namespace

void ManualAccountList::setOrg(const QVariant& org) {
    QVariant value = org;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    setOrg(QJsonValue::fromVariant(value).toObject());
}

void ManualAccountList::setOrg(const QJsonObject& org) {
    m_org = org;
    emit changed();
}

void ManualAccountList::setMobileMoney(bool mobileMoney) {
    if (mobileMoney == m_mobileMoney)
        return;
    m_mobileMoney = mobileMoney;
    emit changed();
}

ManualAccountList::Shown ManualAccountList::shown() const {
    if (!accounts().isEmpty())
        return Shown::Accounts;
    return m_mobileMoney ? Shown::Nothing : Shown::NoAccounts;
}

QVariantList ManualAccountList::accounts() const {
    QVariantList rows;
    for (const QJsonObject& account : records::objects(m_org, QStringLiteral("mobile_accounts"))) {
        const QString label = (records::shown(account, QStringLiteral("provider")) +
                               QLatin1Char(' ') + records::shown(account, QStringLiteral("type")))
                                  .trimmed();
        rows.append(QVariantMap{
            {QStringLiteral("kind"), QStringLiteral("mobile")},
            {QStringLiteral("number"), records::text(account, QStringLiteral("number"))},
            {QStringLiteral("subtitle"), subtitle(label, account)}});
    }
    for (const QJsonObject& account : records::objects(m_org, QStringLiteral("bank_accounts"))) {
        rows.append(QVariantMap{
            {QStringLiteral("kind"), QStringLiteral("bank")},
            {QStringLiteral("number"), records::text(account, QStringLiteral("account_number"))},
            {QStringLiteral("subtitle"),
             subtitle(records::text(account, QStringLiteral("bank_name")), account)}});
    }
    return rows;
}

void ManualAccountList::copy(const QString& number) {
    Clipboard* clipboard = PlatformServices::clipboard();
    if (!clipboard)
        return;
    clipboard->setText(number);
    showMessage(app().t(QStringLiteral("copied")));
}

void ManualAccountList::sendReceipt() {
    openUrl(records::text(m_org, QStringLiteral("donate_url")));
}

} // namespace zawadio
