// The per-frame entry and the host camera-selection entry.
#include "camera/compass_geometry.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "overlay/overlay_renderer.h"
#include "settings/settings_block.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

void OrvoCore::OnHostFrame()
{
    if (!firstFrameSeen) {
        firstFrameSeen = true;
        LogWrite(ORVO_TEXT("Receiving the game's frames"));
    }
    // While the run is prepared the host may set up its car view and replay after the store of 13.
    if (CurrentGameMode() == game_mode::kPrepareRun) {
        TakeReplayObject();
        if (initialised && liveSettings.pluginEnabled) camera.RefreshHostLinks();
    }
    FrameUpdate();
    frontEndPage.FrameEpilogue();
}

void OrvoCore::OnCameraFrameHook()
{
    input.Update(liveSettings);
    cameraFrame.Run(camera, input);
    input.EndFrame();
}

void OrvoCore::FrameUpdate()
{
    if (!active) return;
    const int32_t mode = CurrentGameMode();
    badgeState = camera.frameState == frame_state::kFreeCamera ? frame_state::kUserFlown : camera.frameState;
    if (driving) {
        const float now = InterfaceSeconds();
        // The tour and the overlay draw into one batch, sent to the device as the frame ends.
        const DrawingFrame frame(overlay.WaitingForDevice() ? nullptr : ActiveRenderer());
        if (!liveSettings.tutorialDone && tutorial.Active() && !overlay.WaitingForDevice()) {
            input.Update(liveSettings);
            tutorial.Draw();
        }
        // The compass shows where the car is from the view the camera wrote this frame.
        if (overlay.compass.Shown()) overlay.compass.SetReading(ReadCompass(camera.view, camera.hostView.anchor));
        if (overlay.initialised) {
            // The lens meets the picture the overlay draws on, whatever size the device now has.
            const platform::Rect screen = ActiveRenderer() ? ActiveRenderer()->Screen() : platform::Rect{};
            shotPathFeed.Fill(camera, overlay.menus.Visible(), static_cast<float>(screen.Width()),
                              static_cast<float>(screen.Height()), overlay.shotPath);
            overlay.DrawFrame(now);
        }
        else
            overlay.notification.Expire(now);
    }
    // Outside the live run a cue falls silent and starts again once the run resumes.
    soundCues.Update(driving);
    // The badge says who steers the camera; with the menus closed the free camera needs none.
    if (cameraSystemOn && mode == game_mode::kDrivingStage && overlay.stateIndicator) {
        const CameraMode* current = camera.Current();
        overlay.stateIndicator->visible = overlay.menus.Visible() || !current || current->id != 0;
    }
}

void OrvoCore::OnHostCallReturned(int32_t tag)
{
    const HostAddress cameraObject = HostCameraObject();
    if (!cameraObject || !active) return;
    const int32_t id = ReadHost<int32_t>(cameraObject);
    if (tag != kPluginCallTag && id != lastHostCameraId) {
        LogWrite(ORVO_TEXT("Game camera %d selected"), id);
        lastHostCameraId = id;
    }
    if (id != kHostCameraOverridden && cameraSystemOn) ToggleCameraSystem(true);
    if (companionActive && id == kHostCameraTrackside) {
        SetActive(true);
        ResetToTrackside();
    }
}

}  // namespace orvo
