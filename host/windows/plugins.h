#pragma once

#include "engine.h"

namespace zawadio {

// The registration functions of the two native plug-in libraries the app relies on.
namespace plugins {
// Secure credential storage, for the session token.
void registerSecureStorage(engine::PluginRegistrar* registrar);
// Opens web, mail and telephone links with the system's handlers.
void registerUrlLauncher(engine::PluginRegistrar* registrar);
} // namespace plugins

// Registers the native plug-ins with the engine, each under its registrar name, credential
// storage first, then the URL launcher.
void registerPlugins(engine::Engine& engine);

} // namespace zawadio
