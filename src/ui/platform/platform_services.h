#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace zawadio {

// Hands an address to the operating system (browser, mail, telephone). Only called with
// addresses already parsed and checked by the app.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void open(const QUrl& url) = 0;
};

// The system clipboard, plain text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

// The desktop's notifications (a bubble in the corner, kept in the desktop's notification list).
// Texts are plain text. `activated` runs when the user clicks the notification.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void notify(const QString& summary, const QString& body,
                        std::function<void()> activated) = 0;
};

// The platform services the host registers before the app starts; tests register fakes and
// assert on what was asked of them.
class PlatformServices {
public:
    static void registerUrlLauncher(std::unique_ptr<UrlLauncher> launcher);
    static void registerClipboard(std::unique_ptr<Clipboard> clipboard);
    static void registerNotifier(std::unique_ptr<DesktopNotifier> notifier);
    // Whether the platform shows its own file dialogs (the desktop portal, a desktop theme,
    // Windows). When it does not, the app asks for a file name in a dialog of its own rather than
    // in the toolkit's generic one. Assumed until the host says otherwise.
    static void setNativeFileDialogs(bool native);
    static bool nativeFileDialogs();
    // Nothing when the host registered none.
    static UrlLauncher* urlLauncher();
    static Clipboard* clipboard();
    static DesktopNotifier* notifier();
};

} // namespace zawadio
