// OrvoCore's share of the menu tree, the help pages and the tour: what their items and keys
// reach in the camera engine, the settings file and the input layer.
#include <cmath>

#include "camera/camera_ids.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// How long the save and factory-restore notices stay up, in seconds; both actions share it.
constexpr float kSavedNoticeSeconds = 3.0f;
}  // namespace

// Fills a MenuLinks with pointers into the camera engine and the live settings and with callbacks
// that capture this, then a PagesLinks for the help pages, and moves both into overlay.BuildParts.
// Every pointer and lambda handed over stays valid only while this core and its camera engine
// exist.
void OrvoCore::BuildOverlayParts()
{
    // The same live settings object is read again below for the pages' freeCamMode pointer and the
    // menu opacity.
    Settings& settings = LiveSettings();
    MenuLinks links;
    links.params = &camera.params;
    links.settings = &settings;
    links.hotkeys = &HotkeyList::Instance();
    links.cameraIds = camera.CameraIds();
    links.cameraNames = camera.CameraNames();
    links.cameraPosition = &camera.currentPosition;
    // Both flags false: the selected camera is switched to without forcing and without an
    // announcement.
    links.activateSelectedCamera = [this] { SwitchToPosition(false, false); };

    links.saveSettings = [this] {
        const PluginPaths* paths = Paths();
        // The && stops at a missing paths object, so SaveSettings is never called then and the
        // failure notice is shown.
        const bool saved = paths && SaveSettings(paths->settingsFile, LiveSettings());
        ShowNotification(saved ? ORVO_TEXT("Settings saved") : ORVO_TEXT("The settings could not be saved; see the log"),
                         kSavedNoticeSeconds);
    };
    links.restoreFactorySettings = [this] {
        frontEndPage.FactoryRestore();
        ShowNotification(ORVO_TEXT("Factory settings restored"), kSavedNoticeSeconds);
    };
    links.restartTutorial = [this] {
        // The done mark is cleared in every case; the early return below only decides whether the
        // tour also starts now.
        LiveSettings().tutorialDone = 0;
        // At once wherever the menus show; elsewhere it waits for the next camera key in a stage.
        if (!driving) return;
        // The overlay menus are hidden once the tour is active, so the tour is not drawn over
        // them.
        tutorial.SetActive(true);
        overlay.HideAll();
    };

    links.controlSchemeChanged = [this] { SelectFreeCamController(); };
    links.inertiaChanged = [this] {
        // Only a stored 1 counts as on; any other value, for example 2, becomes 0.
        freeCamInertia = LiveSettings().freeCamInertia == 1 ? 1 : 0;
        if (freeCamController) {
            freeCamController->inertia = freeCamInertia;
            // The controller is reset after it gets the new inertia; with no controller only
            // freeCamInertia changes.
            freeCamController->Reset();
        }
    };
    links.placeFreeCamera = [this](int32_t placement) { PlaceFreeCamera(placement); };
    links.savePreset = [this](uint32_t slot) { SavePreset(slot); };
    links.applyPreset = [this](uint32_t slot) { ApplyPreset(slot); };
    // The slot count is read once, at build time.
    links.presetSlots = static_cast<uint32_t>(presets.slots.size());

    // Going through hotkeyActions makes the menu item behave exactly like the ToggleHelpPages key,
    // game-mode check included.
    links.togglePages = [this] { hotkeyActions.Run(Operation::ToggleHelpPages); };
    // Reports false when no pages object exists.
    links.pagesShown = [this] { return overlay.pages && overlay.pages->Visible(); };

    links.currentModeAction = [this](int32_t argument) {
        if (CameraMode* mode = camera.Current()) mode->Action(argument);
    };
    links.transitionStore = [this](int32_t view) {
        // The transition camera is addressed by its position, not by being current; a negative
        // position means it is absent and nothing happens.
        const int position = camera.PositionOfId(camera_id::kTransition);
        if (position >= 0) camera.ModeAt(position).Action(view);
    };
    links.transitionRecall = [this](int32_t view) {
        const int position = camera.PositionOfId(camera_id::kTransition);
        if (position < 0) return;
        camera.ModeAt(position).SecondaryAction(view);
        // Only recall pushes the resulting view into the host; store leaves the host's view
        // untouched.
        WriteViewToHost(camera, camera.view);
    };
    links.rebuildScenes = [this] { camera.RebuildScenes(); };
    links.shotCommand = [this](int32_t command) { hotkeyActions.Run(Operation::EditShot, command); };
    links.shotMenu = &camera.shots.menu;
    // The option byte is written straight into host memory, while the option word only sets a
    // field of the camera engine.
    links.hostOptionByte = [this](bool on) { WriteHost<uint8_t>(camera.hostView.links.optionByte, on ? 1 : 0); };
    links.hostOptionWord = [this](bool on) { camera.hostOptionWord = on ? 1 : 0; };

    links.recording = [this] { return camera.path.recording; };
    links.startRecording = [this] { camera.StartRecording(); };
    links.finishRecording = [this] {
        const int position = camera.PositionOfId(camera_id::kPath);
        // Finishing is the path mode's Action(0), and only while a recording runs and the path
        // camera is present.
        if (position >= 0 && camera.path.recording) camera.ModeAt(position).Action(0);
    };
    links.clearPath = [this] { camera.ClearPath(); };
    links.pathSmoothingChanged = [this] {
        SyncPathSmoothing();
        // A path is resampled only when not being recorded and not empty, so a capture in progress
        // keeps its raw samples.
        if (!camera.path.recording && !camera.path.positionSamples.empty()) camera.path.Resample(kPathStep);
    };
    links.pathFirstDistance = &camera.path.firstDistance;
    links.pathLastDistance = &camera.path.lastDistance;

    links.camera = &camera;
    // Must run before the move below, since it fills the remaining compass and sound links of this
    // same object.
    ConnectCompassAndSoundLinks(links);

    PagesLinks pageLinks;
    pageLinks.cameraIds = links.cameraIds;
    pageLinks.cameraNames = links.cameraNames;
    pageLinks.freeCamMode = &settings.freeCamMode;
    pageLinks.hotkeys = &HotkeyList::Instance();
    const PluginPaths* paths = Paths();
    // Without paths the texture path stays empty.
    pageLinks.overlayTexture = paths ? paths->overlayTexture : std::string{};

    // links and pageLinks are moved from and must not be used afterwards; badgeState is handed by
    // address, so later changes to it reach the badge.
    overlay.BuildParts(std::move(links), std::move(pageLinks), &badgeState, settings.menuOpacity);
}

