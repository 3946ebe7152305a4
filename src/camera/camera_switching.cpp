// Switching: the camera system on and off, the active mode, placement of the free camera,
// and the trackside scenes and path take that user actions start.
#include <cfloat>
#include <cstdio>
#include <string>

#include "camera/camera_engine.h"
#include "camera/camera_ids.h"
#include "host_contract/host_pointers.h"
#include "settings/settings_block.h"
#include "settings/text_catalogue.h"
#include "support/geometry.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

constexpr float kAnnounceSeconds = 5.0f;
constexpr float kFreeCameraNoticeSeconds = 5.0f;
constexpr float kTakeNoticeSeconds = 6.0f;
constexpr Vec3 kNearCarOffset{4.5f, 5.5f, 1.25f};  // world axes
constexpr float kNearCarFieldOfView = 45.0f;
constexpr float kAheadLift = 2.0f;

}  // namespace

void CameraEngine::SelectCamera(int32_t id, CameraView& target)
{
    // The outgoing mode stores its parameters first; an unknown id leaves current_ null and
    // currentPosition negative.
    if (current_) current_->StoreParameters();
    current_ = nullptr;
    currentPosition = PositionOfId(id);
    if (currentPosition < 0) return;
    current_ = modes_[static_cast<size_t>(currentPosition)].get();
    current_->LoadParameters();
    // Enter gets the target view; playbackShown_ is cleared so the path's playing notice can show
    // again.
    current_->Enter(target);
    playbackShown_ = false;
    if (cameraSystemOn) LogWrite(ORVO_TEXT("Camera: %s"), current_->name.c_str());
}

void CameraEngine::SwitchToPosition(bool force, bool announce)
{
    if (!cameraSystemOn && !force) return;
    // Outside a driving stage, an unforced switch falls back to position 0.
    if (CurrentGameMode() != game_mode::kDrivingStage && !force) currentPosition = 0;
    runtime.resetFlag = 1;
    // The reset flag and poseLive_ make the next behaviour frame reseed pose_ from the view and
    // restart.
    poseLive_ = false;
    ResetController();
    if (currentPosition >= 0 && currentPosition < CameraCount())
        SelectCamera(modes_[static_cast<size_t>(currentPosition)]->id, view);
    if (!current_) {
        automaticMode = false;
        steerable = 0;
        UpdateFrameState();
        return;
    }
    events->ShowCameraMenu(current_->id);
    // Taken from the kind, so switching to a non-automatic camera leaves automatic mode even if it
    // was on.
    automaticMode = cameraSystemOn && current_->kind == CameraKind::Automatic;
    if (announce && !events->OverlayMenuOpen()) {
        std::string text = ORVO_TEXT("Camera: ");
        text += current_->name;
        text += ORVO_TEXT(" ready");
        // Automatic and free cameras announce for kAnnounceSeconds; the others pass FLT_MAX as the
        // duration.
        const bool timed = automaticMode || current_->id == camera_id::kFree;
        events->ShowNotification(text, timed ? kAnnounceSeconds : FLT_MAX);
    }
    events->SetCompassVisible(current_->ShowsCompass());
    events->StopSoundCue();
    current_->OnActivated();
    // Follows only the kind here; UpdateCamera recomputes it with automaticMode each frame.
    steerable = current_->kind != CameraKind::Automatic ? 1 : 0;
    UpdateFrameState();
}

void CameraEngine::TurnOn()
{
    // Selects no mode itself.
    cameraSystemOn = true;
    LogWrite("%s", ORVO_TEXT("Camera system switched on"));
    ActivateCameraSystem();
}

