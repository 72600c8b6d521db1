/*
 * Serves the organisation screens to C++ and QML: opening an organisation's page through the
 * navigator, building the link shared for donations, and acting on the share sheet. Free functions
 * do most of the work, and the Orgs singleton forwards QML calls to them. For copying and saving,
 * Orgs acts itself. The share sheet is opened with the organisation record and its share link as
 * arguments. saveQr hands a link to qr::svg or qr::image at poster size and reports the outcome in
 * a message bar, and suggestedQrFile proposes the file it should write.
 */
#include "org_screens/orgs.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/colors.h"
#include "common/messages.h"
#include "common/qml_singleton.h"
#include "navigation/navigator.h"
#include "org_screens/qr_picture.h"
#include "platform/platform_services.h"
#include "records/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zawadio {

namespace {

// Built outside the coroutines: GCC 12 cannot brace-initialise from string literals in one.
QVariantMap pageArguments(const QString& type, const QString& id, bool withDonateSheet) {
    // orgType and orgId always go in. openDonateSheet is added only when asked for, so otherwise
    // the page finds the key absent rather than false.
    QVariantMap arguments{{QStringLiteral("orgType"), type}, {QStringLiteral("orgId"), id}};
    if (withDonateSheet)
        arguments.insert(QStringLiteral("openDonateSheet"), true);
    return arguments;
}

} // namespace

QCoro::Task<> openOrg(QString type, QString id, bool withDonateSheet) {
    const QVariantMap arguments = pageArguments(type, id, withDonateSheet);
    // The task suspends on the navigator's push and finishes only when that task does.
    co_await Navigator::instance().push(QStringLiteral("OrgScreen"), arguments);
}

QString shareLink(const QJsonObject& org) {
    // An empty address would share nothing: it counts as none.
    if (const auto own = records::nonEmptyText(org, QStringLiteral("donate_url")))
        return *own;
    // The base URL and the type are joined with no separator, so the base URL's own ending decides
    // the joint. For type "charity" and id "7", the tail is "charity/7/donate".
    return app().api().baseUrl().toString() + records::text(org, QStringLiteral("type")) + u'/' +
           records::text(org, QStringLiteral("id")) + QStringLiteral("/donate");
}

void showShareQr(const QJsonObject& org) {
    // The link is worked out once, as the sheet opens, and travels beside the record as the
    // sheet's "link" argument.
    Navigator::instance().openSheet(
        QStringLiteral("ShareQrSheet"),
        {{QStringLiteral("org"), org}, {QStringLiteral("link"), shareLink(org)}});
}

Orgs& Orgs::instance() {
    // Made on first call, with no parent, and never deleted here, so it outlives any engine that
    // takes it through create.
    static Orgs* orgs = new Orgs(nullptr);
    return *orgs;
}

Orgs* Orgs::create(QQmlEngine*, QJSEngine*) {
    // Both engine pointers are ignored: every engine is handed the same instance.
    return sharedWithQml(instance());
}

Orgs::Orgs(QObject* parent) : QObject(parent) {}

void Orgs::setStartType(const QString& type) {
    // Equal values return early, so startTypeChanged fires only on a real change.
    if (type == m_startType)
        return;
    m_startType = type;
    emit startTypeChanged();
}

void Orgs::open(const QString& type, const QString& id) {
    // fireAndForget starts openOrg without waiting on it, and the donation sheet flag stays at its
    // default of false.
    fireAndForget(openOrg(type, id));
}

void Orgs::showShareQr(const QJsonObject& org) {
    // The zawadio:: qualifier reaches the free function rather than recursing into this member.
    zawadio::showShareQr(org);
}

QString Orgs::shareLink(const QJsonObject& org) const {
    return zawadio::shareLink(org);
}

void Orgs::copyLink(QObject* from, const QString& link) {
    // With no clipboard registered, the copy is skipped silently, but the sheet still closes and
    // the confirmation still shows.
    if (Clipboard* clipboard = PlatformServices::clipboard())
        clipboard->setText(link);
    Navigator::instance().close(from, false);
    showMessage(app().t(QStringLiteral("link_copied")));
}

bool Orgs::saveQr(const QUrl& file, const QString& link) {
    // A URL that is not a local file is used as its plain text.
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const bool asSvg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // For example, "qr.SVG" stays SVG, "qr.png" stays PNG, "qr" becomes "qr.png", and "qr.jpg"
    // becomes "qr.jpg.png".
    if (!asSvg && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    const QColor navy = QColor::fromRgba(colors::brandNavy);
    bool saved = false;
    if (asSvg) {
        // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
        // as it was. The && chain stops at the first step that fails.
        QSaveFile out(path);
        saved = out.open(QIODevice::WriteOnly) &&
                out.write(qr::svg(link, qr::pngSize, navy)) >= 0 && out.commit();
    } else {
        // Both formats are drawn at pngSize, 1024, in the brand navy. The PNG is written by
        // QImage::save in one step.
        saved = qr::image(link, qr::pngSize, navy).save(path, "PNG");
    }
    showMessage(app().t(saved ? QStringLiteral("qr_saved") : QStringLiteral("qr_save_failed")),
                !saved);
    return saved;
}

} // namespace zawadio

namespace zawadio {

QUrl Orgs::suggestedQrFile(const QJsonObject& org) const {
    // Falls back to the home folder when the Pictures location is unknown or does not exist.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (folder.path().isEmpty() || !folder.exists())
        folder.setPath(QDir::homePath());
    // Only letters, digits and dashes of the record go into the name: never a folder of its own.
    const auto word = [&org](const QString& key) {
        // Only ASCII letters, digits and '-' are kept, so an id "../7 b" becomes "7b".
        QString kept;
        for (const QChar c : records::text(org, key)) {
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                c == u'-')
                kept.append(c);
        }
        return kept;
    };
    // The name speaks the current language, like the donations file: "zawadio-qr-taasisi-7".
    const QString type = word(QStringLiteral("type"));
    // Only the two known types get a translated stem. A type "club" with id "7" gives
    // "zawadio-qr-club-7.png".
    const QString stem = type == QLatin1String("charity") || type == QLatin1String("group")
                             ? app().t(QStringLiteral("qr_file_") + type)
                             : QStringLiteral("zawadio-qr-") + type;
    // The name always ends in .png, so saveQr writes PNG unless the user changes the ending to
    // .svg.
    const QString name = stem + u'-' + word(QStringLiteral("id")) + QStringLiteral(".png");
    return QUrl::fromLocalFile(folder.filePath(name));
}

} // namespace zawadio