void OrvoCore::StartTutorial()
{
    TutorialLinks links;
    links.hotkeys = &HotkeyList::Instance();
    const PluginPaths* paths = Paths();
    links.overlayTexture = paths ? paths->overlayTexture : std::string{};
    links.menuOpacity = LiveSettings().menuOpacity;
    // The tour gets the live done mark by address, so marking itself done changes the settings
    // that saveSettings then writes out.
    links.tutorialDone = &LiveSettings().tutorialDone;
    links.gameMode = [] { return CurrentGameMode(); };
    links.cameraSystemOn = [this] { return cameraSystemOn; };
    // As the host would ask: the companion renderer's trackside case must not keep it on.
    links.toggleCameraSystem = [this] { ToggleCameraSystem(true); };
    links.setHotkeyContext = [this](int32_t context) {
        // The tour's int32 context is cast straight to InputContext, so it must hold a valid
        // enumerator.
        input.dispatcher.context = static_cast<InputContext>(context);
    };
    // The tour answers the run-start hint's key, so the hint goes too.
    links.hideOverlayMenus = [this] {
        overlay.HideAll();
        overlay.notification.Hide();
    };
    links.showOverlayMenus = [this] { overlay.ShowMenus(true); };
    links.saveSettings = [] {
        // Unlike the menu's save, this one shows no notice, and a failure is silent here.
        if (const PluginPaths* p = Paths()) SaveSettings(p->settingsFile, LiveSettings());
    };
    // The camera key's work in game mode 8, now that the tour no longer starts instead; where
    // the camera key does not step (a tour started again from the menus), the free camera.
    links.startCameras = [this] {
        // The game mode alone picks the branch; outside a driving stage with the camera system
        // already on, nothing happens.
        if (CurrentGameMode() == game_mode::kDrivingStage)
            StepCamera(+1);
        else if (!cameraSystemOn)
            ToggleFreeCamera();
    };
    links.setFramingTimer = [this](float start, float duration) {
        if (overlay.tree) overlay.tree->RestartFraming(start, duration);
    };
    links.now = [] { return InterfaceSeconds(); };
    links.showCompass = [this](bool on) { ShowCompassForTour(on); };
    tutorial.CreatePages(std::move(links));
    tutorial.CreateTutorialMenu();
}

void OrvoCore::ConnectMenuActions()
{
    hotkeyActions.Connect(Operation::ToggleSecondMenus, [this] {
        // A tour that starts consumes the key.
        if (tutorial.Start()) return;
        if (!cameraSystemOn) {
            overlay.HideAll();
            return;
        }
        if (!overlay.tree) return;
        MenuSystem& live = overlay.tree->LiveData();
        // Flips the live menu data's visibility, not the overlay's main menus.
        live.SetVisible(!live.Visible());
    });
    hotkeyActions.Connect(Operation::ToggleHelpPages, [this] {
        // Both help keys do nothing in game_mode::kDriving or when no pages exist.
        if (CurrentGameMode() == game_mode::kDriving || !overlay.pages) return;
        // The page to show is chosen before the toggle: the hint page without the camera system,
        // otherwise the current camera's page.
        if (!cameraSystemOn)
            overlay.pages->ShowHintPage();
        else if (const CameraMode* mode = camera.Current())
            overlay.pages->ShowCameraPage(mode->id);
        overlay.pages->TogglePages();
    });
    hotkeyActions.Connect(Operation::ToggleHelpTable, [this] {
        if (CurrentGameMode() == game_mode::kDriving || !overlay.pages) return;
        overlay.pages->ToggleKeyTable();
    });
    hotkeyActions.Connect(Operation::ToggleOverlayElement, [this] {
        if (overlay.grid) overlay.grid->visible = !overlay.grid->visible;
    });
    // The practice menu gets the same six navigation keys, counted from PracticeUp.
    ConnectMenuKeys(hotkeyActions, Operation::PracticeUp, tutorial.practice);
    hotkeyActions.Connect(Operation::TutorialNextStep, [this] { tutorial.NextStep(); });
}

void OrvoCore::SyncPathSmoothing()
{
    // Copies one parameter per smoothing slot, from kPathSmoothing upward; with three slots that
    // is kPathSmoothing+0 to +2.
    for (size_t i = 0; i < camera.path.smoothing.size(); ++i)
        camera.path.smoothing[i] = camera.params.I(param::kPathSmoothing + static_cast<int>(i));
}

void OrvoCore::ShowCameraMenuAndPage(int32_t cameraId)
{
    // The path camera's smoothing choices live in its parameters, which are live from now on.
    if (cameraId == camera_id::kPath) SyncPathSmoothing();
    if (overlay.tree) overlay.tree->ShowCameraMenu(cameraId);
    if (overlay.pages) overlay.pages->ShowCameraPage(cameraId);
}

}  // namespace orvo