void CameraEngine::ToggleCameraSystem(bool fromHost)
{
    // A user toggle during automatic trackside with the companion active toggles the companion
    // element instead; fromHost skips this.
    if (!fromHost && automaticMode && companionActive && current_ && current_->id == camera_id::kTrackside) {
        events->ToggleCompanionElement();
        return;
    }
    if (!cameraSystemOn) {
        TurnOn();
        return;
    }
    cameraSystemOn = false;
    LogWrite("%s", ORVO_TEXT("Camera system switched off: the game's camera has the view"));
    automaticMode = false;
    events->ClearTransientOverlay();
    if (current_) current_->StoreParameters();
    events->ClearCompassAndTimers();
    UpdateFrameState();
    // With the companion active, the host camera is chosen only when it was last on trackside, and
    // then the overridden id is sent.
    if (companionActive && lastHostCameraId != kHostCameraTrackside) return;
    // The host gets its own camera back; before it ever reported one, its first camera.
    const int32_t hostCamera = companionActive || lastHostCameraId < 0 ? kHostCameraOverridden : lastHostCameraId;
    events->SelectHostCamera(hostCamera);
}

void CameraEngine::ActivateCameraSystem()
{
    events->ShowCameraElements();
    const HostLinks& links = hostView.links;
    // Without the presence link, the view keeps whatever pose it held.
    if (links.presence) {
        // Continue the host's picture in the first frame.
        const HostCamera host = ReadHostCamera(links);
        view.rotation = host.rotation;
        view.position = host.position;
        view.angles = AnglesFromRotation(view.rotation);
        view.fieldOfView = host.fieldOfView;
        view.zoom = host.zoom;
    }
    events->SelectHostCamera(kHostCameraOverridden);
    ResetController();
    runtime.resetFlag = 1;
    poseLive_ = false;
    // Makes UpdateCamera's first realDt zero, so time spent off does not move the controller.
    firstFrame_ = true;
    events->SyncInputButtons();
}

void CameraEngine::StepCamera(int delta)
{
    if (CurrentGameMode() != game_mode::kDrivingStage) return;
    if (events->StartTutorialInstead()) return;
    if (!cameraSystemOn) {
        // Turning on re-enters the current position without stepping.
        TurnOn();
        SwitchToPosition(false, true);
        return;
    }
    currentPosition += delta;
    // Wraps both ways: with four cameras, 3 + 1 gives 0 and 0 - 1 gives 3.
    if (currentPosition >= CameraCount()) currentPosition = 0;
    if (currentPosition < 0) currentPosition = CameraCount() - 1;
    SwitchToPosition(false, true);
}

void CameraEngine::ResetToTrackside()
{
    if (!cameraSystemOn) TurnOn();
    events->ClearTransientOverlay();
    events->SetCompassVisible(false);
    scenes.currentIndex = -1;
    automaticMode = true;
    currentPosition = PositionOfId(camera_id::kTrackside);
    // Forced, so it works outside a driving stage without the position-0 fallback, and passes no
    // announcement.
    SwitchToPosition(true, false);
}

void CameraEngine::ToggleFreeCamera()
{
    if (events->DemonstrationRunning()) return;
    if (!cameraSystemOn) {
        TurnOn();
        currentPosition = 0;
        SwitchToPosition(false, false);
    } else if (current_ && current_->id == camera_id::kFree) {
        // Held in a local so that wasEntered is cleared on the mode that was current as the system
        // switched off.
        CameraMode* freeCamera = current_;
        ToggleCameraSystem(false);
        freeCamera->wasEntered = false;
    } else {
        currentPosition = 0;
        SwitchToPosition(false, false);
    }
    // The notice follows the state reached, not the branch taken.
    if (cameraSystemOn && current_ && current_->id == camera_id::kFree) {
        events->ShowNotification(FillIn(GetText(ORVO_TEXT("Notices"), ORVO_TEXT("freeCameraOn")), ORVO_TEXT("key"),
                                        events->HandBackKeyText()),
                                 kFreeCameraNoticeSeconds);
    } else {
        events->ShowNotification(GetText(ORVO_TEXT("Notices"), ORVO_TEXT("freeCameraOff")), kFreeCameraNoticeSeconds);
    }
}

void CameraEngine::GiveViewBack()
{
    if (!cameraSystemOn) return;
    // Passed as coming from the host, so the companion redirect in ToggleCameraSystem cannot keep
    // the system on.
    ToggleCameraSystem(true);
    if (!cameraSystemOn)
        events->ShowNotification(GetText(ORVO_TEXT("Notices"), ORVO_TEXT("viewBack")), kFreeCameraNoticeSeconds);
}

