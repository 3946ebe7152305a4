// The one-time start-up sequence run by the host's first name query.
#include "host/detours.h"
#include "host/host_patches.h"
#include "host/host_pointers.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "input/orvo_hotkeys.h"
#include "support/folders.h"
#include "support/scrambled.h"

namespace orvo {

void OrvoCore::RunStartup()
{
    ResolveHostPointers();
    InstallHostPatches();
    const HostPointers& host = Host();
    windowWidth = static_cast<float>(host.windowRect.Width());
    windowHeight = static_cast<float>(host.windowRect.Height());

    // Hotkeys, after the settings (their pad menu keys) and before the overlay.
    ConnectHotkeyActions();
    CreateOrvoHotkeys(hotkeyActions, InputState::Instance(), HotkeyList::Instance());
    SelectFreeCamController();

    soundCues.RegisterCues(JoinPath(EnsurePaths().assetFolder, ORVO_TEXT("sounds")));
    initialised = true;
    InstallDetours();
}

}  // namespace orvo
