/*
 * Finds the plug-in's factory: on Windows by loading Plugins\Orvo.dll beside the executable and
 * looking up its HVK_CreatePlugin export, natively by calling the linked-in CreatePlugin.
 */
#include "plugin_loader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "host/plugin_object.h"
#endif

namespace orvo::sim {

#ifdef _WIN32

std::string HostFolder()
{
    char file[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, file, MAX_PATH);
    std::string path = file;
    // Cuts at the last separator, so C:\Game\host.exe gives C:\Game.
    return path.substr(0, path.find_last_of("\\/"));
}

LoadedPlugin LoadPluginLibrary()
{
    LoadedPlugin plugin;
    HMODULE module = LoadLibraryA((HostFolder() + "\\Plugins\\Orvo.dll").c_str());
    plugin.module = module;
    // A failed load leaves both members null, so callers must check create before use.
    if (module)
        plugin.create = reinterpret_cast<CreatePluginFunction>(
            reinterpret_cast<void*>(GetProcAddress(module, "HVK_CreatePlugin")));
    return plugin;
}

#else

// Natively the core is linked in; the factory stands in for the export.
std::string HostFolder() { return {}; }

LoadedPlugin LoadPluginLibrary()
{
    LoadedPlugin plugin;
    plugin.create = [](HostGame* host) { return CreatePlugin(host); };
    return plugin;
}

#endif

}  // namespace orvo::sim