void CameraEngine::ToggleAutomaticMode()
{
    if (!cameraSystemOn || !current_) return;
    // Behaviour-only cameras stay automatic, the free camera never is.
    if (current_->kind != CameraKind::Flyable) return;
    // Toggling raises a reset, so the behaviour restarts from the current view when it is turned
    // back on.
    automaticMode = !automaticMode;
    steerable = automaticMode ? 0 : 1;
    runtime.resetFlag = 1;
    poseLive_ = false;
    UpdateFrameState();
}

void CameraEngine::Aim(CameraView& target, Vec3 point)
{
    target.rotation = LookAt(target.position, point, 0.0f, target.rotation);
    target.angles = AnglesFromRotation(target.rotation);
}

void CameraEngine::PlaceFreeCamera(int placement)
{
    const bool flown = !automaticMode && current_ && current_->kind != CameraKind::Automatic;
    // Placement is refused during a path recording and whenever the camera is not being flown.
    if (!cameraSystemOn || !flown || path.recording) return;
    PlaceNow(placement);
}

void CameraEngine::PlaceNow(int placement)
{
    RefreshCar();
    const Vec3 anchor = hostView.anchor;
    // Placement 0 uses a fixed world offset and field of view; 2 goes ahead along the replay
    // track, lifted in z; 1 keeps the position and only aims.
    if (placement == 0) {
        view.position = anchor + kNearCarOffset;
        view.fieldOfView = kNearCarFieldOfView;
    } else if (placement == 2) {
        Vec3 ahead;
        // With no track point that far ahead, the view is left unchanged, without aiming or a
        // reset.
        if (!ReplayTrack(replayObject).PositionAtDistance(DistanceDriven() + settings->freeCamPlaceAhead, ahead)) return;
        view.position = ahead + Vec3{0.0f, 0.0f, kAheadLift};
    }
    Aim(view, anchor);
    // Placement 1 keeps the controller's state; every other value resets it.
    if (placement != 1) ResetController();
}

void CameraEngine::RebuildScenes()
{
    scenes.referenceDistance = referenceDistance;
    ::orvo::RebuildScenes(scenes, ReplayTrack(replayObject), {settings->sceneSpacing, settings->sceneSideOffset});
}

void CameraEngine::StartRecording()
{
    // Only the path camera, and only while flown.
    if (!current_ || current_->id != camera_id::kPath || automaticMode) return;
    path.StartRecording(runtime.stageIdentity, *params.IntAt(param::kPathAnglesOnly));
    UpdateFrameState();
    // Shown as long as the take runs: the badge alone is easy to miss.
    events->ShowNotification(GetText(ORVO_TEXT("Notices"), ORVO_TEXT("recording")), FLT_MAX);
}

void CameraEngine::EndRecording()
{
    if (!path.recording) return;
    // Resampled to kPathStep before recording ends and the frame state is recomputed.
    path.Resample(kPathStep);
    path.recording = false;
    UpdateFrameState();
    NotifyTakeEnded(false);
}

void CameraEngine::NotifyTakeEnded(bool full)
{
    char seconds[16];
    // One decimal place, e.g. 12.34 s reads 12.3.
    std::snprintf(seconds, sizeof seconds, "%.1f", path.Seconds());
    const char* key = full ? ORVO_TEXT("takeFull") : ORVO_TEXT("takeRecorded");
    events->ShowNotification(FillIn(GetText(ORVO_TEXT("Notices"), key), ORVO_TEXT("seconds"), seconds),
                             kTakeNoticeSeconds);
    LogWrite(ORVO_TEXT("Path camera: a take of %s s recorded"), seconds);
}

void CameraEngine::ClearPath()
{
    path.Clear();
    UpdateFrameState();
}

void CameraEngine::UpdateFrameState()
{
    // The free kind wins over recording, and recording wins over automatic or user-flown.
    if (current_ && current_->kind == CameraKind::Free) frameState = frame_state::kFreeCamera;
    else if (path.recording) frameState = frame_state::kRecording;
    else frameState = automaticMode ? frame_state::kAutomatic : frame_state::kUserFlown;
}

}  // namespace orvo
