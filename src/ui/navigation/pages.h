#pragma once

#include "records/org.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class QQmlEngine;
class QJSEngine;

namespace zawadio {

class ApiLoader;

// Every "open this" of the app in one place: a screen that opens another names it here, and
// this opens it by its QML name on the navigator with the properties it takes. A screen family
// therefore never needs another family's code to send the user there.

// Opens the page of one organisation and completes when that page has been closed. With
// `withDonateSheet` the page opens its donation sheet as soon as the organisation is loaded.
QCoro::Task<> openOrg(QString type, QString id, bool withDonateSheet = false);

// Opens the page of one event.
void openEvent(const QString& id);

// Opens the donation sheet for an organisation: `orgLoader` holds the whole answer of `org` (the
// organisation page's loader). True when the user joined the organisation from the sheet, so its
// page should be loaded again.
QCoro::Task<bool> showDonateSheet(ApiLoader* orgLoader);

// For an act that needs a signed-in user: true at once when someone is signed in, else opens the
// sign-in page and completes with true only when the user signed in there.
QCoro::Task<bool> signInFirst();

// For an act that needs an account: true at once when someone is signed in, else opens the
// registration page and completes with true only when the user created an account there.
QCoro::Task<bool> registerFirst();

// The address an organisation's QR code and "Copy link" share: its own donation page when the
// record names one, else the service's base URL + type + "/" + id + "/donate".
QString shareLink(const records::Org& org);

// Opens the sheet that shares an organisation's donation link as a QR code.
void showShareQr(const records::Org& org);

// The same entry points for QML (`Pages`), and what the organisation directory opens at:
// - `startType`: the type the directory starts with and follows ("charity" or "group"); the
//   home tab points the directory at groups through it. Observers hear only real changes.
class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString startType READ startType WRITE setStartType NOTIFY startTypeChanged)

public:
    static Pages& instance();
    static Pages* create(QQmlEngine*, QJSEngine*);

    // No default: the QML engine takes the process-wide instance through `create`.
    explicit Pages(QObject* parent);

    QString startType() const { return m_startType; }
    void setStartType(const QString& type);

    // `Pages.openOrg(type, id)`: the organisation's page, without waiting for it.
    Q_INVOKABLE void openOrg(const QString& type, const QString& id);
    Q_INVOKABLE void openEvent(const QString& id);
    Q_INVOKABLE void showShareQr(const zawadio::records::Org& org);
    Q_INVOKABLE QString shareLink(const zawadio::records::Org& org) const;

signals:
    void startTypeChanged();

private:
    QString m_startType = QStringLiteral("charity");
};

} // namespace zawadio
