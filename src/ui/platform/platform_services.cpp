/*
 * Holds the host's platform services in process-wide slots. Each register call replaces the
 * previous object, destroying it. Getters return a non-owning pointer that is null until something
 * is registered. Each slot is a function-local static, made on first use.
 */
#include "platform/platform_services.h"

namespace zawadio {

namespace {

std::unique_ptr<UrlLauncher>& launcherSlot() {
    static std::unique_ptr<UrlLauncher> launcher;
    return launcher;
}

std::unique_ptr<Clipboard>& clipboardSlot() {
    static std::unique_ptr<Clipboard> clipboard;
    return clipboard;
}

std::unique_ptr<DesktopNotifier>& notifierSlot() {
    static std::unique_ptr<DesktopNotifier> notifier;
    return notifier;
}

} // namespace

namespace {
// Native dialogs are assumed until setNativeFileDialogs says otherwise.
bool nativeFileDialogsFlag = true;
} // namespace

void PlatformServices::setNativeFileDialogs(bool native) {
    nativeFileDialogsFlag = native;
}

bool PlatformServices::nativeFileDialogs() {
    return nativeFileDialogsFlag;
}

void PlatformServices::registerNotifier(std::unique_ptr<DesktopNotifier> notifier) {
    // Destroys any earlier notifier, so a pointer taken from notifier() before this call no longer
    // points to a live object.
    notifierSlot() = std::move(notifier);
}

DesktopNotifier* PlatformServices::notifier() {
    return notifierSlot().get();
}

void PlatformServices::registerUrlLauncher(std::unique_ptr<UrlLauncher> launcher) {
    launcherSlot() = std::move(launcher);
}

void PlatformServices::registerClipboard(std::unique_ptr<Clipboard> clipboard) {
    clipboardSlot() = std::move(clipboard);
}

UrlLauncher* PlatformServices::urlLauncher() {
    return launcherSlot().get();
}

Clipboard* PlatformServices::clipboard() {
    return clipboardSlot().get();
}

} // namespace zawadio
