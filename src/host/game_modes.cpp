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
#include "support/scrambled.h"

namespace orvo {
namespace {


constexpr float kRunHintSeconds = 7.0f;

int32_t CurrentCarIndex()
{
    const HostAddress block = Host().gameModeBlock;
    return block ? ReadHost<int32_t>(block + host_layout::kCarIndex) : 0;
}

}  // namespace

void OrvoCore::OnGameModeStored()
{
    const int32_t mode = CurrentGameMode();
    if (mode != lastStoredGameMode) {
        LogWrite(ORVO_TEXT("Game mode %d"), mode);
        lastStoredGameMode = mode;
    }
    if (mode == game_mode::kPrepareRun) TakeReplayObject();
    Settings& settings = LiveSettings();
    if (mode == game_mode::kFrontEnd) {
        FrontEndRows()[kRowEnablePlugin].value = settings.pluginEnabled;
        FrontEndRows()[kRowFreeCameraScheme].value = settings.freeCamMode;
    }
    if (settings.pluginEnabled) OnGameModeChange();
}

void OrvoCore::TakeReplayObject()
{
    replayObject = ReadHostAddress(Host().base ? Host().base + host_layout::kReplayObjectSlot : 0);
}

void OrvoCore::OnGameModeChange()
{
    if (!initialised) return;
    const int32_t mode = CurrentGameMode();
    driving = mode == game_mode::kDriving || mode == game_mode::kDrivingStage;
    if (mode == game_mode::kPrepareRun) PrepareForRun();
    if (mode == game_mode::kDrivingStage) ShowRunStartHint();
    if (mode == game_mode::kReset) ResetForNewRun();
    SetActive(driving || mode == game_mode::kPaused);
    if (mode == game_mode::kStageLoad) {
        camera.SetCarRecord(FetchCarRecord(EnsurePaths().hostFolder, CurrentCarIndex()));
        camera.TakeStageLinks();
        companionActive = CompanionActiveForStage();
        if (companionActive) LogWrite(ORVO_TEXT("Companion renderer active for this stage"));
        loadingFlag = false;
    }
    // The framing grid is a per-moment aid: any change of game mode puts it away.
    if (overlay.grid) overlay.grid->visible = false;
    if (active) HandlePause(mode);
}

void OrvoCore::ShowRunStartHint()
{
    if (runHintShown) return;
    std::string text = ORVO_TEXT("Press [");
    text += HotkeyText(HotkeyList::Instance(), command::kNextCamera);
    text += ORVO_TEXT("] to switch on the Orvo camera tools.");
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
    InputState::Instance().dispatcher.SetEnabled(requested);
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
    CameraHookState& hooks = CameraHooks();
    hooks.zoomOverride = true;
    hooks.keptCopiedThisRun = false;
    ConnectInputToHostWindow();
    RestoreCompanionCodeOnce();
    tutorial.SetActive(false);
}

}  // namespace orvo
