#pragma once
// The object the host keeps for the plug-in: MSVC layout, a pointer to a table of nine
// thiscall slots. GCC's own vtables differ from MSVC's, so the table is spelled out.
#include <cstdint>

#include "host/abi.h"
#include "host/host_game.h"

namespace orvo {

struct HostPluginInterface;

struct PluginSlots {
    // Slot 0: scalar deleting destructor; bit 0 of flags frees the memory.
    HostPluginInterface*(ORVO_THISCALL* destroy)(HostPluginInterface* self, uint32_t flags);
    const char*(ORVO_THISCALL* getName)(HostPluginInterface* self);
    void(ORVO_THISCALL* drawFrontEndPage)(HostPluginInterface* self);
    void(ORVO_THISCALL* slot3)(HostPluginInterface* self);
    int32_t(ORVO_THISCALL* handleFrontEndInput)(HostPluginInterface* self, uint32_t unused, uint8_t up,
                                                uint8_t down, uint8_t left, uint8_t right, uint8_t select);
    void(ORVO_THISCALL* slot5)(HostPluginInterface* self, uint32_t);
    void(ORVO_THISCALL* slot6)(HostPluginInterface* self, uint32_t, uint32_t, uint32_t);
    void(ORVO_THISCALL* slot7)(HostPluginInterface* self, uint32_t, uint32_t, uint32_t, uint32_t);
    void(ORVO_THISCALL* slot8)(HostPluginInterface* self, uint32_t, uint32_t, uint32_t);
};

struct HostPluginInterface {
    const PluginSlots* slots;
};

struct OrvoPlugin : HostPluginInterface {
    HostGame* host = nullptr;
    bool started = false;
};

// The factory behind the exported entry: the first call builds the paths, opens the log and
// creates the object; later calls return that object.
HostPluginInterface* CreatePlugin(HostGame* host) noexcept;
// The live plug-in object, or null.
[[nodiscard]] OrvoPlugin* CurrentPlugin();

}  // namespace orvo
