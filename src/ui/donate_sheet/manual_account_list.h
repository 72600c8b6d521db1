#pragma once

#include "records/org.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The organisation's own receiving accounts, for paying by hand and sending the receipt on the
// website: mobile-money numbers first, then bank accounts, each in the order the service gives.
class ManualAccountList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The organisation record and whether the sheet offers mobile-money prompts above the block.
    Q_PROPERTY(zawadio::records::Org org READ org WRITE setOrg NOTIFY changed)
    Q_PROPERTY(bool mobileMoney READ mobileMoney WRITE setMobileMoney NOTIFY changed)
    Q_PROPERTY(Shown shown READ shown NOTIFY changed)
    // One map per account: `kind` ("mobile" or "bank"), `number`, `subtitle`.
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)

public:
    // Nothing at all; only the "no accounts" text; the heading, the cards and the receipt button.
    enum class Shown { Nothing, NoAccounts, Accounts };
    Q_ENUM(Shown)

    using QObject::QObject;

    const records::Org& org() const { return m_org; }
    void setOrg(const records::Org& org);
    bool mobileMoney() const { return m_mobileMoney; }
    void setMobileMoney(bool mobileMoney);

    Shown shown() const;
    QVariantList accounts() const;

    // Puts the number alone on the clipboard and says so.
    Q_INVOKABLE void copy(const QString& number);
    // Opens the organisation's donation page, where receipts are sent.
    Q_INVOKABLE void sendReceipt();

signals:
    void changed();

private:
    records::Org m_org;
    bool m_mobileMoney = false;
};

} // namespace zawadio
