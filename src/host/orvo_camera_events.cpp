#include "host/orvo_camera_events.h"

#include "settings/control_schemes.h"
#include "host/orvo_core.h"
#include "host_contract/host_calls.h"
#include "host_contract/host_pointers.h"
#include "input/command_ids.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/key_names.h"
#include "input/command_table.h"
#include "input/orvo_hotkeys.h"
#include "settings/settings_block.h"

namespace orvo {

void OrvoCameraEvents::SelectHostCamera(int32_t cameraId)
{
    host_calls::SelectHostCamera(HostCameraObject(), cameraId, kPluginCallTag);
}

void OrvoCameraEvents::ShowNotification(std::string_view text, float seconds)
{
    core_.ShowNotification(text, seconds);
}

bool OrvoCameraEvents::OverlayMenuOpen()
{
    return core_.overlay.menus.Visible();
}

void OrvoCameraEvents::ShowCameraMenu(int32_t cameraId) { core_.ShowCameraMenuAndPage(cameraId); }

void OrvoCameraEvents::RestartReadout(float start, float duration)
{
    if (core_.overlay.tree) core_.overlay.tree->RestartFraming(start, duration);
}

void OrvoCameraEvents::ClearTransientOverlay()
{
    core_.overlay.notification.duration = 0.0f;
    core_.overlay.notification.Hide();
    if (core_.overlay.tree) core_.overlay.tree->RestartFraming(0.0f, 0.0f);
    // Without the plug-in's camera nobody steers it: the badge goes with it.
    if (core_.overlay.stateIndicator) core_.overlay.stateIndicator->visible = false;
}

void OrvoCameraEvents::ClearCompassAndTimers()
{
    core_.overlay.compass.SetVisible(false);
    if (core_.overlay.tree) core_.overlay.tree->RestartFraming(0.0f, 0.0f);
}

bool OrvoCameraEvents::StartTutorialInstead() { return core_.tutorial.Start(); }

void OrvoCameraEvents::StopSoundCue() { core_.soundCues.StopAndDisable(); }

void OrvoCameraEvents::AdvanceSoundCue() { core_.soundCues.Advance(); }

void OrvoCameraEvents::SetCompassVisible(bool visible) { core_.overlay.compass.SetVisible(visible); }

bool OrvoCameraEvents::DemonstrationRunning()
{
    return core_.demonstration.running;
}

void OrvoCameraEvents::ShowCameraElements()
{
    // The badge that says who steers the camera, and the menus' panel while the menus show.
    OverlayController& overlay = core_.overlay;
    if (overlay.stateIndicator) overlay.stateIndicator->visible = true;
    if (overlay.companionPanel) overlay.companionPanel->visible = overlay.menus.Visible();
}

void OrvoCameraEvents::ToggleCompanionElement()
{
    if (MenuPanel* panel = core_.overlay.companionPanel.get()) panel->visible = !panel->visible;
}

void OrvoCameraEvents::SyncInputButtons() { core_.input.SyncPreviousButtons(); }

std::string OrvoCameraEvents::HandBackKeyText()
{
    // A player who flies with the pad is told the pad's button.
    if (core_.liveSettings.freeCamMode == kSchemeXbox) return PadButtonName(kPadGiveViewBack);
    return HotkeyText(core_.hotkeyList, command::kHostCameraKey);
}

void OrvoCameraEvents::ShotsChanged()
{
    // Shots live in the camera data file; without a file loaded they last the session.
    if (core_.cameraDataLoaded) core_.presets.Save();
}

}  // namespace orvo
