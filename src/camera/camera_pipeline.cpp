// The per-frame camera pipeline: clock, car, controller, behaviour, field of view, offsets,
// shake, zoom and the write into the host camera.
#include <cfloat>
#include <cmath>

#include "camera/camera_engine.h"
#include "camera/camera_ids.h"
#include "settings/settings_block.h"
#include "settings/text_catalogue.h"
#include "support/geometry.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

// Seconds of readout requested in the frame output after the user moves or zooms a flown camera;
// never set in automatic mode.
constexpr float kReadoutSeconds = 2.5f;
constexpr float kTakeEndedSeconds = 3.0f;
// Added to the sample counter in ApplyBehaviour, so the field of view also sees a point on the
// car's line ahead of the car.
constexpr double kSubjectLeadSamples = 360.0;  // half a second of host samples
constexpr float kZoomReferenceDistance = 10.0f;  // metres at which the distance zoom equals baseZoom
constexpr float kDefaultAspect = 16.0f / 9.0f;
constexpr float kBehindCamera = 2.0f;  // screen coordinate reported for a car behind the camera

}  // namespace

CameraFrameOutput CameraEngine::OnFrameHook(const HostFrame& host, InputState& input, double dt)
{
    // The host frame is copied first so every later step reads one snapshot; dt is summed even
    // while the camera is off, and UpdateCamera spends the sum.
    frame_ = host;
    pendingSeconds_ += dt;
    CameraFrameOutput out;
    // Once per run: referenceDistance must be taken from the host before RebuildScenes copies it
    // into the scenes.
    if (!scenesBuiltThisRun_) {
        scenesBuiltThisRun_ = true;
        referenceDistance = host.referenceDistance;
        RebuildScenes();
    }
    if (cameraSystemOn) UpdateCamera(input, out);
    return out;
}

void CameraEngine::UpdateCamera(InputState& input, CameraFrameOutput& out)
{
    // Returns before pendingSeconds_ is cleared, so time from frames where the host camera is not
    // overridden carries over to the next frame that runs.
    if (frame_.hostCameraId != kHostCameraOverridden) return;

    // Real time since the controller last ran: frames skipped above count, a restart does not.
    const float realDt = firstFrame_ ? 0.0f : static_cast<float>(pendingSeconds_);
    // firstFrame_ is set by ActivateCameraSystem and drops the time spent off; otherwise, for
    // example, three skipped 1/60 s frames give a realDt of 0.05.
    firstFrame_ = false;
    pendingSeconds_ = 0.0;

    clock.Advance(frame_.stage.stageClock, frame_.stage.sampleCounter);
    if (!current_) return;

    TakeCar(frame_.car);
    steerable = !automaticMode && current_->kind != CameraKind::Automatic ? 1 : 0;
    // Stage time when the stage clock moved this frame, otherwise real time, so the controller
    // keeps moving while the stage clock stands still.
    const float controllerDt = clock.advancedFlag ? clock.stageDelta : realDt;
    const bool foreground = frame_.windowInForeground;
    if (controller) controller->input = &input;
    // The field of view and zoom controls only act while the host window is in the foreground; the
    // input pointer is refreshed regardless.
    if (controller && foreground) {
        controller->UpdateFieldOfView(view, controllerDt);
        controller->UpdateZoom(view);
    }
    if (steerable) {
        UpdateCarProjection();
        runtime.userFlown = 1;
        if (controller && foreground) controller->Update(view, controllerDt);
    }
    if (current_->id == camera_id::kPath) UpdatePath();
    if (current_->id == camera_id::kShot) UpdateShot(realDt);
    // Runs only in automatic mode and never for the free kind; it replaces the view's pose with
    // the behaviour's pose plus offsets.
    if (automaticMode && current_->kind != CameraKind::Free) ApplyBehaviour();
    UpdateZoom();
    out.viewWritten = true;
    out.view = {view.rotation, view.position, view.fieldOfView, view.zoom};
    if (controller && (controller->moved || controller->zoomed) && !automaticMode) out.readoutSeconds = kReadoutSeconds;
    UpdateFrameState();
    // Cleared last, so every step this frame saw a reset raised by a switch or activation.
    runtime.resetFlag = 0;
}

void CameraEngine::TakeCar(const CarPose& car)
{
    hostView.Update(car, {params.F(param::kTargetOffset), params.F(param::kTargetOffset + 1),
                          params.F(param::kTargetOffset + 2)});
}

void CameraEngine::RefreshCar() { TakeCar(ReadCarPose(hostView.links)); }

void CameraEngine::UpdatePath()
{
    pathSampled_ = false;
    const float t = clock.sampleTime;
    const bool anglesOnly = params.I(param::kPathAnglesOnly) != 0;
    PathBanking banking;
    banking.on = settings->pathBanking != 0;
    banking.gain = settings->pathBankGain;
    banking.limit = settings->pathBankLimit;
    banking.smoothing = settings->pathBankSmoothing;
    banking.pitchOffset = settings->pathPitchOffset;
    if (automaticMode) {
        pathSample_ = pose_;
        pathSampled_ = path.Sample(pathSample_, true, t, runtime.stageIdentity, true, banking);
    } else if (anglesOnly && path.recording) {
        path.Sample(view, false, t, runtime.stageIdentity, false, banking);
    }
    if (!automaticMode && path.recording && path.RecordSample(view, t, frame_.stage.distanceDriven, anglesOnly)) {
        UpdateFrameState();
        NotifyTakeEnded(true);
    }
    // Before and after its take the camera holds the take's first and last view.
    const int phase = path.Phase(t);
    ShowPlayback(pathSampled_ && phase == 0, pathSampled_ && phase > 0);
}

