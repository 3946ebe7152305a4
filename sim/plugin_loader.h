#pragma once
// Loads the real Orvo.dll from the host folder's Plugins folder, as the game does.
#include <string>

#include "host/plugin_object.h"

namespace orvo::sim {

using CreatePluginFunction = HostPluginInterface* (*)(HostGame*);

struct LoadedPlugin {
    void* module = nullptr;
    CreatePluginFunction create = nullptr;
};

// The folder of the host executable.
[[nodiscard]] std::string HostFolder();
[[nodiscard]] LoadedPlugin LoadPluginLibrary();

}  // namespace orvo::sim
