#pragma once
// OrvoCore: the one central object. It owns the plug-in's subsystems and runs the lifecycle:
// start-up, game-mode reactions and the per-frame dispatch reached from the host's code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "camera/ambient_sounds.h"
#include "camera/camera_engine.h"
#include "camera/camera_preset_set.h"
#include "camera/camera_view.h"
#include "camera/free_cam_controller.h"
#include "host/camera_hooks.h"
#include "host/front_end_page.h"
#include "host/host_camera_frame.h"
#include "host/shot_path_feed.h"
#include "host_contract/host_memory.h"
#include "host/orvo_camera_events.h"
#include "camera/demonstration.h"
#include "input/cursor_capture.h"
#include "input/hotkey_actions.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "overlay/orvo_tutorial.h"
#include "overlay/overlay_controller.h"
#include "settings/settings_block.h"

namespace orvo {

class OrvoCore {
public:
    OrvoCore();
    ~OrvoCore();
    OrvoCore(const OrvoCore&) = delete;
    OrvoCore& operator=(const OrvoCore&) = delete;

    // Start-up sequence of the first name query (steps 1 to 9); the name query installs the
    // detours after it.
    void RunStartup();
    // Logs each operation or hook of the wiring that is not connected; returns how many.
    int CheckWiring() const;
    // The start-up step that builds the overlay on the host's device.
    void StartOverlay();
    // Menu navigation and the menus' show/hide command (overlay_wiring.cpp).
    void ConnectOverlayActions();

    // Entries reached from the host's code.
    void OnHostFrame();
    void OnGameModeStored();
    void OnHostCallReturned(int32_t tag);
    // The camera engine's share of the host's camera code, reached through the frame hook.
    void OnCameraFrameHook();

    void OnGameModeChange();
    // Logs entering and leaving a stage as the stored game modes tell it.
    void TrackStage(int32_t mode);
    void FrameUpdate();
    void SetActive(bool requested);
    void PrepareForRun();

    // The timed hint over the game picture.
    void ShowNotification(std::string_view text, float seconds);

    // Camera operations (the camera engine does the work).
    void SelectCamera(int32_t id, CameraView& view) { camera.SelectCamera(id, view); }
    void SwitchToPosition(bool force, bool announce) { camera.SwitchToPosition(force, announce); }
    void PlaceFreeCamera(int placement) { camera.PlaceFreeCamera(placement); }
    void ToggleCameraSystem(bool fromHost) { camera.ToggleCameraSystem(fromHost); }
    void ActivateCameraSystem() { camera.ActivateCameraSystem(); }
    void StepCamera(int delta) { camera.StepCamera(delta); }
    void ResetToTrackside() { camera.ResetToTrackside(); }
    void ToggleFreeCamera() { camera.ToggleFreeCamera(); }
    void ToggleAutomaticMode() { camera.ToggleAutomaticMode(); }
    // The hotkey operations that reach the camera engine (camera_wiring.cpp).
    void ConnectCameraActions();

    // The hotkey file, text expansion and the front-end page's ties (files_wiring.cpp).
    void ConnectFilesAndPage();

    // Preset slot actions of the placement menu.
    void SavePreset(uint32_t slot);
    void ApplyPreset(uint32_t slot);

    // The camera demonstration behind the page (demonstration_wiring.cpp).
    void ConnectDemonstration();
    // The page's key bindings on: the FrontEnd context, the dispatcher enabled.
    void EnablePageKeys();

    // Input and the free camera (input_wiring.cpp).
    // Connects the hotkey operations that OrvoCore itself provides.
    void ConnectHotkeyActions();
    // Controller for the live control scheme; the inertia setting goes to it and to OrvoCore.
    void SelectFreeCamController();
    // The FreeCameraInertia command.
    void ToggleFreeCameraInertia();
    // Raw mouse input and the window procedure (once per process), then the window rectangle.
    void ConnectInputToHostWindow();

