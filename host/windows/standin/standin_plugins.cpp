// Stand-ins for the two native plug-in libraries: each reports that it was registered and under
// which registrar.

#include "plugins.h"
#include "report.h"

namespace zawadio::plugins {

void registerSecureStorage(engine::PluginRegistrar* registrar) {
    standin::report("plugin secure-storage " + registrar->name());
}

void registerUrlLauncher(engine::PluginRegistrar* registrar) {
    standin::report("plugin url-launcher " + registrar->name());
}

} // namespace zawadio::plugins
