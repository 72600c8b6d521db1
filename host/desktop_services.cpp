#include "desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include <cstdio>

namespace zawadio {

void DesktopUrlLauncher::open(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        std::fprintf(stderr, "zawadio: no program opens %s\n",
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
