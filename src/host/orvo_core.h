#pragma once
// OrvoCore: the one central object. It owns the plug-in's subsystems and runs the lifecycle:
// start-up, game-mode reactions and the per-frame dispatch reached from the host's code.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/host_memory.h"
#include "overlay/overlay_controller.h"

namespace orvo {

struct SoundPlayerState {
    bool running = false;
    bool stopped = false;
};

class OrvoCore {
public:
    OrvoCore();

    // Start-up sequence of the first name query (steps 1 to 9; the detours follow separately).
    void RunStartup();
    // The start-up step that builds the overlay on the host's device.
    void StartOverlay();

    // Entries reached from the host's code.
    void OnHostFrame();
    void OnGameModeStored();
    void OnHostCallReturned(int32_t tag);
    // The camera engine's share of the host's camera code, reached through the frame hook.
    void OnCameraFrameHook();

    void OnGameModeChange();
    void FrameUpdate();
    void SetActive(bool requested);
    void PrepareForRun();

    // The timed hint over the game picture.
    void ShowNotification(std::string_view text, float seconds);

    // Seconds from the system tick count, for interface timeouts.
    [[nodiscard]] static float InterfaceSeconds();

    bool initialised = false;
    bool active = false;
    bool driving = false;
    bool cameraSystemOn = false;
    bool automaticMode = false;
    bool companionActive = false;
    bool runHintShown = false;
    bool overlayHiddenByPause = false;
    bool loadingFlag = false;
    bool cameraDataLoaded = false;
    int32_t lastHostCameraId = -1;
    int32_t lastStoredGameMode = -1;
    bool firstFrameSeen = false;
    HostAddress replayObject = 0;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    int64_t performanceFrequency = 0;
    int64_t performanceStart = 0;

    OverlayController overlay;
    SoundPlayerState soundPlayer;

private:
    void ShowRunStartHint();
    void ResetForNewRun();
    void HandlePause(int32_t gameMode);
    void HideMenusWithTheirPanel();
};

// The process's one OrvoCore, constructed when the library loads.
OrvoCore& Core();

}  // namespace orvo
