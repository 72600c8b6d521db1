#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class QQmlEngine;
class QJSEngine;

namespace zawadio {

// Opens the page of one organisation and completes when that page has been closed. With
// `withDonateSheet` the page opens its donation sheet as soon as the organisation is loaded.
QCoro::Task<> openOrg(QString type, QString id, bool withDonateSheet = false);

// The address an organisation's QR code and "Copy link" share: its own donation page when the
// record names one, else the service's base URL + type + "/" + id + "/donate".
QString shareLink(const QJsonObject& org);

// Opens the sheet that shares an organisation's donation link as a QR code.
void showShareQr(const QJsonObject& org);

// Organisations, program-wide, for C++ and QML (`Orgs`):
// - `startType`: the type the directory starts with and follows ("charity" or "group"); the
//   home tab points the directory at groups through it. Observers hear only real changes.
// - opening an organisation's page, its share sheet, and the share sheet's actions.
class Orgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString startType READ startType WRITE setStartType NOTIFY startTypeChanged)

public:
    static Orgs& instance();
    static Orgs* create(QQmlEngine*, QJSEngine*);

    // No default: the QML engine takes the process-wide instance through `create`.
    explicit Orgs(QObject* parent);

    QString startType() const { return m_startType; }
    void setStartType(const QString& type);

    // `Orgs.open(org.type, org.id)`: the organisation's page, without waiting for it.
    Q_INVOKABLE void open(const QString& type, const QString& id);
    Q_INVOKABLE void showShareQr(const QJsonObject& org);
    Q_INVOKABLE QString shareLink(const QJsonObject& org) const;
    // Puts the link on the clipboard, closes the sheet holding `from` and says so.
    Q_INVOKABLE void copyLink(QObject* from, const QString& link);
    // Writes the QR code of `link` to a chosen file: SVG when the name ends in ".svg", else PNG
    // (".png" is added to a name without either ending). Says in a message bar how it went.
    Q_INVOKABLE bool saveQr(const QUrl& file, const QString& link);
    // The file a QR code is first offered to be saved as: named after the organisation, in the
    // user's Pictures folder, or the home folder when there is none.
    Q_INVOKABLE QUrl suggestedQrFile(const QJsonObject& org) const;

signals:
    void startTypeChanged();

private:
    QString m_startType = QStringLiteral("charity");
};

} // namespace zawadio
