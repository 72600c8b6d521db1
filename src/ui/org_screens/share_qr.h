#pragma once

#include "records/org.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// What the sheet sharing an organisation's donation link does with it (`ShareQr`): puts the
// link on the clipboard and saves its QR code as a picture for print. The sheet itself is
// opened through the pages (`showShareQr`).
class ShareQr : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Puts the link on the clipboard, closes the sheet holding `from` and says so.
    Q_INVOKABLE static void copyLink(QObject* from, const QString& link);
    // Writes the QR code of `link` to a chosen file: SVG when the name ends in ".svg", else PNG
    // (".png" is added to a name without either ending). Says in a message bar how it went.
    Q_INVOKABLE static bool saveQr(const QUrl& file, const QString& link);
    // The file a QR code is first offered to be saved as: named after the organisation, in the
    // user's Pictures folder, or the home folder when there is none.
    Q_INVOKABLE static QUrl suggestedQrFile(const zawadio::records::Org& org);
};

} // namespace zawadio
