// The one-time start-up sequence run by the host's first name query.
#include "host/device_front_end_artwork.h"
#include "host/host_patches.h"
#include "host/host_pointers.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "input/orvo_hotkeys.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"
#include "settings/text_catalogue.h"
#include "support/folders.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

void OrvoCore::RunStartup()
{
    const PluginPaths& paths = EnsurePaths();
    ResolveHostPointers();
    const HostPointers& host = Host();
    CheckSettingsVersion(paths.settingsFile, LiveSettings());
    InstallHostPatches();
    LoadTextCatalogue(paths.textCatalogueFile);
    // Hotkeys, after the settings (their pad menu keys) and before the overlay.
    ConnectFilesAndPage();
    ConnectDemonstration();
    ConnectHotkeyActions();
    ConnectCameraActions();
    ConnectOverlayActions();
    ConnectMenuActions();
    ConnectCompassActions();
    CreateOrvoHotkeys(hotkeyActions, InputState::Instance(), HotkeyList::Instance());
    // Before the menus: the placement menu offers the slots the file holds.
    presets.fileName = paths.cameraDataFile;
    presets.Load();
    cameraDataLoaded = true;
    StartOverlay();
    if (host.device && !frontEndPage.artwork) {
        // Lives for the process, like the detours that keep drawing the page.
        static DeviceFrontEndArtwork* artwork = new DeviceFrontEndArtwork(host.device);
        frontEndPage.artwork = artwork;
    }
    frontEndPage.Load(paths, host.windowRect);
    SelectFreeCamController();
    // The camera work block (clock and runtime) is part of the engine itself.
    camera.Start();  // the attached camera is current from the start
    windowWidth = static_cast<float>(host.windowRect.Width());
    windowHeight = static_cast<float>(host.windowRect.Height());
    StartTutorial();
    soundCues.RegisterCues(JoinPath(paths.assetFolder, ORVO_TEXT("sounds")));
    CheckWiring();
    initialised = true;
}

void OrvoCore::StartOverlay()
{
    const HostPointers& host = Host();
    // Without the host's device there is nothing to draw with.
    if (!host.device) {
        LogWrite(ORVO_TEXT("No Direct3D device found: the overlay stays off"));
        return;
    }
    const PluginPaths* paths = Paths();
    overlay.Init(host.device, host.clientRect, paths ? paths->overlayTexture : std::string{},
                 LiveSettings().menuOpacity);
    BuildOverlayParts();
    WatchDeviceResets();
}

}  // namespace orvo
