#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The lines of the organisation card, from the answer of `my_org`: the head with the logo, the
// name and a status label unless the organisation is active; the members, events and amount
// raised; the receipts waiting for the administrator; the Fedhio balance; the dashboard.
class MyOrgSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJsonObject answer READ answer WRITE setAnswer NOTIFY changed)
    // The card shows nothing without an organisation in the answer.
    Q_PROPERTY(bool hasOrg READ hasOrg NOTIFY changed)
    Q_PROPERTY(QJsonObject org READ org NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // The status as received, or "" when the organisation is active.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString members READ members NOTIFY changed)
    Q_PROPERTY(QString events READ events NOTIFY changed)
    Q_PROPERTY(QString raised READ raised NOTIFY changed)
    // "" when no receipt is waiting.
    Q_PROPERTY(QString receiptsLine READ receiptsLine NOTIFY changed)
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY changed)
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    Q_PROPERTY(QString dashboardUrl READ dashboardUrl NOTIFY changed)

public:
    explicit MyOrgSummary(QObject* parent = nullptr);

    QJsonObject answer() const { return m_answer; }
    void setAnswer(const QJsonObject& answer);

    bool hasOrg() const;
    QJsonObject org() const;
    QString logo() const;
    QString name() const;
    QString status() const;
    QString members() const;
    QString events() const;
    QString raised() const;
    QString receiptsLine() const;
    bool hasBalance() const;
    QString balance() const;
    QString dashboardUrl() const;

    // The organisation's donation QR code in the share sheet.
    Q_INVOKABLE void showQr() const;
    // The organisation's web dashboard in the browser; nothing without an address.
    Q_INVOKABLE void openDashboard() const;

signals:
    void changed();

private:
    QJsonObject m_answer;
};

} // namespace zawadio
