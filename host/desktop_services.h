#pragma once

#include "platform/platform_services.h"

namespace zawadio {

// Opens addresses with the desktop's own handlers: web pages in the browser, "mailto" in the
// mail program, "tel" in the telephony program.
class DesktopUrlLauncher : public UrlLauncher {
public:
    void open(const QUrl& url) override;
};

// The desktop's clipboard.
class DesktopClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

// Registers the desktop implementations with the app's platform services.
void registerDesktopServices();

} // namespace zawadio
