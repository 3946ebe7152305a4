// The library's only export, undecorated, as the host looks it up.
#include "host/plugin_object.h"

extern "C" __declspec(dllexport) orvo::HostPluginInterface* HVK_CreatePlugin(orvo::HostGame* host)
{
    return orvo::CreatePlugin(host);
}
