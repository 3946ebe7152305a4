#include "host/orvo_camera_events.h"

#include "host/orvo_core.h"
#include "input/command_ids.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"

namespace orvo {

void OrvoCameraEvents::ShowNotification(std::string_view text, float seconds)
{
    core_.ShowNotification(text, seconds);
}

bool OrvoCameraEvents::OverlayMenuOpen()
{
    return core_.overlay.menus.Visible();
}

void OrvoCameraEvents::ClearTransientOverlay()
{
    core_.overlay.notification.duration = 0.0f;
    core_.overlay.notification.Hide();
}

void OrvoCameraEvents::StopSoundCue() { core_.soundCues.StopAndDisable(); }

void OrvoCameraEvents::AdvanceSoundCue() { core_.soundCues.Advance(); }

void OrvoCameraEvents::SetCompassVisible(bool visible) { core_.overlay.compass.SetVisible(visible); }

void OrvoCameraEvents::ClearCompassAndTimers() { core_.overlay.compass.SetVisible(false); }

bool OrvoCameraEvents::DemonstrationRunning()
{
    return core_.demonstration.running;
}

std::string OrvoCameraEvents::FreeCameraKeyText()
{
    return HotkeyText(HotkeyList::Instance(), command::kFreeCamera);
}

}  // namespace orvo
