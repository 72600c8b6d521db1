// The two native plug-ins in the Qt build.

#include "plugins.h"

#include "desktop_services.h"

namespace zawadio::plugins {

void registerSecureStorage(engine::PluginRegistrar*) {
    // The app reaches the Windows Credential Manager through QtKeychain, which it links itself;
    // there is nothing to hand over here.
}

void registerUrlLauncher(engine::PluginRegistrar*) {
    PlatformServices::registerUrlLauncher(std::make_unique<DesktopUrlLauncher>());
}

} // namespace zawadio::plugins
