// How the host's game mode switches the plug-in on and off and prepares a run.
#include "camera/car_data.h"
#include "host/camera_hooks.h"
#include "host/companion.h"
#include "host/front_end_rows.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/command_ids.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "settings/settings_block.h"
#include "support/log.h"
#include "support/sized_text.h"

namespace orvo {
namespace {


// How long the run-start hint stays on screen, in seconds.
constexpr float kRunHintSeconds = 7.0f;

// What each game mode means to the plug-in, for the log; null for modes it does not act on.
const char* GameModeName(int32_t mode)
{
    // kReset and kResetAlt share one name; any mode not listed returns null, which LogGameMode
    // turns into a numbered log line instead.
    switch (mode) {
        case game_mode::kDriving: return ORVO_TEXT("in a run");
        case game_mode::kPaused: return ORVO_TEXT("paused");
        case game_mode::kFrontEnd: return ORVO_TEXT("in the game's menu");
        case game_mode::kReset:
        case game_mode::kResetAlt: return ORVO_TEXT("leaving the run");
        case game_mode::kDrivingStage: return ORVO_TEXT("driving the stage");
        case game_mode::kStageLoad: return ORVO_TEXT("loading the stage");
        case game_mode::kPrepareRun: return ORVO_TEXT("preparing the run");
        default: return nullptr;
    }
}

void LogGameMode(int32_t mode)
{
    if (const char* name = GameModeName(mode))
        LogWrite(ORVO_TEXT("Game mode: %s"), name);
    else
        LogWrite(ORVO_TEXT("Game mode %d, one Orvo rests in"), mode);
}

// Reads the car index from the game mode block, giving 0 while the host has not set that block up,
// so a missing block reads as car 0.
int32_t CurrentCarIndex()
{
    const HostAddress block = Host().gameModeBlock;
    return block ? ReadHost<int32_t>(block + host_layout::kCarIndex) : 0;
}

}  // namespace

// Runs on every store of the game mode, including a repeat of the same value: logging and stage
// tracking happen only when the mode differs from the last one stored, while the replay object,
// the menu rows and the mode handling are redone on each store.
void OrvoCore::OnGameModeStored()
{
    const int32_t mode = CurrentGameMode();
    if (mode != lastStoredGameMode) {
        LogGameMode(mode);
        lastStoredGameMode = mode;
        TrackStage(mode);
    }
    if (mode == game_mode::kPrepareRun) TakeReplayObject();
    Settings& settings = liveSettings;
    // Entering the host menu copies the live settings into the enable and scheme rows, so the page
    // shows values changed during the run.
    if (mode == game_mode::kFrontEnd) {
        FrontEndRows()[kRowEnablePlugin].value = settings.pluginEnabled;
        FrontEndRows()[kRowFreeCameraScheme].value = settings.freeCamMode;
    }
    // With the plug-in disabled, the mode is still logged and the stage still tracked, but none of
    // the run handling runs.
    if (settings.pluginEnabled) OnGameModeChange();
}

void OrvoCore::TrackStage(int32_t mode)
{
    // Modes in neither set, such as paused or unknown ones, leave onStage as it is, so pausing
    // mid-stage logs no leave and resuming logs no new entry.
    const bool driven = mode == game_mode::kDriving || mode == game_mode::kDrivingStage;
    const bool away = mode == game_mode::kFrontEnd || mode == game_mode::kReset || mode == game_mode::kResetAlt ||
                      mode == game_mode::kStageLoad || mode == game_mode::kPrepareRun;
    if (driven && !onStage) {
        onStage = true;
        LogWrite(ORVO_TEXT("Entering the stage with car %d"), static_cast<int>(CurrentCarIndex()));
    } else if (away && onStage) {
        onStage = false;
        LogWrite(ORVO_TEXT("Leaving the stage"));
    }
}

void OrvoCore::TakeReplayObject()
{
    replayObject = ReadHostAddress(Host().base ? Host().base + host_layout::kReplayObjectSlot : 0);
}

void OrvoCore::OnGameModeChange()
{
    // Nothing is done before the core is initialised.
    if (!initialised) return;
    const int32_t mode = CurrentGameMode();
    driving = mode == game_mode::kDriving || mode == game_mode::kDrivingStage;
    if (mode == game_mode::kPrepareRun) PrepareForRun();
    if (mode == game_mode::kDrivingStage) ShowRunStartHint();
    if (mode == game_mode::kReset) ResetForNewRun();
    // Only driving or paused keeps the plug-in active; any other mode goes through
    // SetActive(false), which releases the camera and hides the menus.
    SetActive(driving || mode == game_mode::kPaused);
    // Stage load fetches the current car's record and the stage links, and decides the companion
    // renderer for this stage before driving starts.
    if (mode == game_mode::kStageLoad) {
        camera.SetCarRecord(FetchCarRecord(EnsurePaths().hostFolder, CurrentCarIndex()));
        camera.TakeStageLinks();
        companionActive = CompanionActiveForStage();
        if (companionActive) LogWrite(ORVO_TEXT("Companion renderer active for this stage"));
        loadingFlag = false;
    }
    // The framing grid is a per-moment aid: any change of game mode puts it away.
    if (overlay.grid) overlay.grid->visible = false;
    // Runs only for driving or paused modes, since any other mode has just made the plug-in
    // inactive.
    if (active) HandlePause(mode);
}

void OrvoCore::ShowRunStartHint()
{
    // The hint shows at most once per run; ResetForNewRun clears the flag so the next run shows it
    // again.
    if (runHintShown) return;
    // The way back is the game's own camera key, which the player cannot rebind here.
    std::string text = ORVO_SIZED_TEXT("Press [", 7);
    text += HotkeyText(hotkeyList, command::kNextCamera);
    text += ORVO_SIZED_TEXT("] for Orvo, F7 for the game's camera.", 37);
    ShowNotification(std::move(text), kRunHintSeconds);
    runHintShown = true;
}

void OrvoCore::ResetForNewRun()
{
    camera.ResetToFirstCamera();
    overlay.notification.duration = 0.0f;
    overlay.notification.Hide();
    if (overlay.tree) overlay.tree->RestartFraming(0.0f, 0.0f);
    overlayHiddenByPause = false;
    runHintShown = false;
}

// Example: menus open when pausing gives overlayHiddenByPause true and hides them; the next
// driving mode shows the menus, panel and indicator again and clears the flag. Menus closed when
// pausing leave the flag false, so nothing is shown again.
void OrvoCore::HandlePause(int32_t mode)
{
    if (mode == game_mode::kReset || mode == game_mode::kResetAlt) {
        overlayHiddenByPause = false;
    } else if (mode == game_mode::kPaused) {
        overlayHiddenByPause = overlay.menus.Visible();
        HideMenusWithTheirPanel();
    } else if (overlayHiddenByPause) {
        overlay.menus.SetVisible(true);
        if (overlay.companionPanel) overlay.companionPanel->visible = true;
        if (overlay.stateIndicator) overlay.stateIndicator->visible = true;
        overlayHiddenByPause = false;
    }
    if (overlay.tree) overlay.tree->UpdateOnGameModeChange(mode);
    if (overlay.pages) overlay.pages->UpdateOnGameModeChange(mode);
}

void OrvoCore::HideMenusWithTheirPanel()
{
    overlay.menus.SetVisible(false);
    if (overlay.companionPanel) overlay.companionPanel->visible = false;
    if (overlay.stateIndicator) overlay.stateIndicator->visible = false;
    if (overlay.pages) overlay.pages->SetVisible(false);
}

void OrvoCore::SetActive(bool requested)
{
    active = requested;
    input.dispatcher.SetEnabled(requested);
    if (requested) return;
    camera.Release();
    soundCues.StopAndDisable();
    HideMenusWithTheirPanel();
}

void OrvoCore::PrepareForRun()
{
    camera.RefreshHostLinks();
    SelectFreeCamController();
    camera.ClearRunAccumulators();
    cameraHooks.zoomOverride = true;
    cameraHooks.keptCopiedThisRun = false;
    ConnectInputToHostWindow();
    RestoreCompanionCodeOnce();
    tutorial.SetActive(false);
}

}  // namespace orvo