// Acts only when playing changes: switching to playing shows the playing notice, leaving it past
// the take's end shows the take-ended notice, and leaving it any other way clears the notice; a
// change in ended alone does nothing.
void CameraEngine::ShowPlayback(bool playing, bool ended)
{
    if (playing == playbackShown_) return;
    playbackShown_ = playing;
    if (playing || ended) {
        GetTextInto(ORVO_TEXT("Notices"), playing ? ORVO_TEXT("playing") : ORVO_TEXT("takeEnded"), playbackNotice_);
        events->ShowNotification(playbackNotice_, playing ? FLT_MAX : kTakeEndedSeconds);
    } else
        events->ShowNotification({}, 0.0f);  // taken over, or the replay went back: the notice goes
}

void CameraEngine::ApplyBehaviour()
{
    // The first behaviour frame after a switch, activation or toggle (each clears poseLive_) seeds
    // pose_ from the view and restarts the behaviour.
    if (!poseLive_) {
        pose_ = view;
        poseLive_ = true;
        behaviourRestart_ = true;
    }
    if (runtime.resetFlag) behaviourRestart_ = true;
    current_->UpdateAutomatic();
    if (runtime.resetFlag) behaviourRestart_ = true;
    // A restart stays pending until a frame where the gate is open and the behaviour runs.
    if (frame_.behaviourGateOpen && (clock.advancedFlag || current_->PlaysEveryFrame())) {
        if (clock.advancedFlag) hostView.UpdateMotion(clock, frame_.stage.distanceDriven, runtime.resetFlag != 0);
        current_->Behave(pose_, behaviourRestart_);
        behaviourRestart_ = false;
    }

    FieldOfViewInputs in;
    in.distanceToAnchor = Distance(pose_.position, hostView.anchor);
    Vec3 subject = hostView.anchor;
    CarLineAt(frame_.stage.sampleCounter + kSubjectLeadSamples, subject);
    in.distanceToSubject = Distance(pose_.position, subject);
    in.stageDelta = clock.stageDelta;
    in.stageTime = clock.stageTime;
    in.reset = runtime.resetFlag != 0;
    pose_.fieldOfView = fieldOfView.Apply(pose_.fieldOfView, params, in, followers[5]);

    // pose_ stays free of offsets and shake, so the next Behave continues from the behaviour's own
    // pose.
    view.position = pose_.position;
    view.rotation = pose_.rotation;
    view.fieldOfView = pose_.fieldOfView;
    ApplyOffsets();
}

void CameraEngine::ApplyOffsets()
{
    // Words 15..17 turn the view by pitch, roll and yaw about its own rows.
    const Vec3 offset{params.F(param::kRotationOffset + 2), params.F(param::kRotationOffset),
                      params.F(param::kRotationOffset + 1)};
    // The words are reordered into the vector that TurnLocally takes; the shake below uses the
    // same order.
    if (offset.x != 0.0f || offset.y != 0.0f || offset.z != 0.0f) view.rotation = TurnLocally(view.rotation, offset);
    const Rotation& r = view.rotation;
    // Moves along the rows of the already turned rotation, so the position offset follows the
    // turned view; the shake comes after and only swings the aim.
    view.position = view.position + r.rows[0] * params.F(param::kPositionOffset) +
                    r.rows[1] * params.F(param::kPositionOffset + 1) + r.rows[2] * params.F(param::kPositionOffset + 2);
    if (params.I(param::kShakeOn)) {
        Vec3 shakeOffset;
        if (shake.Offsets(params, clock.stageTime, clock.stageDelta, Distance(view.position, hostView.anchor), shakeOffset))
            view.rotation = TurnLocally(view.rotation, {shakeOffset.z, shakeOffset.x, shakeOffset.y});
    }
    view.angles = AnglesFromRotation(view.rotation);
}

void CameraEngine::UpdateZoom()
{
    if (!params.I(param::kZoomFollowsDistance)) {
        view.zoom = view.baseZoom;
        return;
    }
    const float d = Distance(view.position, hostView.anchor);
    // E.g. a baseZoom of 1.0 at 25 m gives 2.5, which is then clamped to the settings' zoom
    // bounds.
    view.zoom = std::clamp(view.baseZoom * d / kZoomReferenceDistance, settings->zoomMin, settings->zoomMax);
}

void CameraEngine::UpdateCarProjection()
{
    const Vec3 local = WorldToLocal(view.rotation, view.position, hostView.anchor);
    view.carInCamera = local;
    const platform::Rect& client = frame_.clientRect;
    const float aspect = client.Height() > 0 ? static_cast<float>(client.Width()) / client.Height() : kDefaultAspect;
    const float tanHalf = std::tan(view.fieldOfView * 0.5f * kRadians);
    // Local y is depth and ±1 is the picture edge: FOV 60°, aspect 16/9 and the car at (2, 10, 0)
    // give x ≈ 0.195; a car closer than 1 mm or behind gives ±kBehindCamera by side.
    if (local.y > 1e-3f && tanHalf > 0.0f) {
        view.carScreenX = local.x / (local.y * tanHalf * aspect);
        view.carScreenY = local.z / (local.y * tanHalf);
    } else {
        view.carScreenX = local.x >= 0.0f ? kBehindCamera : -kBehindCamera;
        view.carScreenY = 0.0f;
    }
    const Vec3 toCar = hostView.anchor - view.position;
    // The car's bearing from the camera relative to the car's heading, wrapped before conversion
    // to degrees.
    const float bearing = YawOf(toCar) - Heading(hostView.carRotation);
    view.carBearing = WrapAngle(bearing) * kDegrees;
}


}  // namespace orvo
