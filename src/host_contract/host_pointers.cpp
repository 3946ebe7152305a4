/*
 * Keeps one process-wide HostPointers and fills it in stages: the module base, then the pointers
 * read from base-relative slots, then the Direct3D device, its focus window and the window's
 * rectangles. Each stage returns early while its input is still 0, so a later call to
 * ResolveHostPointers picks up what the host had not yet set up. The base and the three host
 * pointers are not read again once non-zero. The device, window and rectangles are read again on
 * every call that reaches them.
 */
#include "host_contract/host_pointers.h"

#include "host_contract/host_layout.h"
#include "platform/process.h"

namespace orvo {
namespace layout = host_layout;

HostPointers& Host()
{
    static HostPointers pointers;
    return pointers;
}

void ResolveHostPointers()
{
    HostPointers& host = Host();
    if (!host.base) host.base = static_cast<HostAddress>(platform::MainModuleBase());
    if (!host.base) return;
    if (!host.gameModeBlock) host.gameModeBlock = ReadHostAddress(host.base + layout::kGameModeBlockSlot);
    if (!host.raceState) host.raceState = ReadHostAddress(host.base + layout::kRaceStateSlot);
    if (!host.stageInfo) {
        const HostAddress owner = ReadHostAddress(host.base + layout::kStageInfoOwnerSlot);
        host.stageInfo = ReadHostAddress(Field(owner, layout::kStageInfoInOwner));
    }
    // The 16-bit word is zeroed on every call that has a base, not only on the first.
    WriteHost<uint16_t>(host.base + layout::kClearedWordAtStartup, 0);

    const HostAddress renderer = ReadHostAddress(host.base + layout::kRendererSlot);
    const HostAddress inner = ReadHostAddress(Field(renderer, layout::kRendererInner));
    const HostAddress device = ReadHostAddress(Field(inner, layout::kRendererDevice));
    if (!device) return;
    host.device = HostPointer<void>(device);
    host.window = platform::DeviceFocusWindow(host.device);
    if (!host.window) return;
    platform::ReadClientRect(host.window, host.clientRect);
    platform::ReadWindowRect(host.window, host.windowRect);
    platform::ReadClientRectOnScreen(host.window, host.clientRectOnScreen);
}

int32_t CurrentGameMode()
{
    return ReadHost<int32_t>(Field(Host().gameModeBlock, layout::kGameMode));
}

HostAddress HostCameraObject()
{
    const HostAddress control = ReadHostAddress(Field(Host().raceState, layout::kCameraControl));
    return ReadHostAddress(Field(control, layout::kCameraObject));
}

}  // namespace orvo
