/*
 * Registers each native plug-in of a fixed table with the engine, in table order.
 */
#include "plugins.h"

namespace zawadio {

namespace {

struct NativePlugin {
    const char* registrarName;
    void (*registerWithRegistrar)(engine::PluginRegistrar*);
};

constexpr NativePlugin kPlugins[] = {
    {"SecureStoragePlugin", &plugins::registerSecureStorage},
    {"UrlLauncherPlugin", &plugins::registerUrlLauncher},
};

} // namespace

void registerPlugins(engine::Engine& engine) {
    for (const NativePlugin& plugin : kPlugins) {
        // A plug-in whose registrar the engine does not provide is skipped.
        if (engine::PluginRegistrar* registrar = engine.pluginRegistrar(plugin.registrarName))
            plugin.registerWithRegistrar(registrar);
    }
}

} // namespace zawadio