    // The car compass and the sound cues (compass_wiring.cpp).
    void ConnectCompassActions();
    // The CarCompass command: only while the plug-in's camera runs without automatic mode, and
    // not in game mode 1.
    void ToggleCarCompass();

    // The menu tree, help pages and tour (menu_wiring.cpp).
    // The overlay's menu tree, camera state badge, framing grid and help pages.
    void BuildOverlayParts();
    // Start-up: the tour's pages and practice menus.
    void StartTutorial();
    // The help, table, second-menu, grid and tour hotkeys; the tour's start from the menu keys.
    void ConnectMenuActions();
    // On every camera switch: that camera's menu and help page.
    void ShowCameraMenuAndPage(int32_t cameraId);
    // The path camera's smoothing choices, handed to the recorded path.
    void SyncPathSmoothing();
    // The compass and sound items of the menus, and the tour's compass step.
    void ConnectCompassAndSoundLinks(MenuLinks& links);
    void ShowCompassForTour(bool on);

    // The host's device resets (device_reset_wiring.cpp): heard through the device's own reset
    // entry, so the overlay lets go of the device before any reset, a resolution change too.
    void WatchDeviceResets();
    void BeforeDeviceReset();
    void AfterDeviceReset(bool succeeded, int32_t width, int32_t height);
    // The overlay and the tour made again for a new screen, showing what they showed.
    void RelayoutOverlay(const platform::Rect& screen);

    // Seconds from the system tick count, for interface timeouts.
    [[nodiscard]] static float InterfaceSeconds();

    // The user's choices and key bindings, reached here once and handed down from here.
    Settings& liveSettings;
    HotkeyList& hotkeyList;
    // What the host window's messages and the pad say; the camera frame is handed it.
    InputState input;
    // The cursor hidden while the free camera drags the view.
    CursorCapture cursorCapture;
    // The camera engine keeps the camera state; the camera names below are that same state.
    CameraEngine camera{liveSettings};
    OrvoCameraEvents cameraEvents{*this};
    HostCameraFrame cameraFrame;
    // What the host's patched camera code stores and the hooks keep; its address is in that code.
    CameraHookState cameraHooks;

    bool initialised = false;
    bool active = false;
    bool driving = false;
    bool& cameraSystemOn = camera.cameraSystemOn;
    bool& automaticMode = camera.automaticMode;
    bool& companionActive = camera.companionActive;
    bool runHintShown = false;
    bool overlayHiddenByPause = false;
    bool loadingFlag = false;
    bool cameraDataLoaded = false;
    int32_t& lastHostCameraId = camera.lastHostCameraId;
    int32_t lastStoredGameMode = -1;
    bool onStage = false;  // between entering a stage and leaving it, as the log tells it
    bool firstFrameSeen = false;
    HostAddress& replayObject = camera.replayObject;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    int64_t performanceFrequency = 0;
    int64_t performanceStart = 0;

    OverlayController overlay;
    // The sound-cue player: playing is the running flag, restartPending the stopped flag.
    AmbientSounds soundCues;
    CameraView& cameraView = camera.view;  // the live view every camera mode writes
    FrontEndPage frontEndPage;
    OrvoTutorial tutorial;
    // What the camera state badge shows: the camera's frame state, with the free camera counted
    // as flown by hand (the badge knows three states).
    int32_t badgeState = 0;
    CameraPresetSet presets;
    ShotPathFeed shotPathFeed;

    HotkeyActions hotkeyActions;
    Demonstration demonstration;
    std::unique_ptr<FreeCamController>& freeCamController = camera.controller;
    int32_t freeCamInertia = 0;

private:
    // The host's replay object, kept while a run is prepared.
    void TakeReplayObject();
    void ShowRunStartHint();
    void ResetForNewRun();
    void HandlePause(int32_t gameMode);
    void HideMenusWithTheirPanel();
};

// Connects the six menu steps from up (up, down, left, right, select, back) to the menus.
void ConnectMenuKeys(HotkeyActions& actions, Operation up, MenuSystem& menus);

// The process's one OrvoCore, constructed when the library loads.
OrvoCore& Core();

}  // namespace orvo
