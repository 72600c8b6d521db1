/*
 * Builds the display rows of the organisation's own receiving accounts from the stored record and
 * picks which part of the block shows. setOrg and setMobileMoney both emit the one changed signal,
 * and shown and accounts are worked out again from m_org on every read instead of being kept.
 */
#include "donate_sheet/manual_account_list.h"

#include "app_state/app_state.h"
#include "common/links.h"
#include "common/messages.h"
#include "platform/platform_services.h"

namespace zawadio {

namespace {

// "label · name", or the label alone when the name is absent or empty.
QString subtitle(const QString& label, const QString& name) {
    // With label "Mobile till" and name "Youth Fund" this gives "Mobile till · Youth Fund".
    return name.isEmpty() ? label : label + QStringLiteral(" · ") + name;
}

} // namespace

void ManualAccountList::setOrg(const records::Org& org) {
    // No comparison with the old record is made, so changed is emitted even for an equal record.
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
    // Any account shows the full block; with none, a sheet that already offers mobile-money
    // prompts hides the block, otherwise only the "no accounts" text shows.
    if (!accounts().isEmpty())
        return Shown::Accounts;
    return m_mobileMoney ? Shown::Nothing : Shown::NoAccounts;
}

QVariantList ManualAccountList::accounts() const {
    QVariantList rows;
    for (const records::MobileAccount& account : m_org.mobileAccounts) {
        // Trimming drops the joining space when one side is empty: provider "X" with an empty type
        // gives "X".
        const QString label = (account.provider + QLatin1Char(' ') + account.type).trimmed();
        rows.append(
            QVariantMap{{QStringLiteral("kind"), QStringLiteral("mobile")},
                        {QStringLiteral("number"), account.number},
                        {QStringLiteral("subtitle"), subtitle(label, account.accountName)}});
    }
    for (const records::BankAccount& account : m_org.bankAccounts) {
        rows.append(QVariantMap{
            {QStringLiteral("kind"), QStringLiteral("bank")},
            {QStringLiteral("number"), account.accountNumber},
            {QStringLiteral("subtitle"), subtitle(account.bankName, account.accountName)}});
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
    openUrl(m_org.donateUrl);
}

} // namespace zawadio
