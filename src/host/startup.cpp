// The one-time start-up sequence run by the host's first name query.
#include <optional>

#include "camera/trackside_scenes.h"
#include "host/boundary.h"
#include "host/device_front_end_artwork.h"
#include "host/host_patches.h"
#include "host_contract/host_pointers.h"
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
    // Each step on its own: one that fails (a file too large for the game's memory, say) is
    // logged and the others still run, so the session keeps its hooks, keys and overlay.
    const auto step = [](const char* name, auto&& body) { GuardHostEntry(name, body); };
    step(ORVO_TEXT("Start-up: host pointers"), [] { ResolveHostPointers(); });
    const HostPointers& host = Host();
    step(ORVO_TEXT("Start-up: settings"), [&] { CheckSettingsVersion(paths.settingsFile, LiveSettings()); });
    step(ORVO_TEXT("Start-up: host patches"), [this] {
        if (InstallHostPatches(cameraHooks) == PatchStatus::Written) LogWrite(ORVO_TEXT("Camera hooks in place"));
    });
    step(ORVO_TEXT("Start-up: texts"), [&] { LoadTextCatalogue(paths.textCatalogueFile); });
    // Hotkeys, after the settings (their pad menu keys) and before the overlay.
    step(ORVO_TEXT("Start-up: hotkeys"), [this] {
        ConnectFilesAndPage();
        ConnectDemonstration();
        ConnectHotkeyActions();
        ConnectCameraActions();
        ConnectOverlayActions();
        ConnectMenuActions();
        ConnectCompassActions();
        CreateOrvoHotkeys(hotkeyActions, input, HotkeyList::Instance());
    });
    // Before the menus: the placement menu offers the slots the file holds.
    step(ORVO_TEXT("Start-up: camera presets"), [&] {
        presets.fileName = paths.cameraDataFile;
        presets.Load();
        cameraDataLoaded = true;
        camera.shots.Attach(&presets.shots);
    });
    step(ORVO_TEXT("Start-up: overlay"), [this] { StartOverlay(); });
    // Once: a new screen size makes the overlay again, inside the device's own reset.
    step(ORVO_TEXT("Start-up: device resets"), [this] { WatchDeviceResets(); });
    step(ORVO_TEXT("Start-up: front-end page"), [&] {
        if (host.device && !frontEndPage.artwork) {
            // Lives for the process, like the detours that keep drawing the page.
            static DeviceFrontEndArtwork* artwork = new DeviceFrontEndArtwork(host.device);
            frontEndPage.artwork = artwork;
        }
        frontEndPage.Load(paths, host.windowRect);
    });
    step(ORVO_TEXT("Start-up: camera"), [&] {
        SelectFreeCamController();
        // The camera work block (clock and runtime) is part of the engine itself.
        camera.Start();  // the attached camera is current from the start
        if (const std::optional<uint32_t> seed = LaunchSceneSeed()) {
            camera.scenes.seedSource = SeedsCountingFrom(*seed);
            LogWrite(ORVO_TEXT("Trackside stands placed from the fixed seed %u given at launch"), *seed);
        }
        windowWidth = static_cast<float>(host.windowRect.Width());
        windowHeight = static_cast<float>(host.windowRect.Height());
    });
    step(ORVO_TEXT("Start-up: tutorial"), [this] { StartTutorial(); });
    step(ORVO_TEXT("Start-up: sounds"),
         [&] { soundCues.RegisterCues(JoinPath(paths.assetFolder, ORVO_TEXT("sounds"))); });
    step(ORVO_TEXT("Start-up: wiring check"), [this] { CheckWiring(); });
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
}

}  // namespace orvo
