#include "desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace zawadio {

void DesktopUrlLauncher::open(const QUrl& url) {
    // A warning rather than a plain print: the app's log handler shortens it, and the address
    // comes from the service.
    if (!QDesktopServices::openUrl(url))
        qWarning("zawadio: no program opens %s",
                 qPrintable(url.toDisplayString(QUrl::RemovePassword)));
}

void DesktopClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void registerDesktopServices() {
    PlatformServices::registerUrlLauncher(std::make_unique<DesktopUrlLauncher>());
    PlatformServices::registerClipboard(std::make_unique<DesktopClipboard>());
}

} // namespace zawadio
