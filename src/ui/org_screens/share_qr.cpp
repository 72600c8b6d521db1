/*
 * Carries out the share sheet's actions as static methods of a QML singleton: copying the link,
 * saving its QR code, and proposing a file for it. saveQr picks SVG or PNG from the file name and
 * draws with the qr helpers in the brand navy. suggestedQrFile reads type and id from a typed
 * records::Org record.
 */
#include "org_screens/share_qr.h"

#include "app_state/app_state.h"
#include "common/colors.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "org_screens/qr_picture.h"
#include "platform/platform_services.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace zawadio {

void ShareQr::copyLink(QObject* from, const QString& link) {
    // With no clipboard registered, the copy is skipped, but the sheet still closes and the
    // message still shows.
    if (Clipboard* clipboard = PlatformServices::clipboard())
        clipboard->setText(link);
    Navigator::instance().close(from, false);
    showMessage(app().t(QStringLiteral("link_copied")));
}

bool ShareQr::saveQr(const QUrl& file, const QString& link) {
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const bool asSvg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // For example, "qr" is saved as "qr.png", while "qr.SVG" is written as SVG.
    if (!asSvg && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    const QColor navy = QColor::fromRgba(colors::brandNavy);
    bool saved = false;
    if (asSvg) {
        QSaveFile out(path);
        // The target is replaced only on commit, so a failed write keeps any earlier file.
        saved = out.open(QIODevice::WriteOnly) &&
                out.write(qr::svg(link, qr::pngSize, navy)) >= 0 && out.commit();
    } else {
        // Both formats are drawn at pngSize, 1024 pixels.
        saved = qr::image(link, qr::pngSize, navy).save(path, "PNG");
    }
    showMessage(app().t(saved ? QStringLiteral("qr_saved") : QStringLiteral("qr_save_failed")),
                !saved);
    return saved;
}

QUrl ShareQr::suggestedQrFile(const records::Org& org) {
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // The home folder is used when the Pictures path is empty or missing.
    if (folder.path().isEmpty() || !folder.exists())
        folder.setPath(QDir::homePath());
    // Only letters, digits and dashes of the record go into the name: never a folder of its own.
    const auto word = [](const QString& text) {
        // Keeps ASCII letters, digits and '-' only, so "a/b.7" gives "ab7".
        QString kept;
        for (const QChar c : text) {
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                c == u'-')
                kept.append(c);
        }
        return kept;
    };
    // The name speaks the current language, like the donations file: "zawadio-qr-taasisi-7".
    const QString type = word(org.type);
    // Only charity and group get a translated stem. Type "club" with id "7" gives
    // "zawadio-qr-club-7.png".
    const QString stem = type == QLatin1String("charity") || type == QLatin1String("group")
                             ? app().t(QStringLiteral("qr_file_") + type)
                             : QStringLiteral("zawadio-qr-") + type;
    const QString name = stem + u'-' + word(org.id) + QStringLiteral(".png");
    return QUrl::fromLocalFile(folder.filePath(name));
}

} // namespace zawadio
