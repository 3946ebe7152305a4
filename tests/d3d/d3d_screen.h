#pragma once
// The Direct3D tests draw on a real device planted into a replacement host's renderer chain,
// with the plug-in's host pointers and settings reset so start-up finds them afresh.
#include <cstdint>

#include "d3d_window.h"
#include "host_contract/host_pointers.h"
#include "settings/settings_block.h"
#include "sim_host.h"

namespace orvo {

struct ScreenSize {
    int32_t width, height;
};

inline void PlantScreen(sim::SimHost& host, sim::D3DWindow& window)
{
    window.PlantInto(host);
    Host() = HostPointers{};
    LiveSettings() = DefaultSettings();
}

}  // namespace orvo
