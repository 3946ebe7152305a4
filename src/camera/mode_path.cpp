/*
 * Path mode plays back a recorded camera path. Behave takes position, aim and field of view from
 * the engine's playback pose as far as the parameters allow, Action starts or ends a recording,
 * and leaving the mode while recording resamples the take.
 */
#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"
#include "support/geometry.h"

namespace orvo {

void PathMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 2.0f;
}

void PathMode::OnActivated() { ProximityPlacement(); }

void PathMode::StoreParameters()
{
    CameraMode::StoreParameters();
    // Leaving the mode ends the take.
    if (engine_.path.recording) {
        // The take is resampled at kPathStep before the flag is cleared.
        engine_.path.Resample(kPathStep);
        engine_.path.recording = false;
    }
}

void PathMode::Action(int argument)
{
    if (argument != 0) return;
    if (engine_.path.recording)
        engine_.EndRecording();
    else
        engine_.StartRecording();
}

bool PathMode::ShowsCompass() const { return engine_.settings->compassOnPath != 0; }

void PathMode::Behave(CameraView& pose, bool)
{
    const CameraView* played = engine_.PathPlayback();
    // Without a playback pose the view is left untouched.
    if (!played) return;
    const CameraParams& p = *liveParams;
    if (p.I(param::kPathKeepPosition)) pose.position = played->position;
    // Looking at the anchor takes precedence over the recorded angles when both are set.
    if (p.I(param::kPathLookAt)) {
        pose.rotation = LookAt(pose.position, engine_.hostView.anchor, 0.0f, pose.rotation);
        pose.angles = AnglesFromRotation(pose.rotation);
    } else if (p.I(param::kPathKeepAngles)) {
        pose.rotation = played->rotation;
        pose.angles = played->angles;
    }
    if (p.I(param::kPathKeepFov)) pose.fieldOfView = played->fieldOfView;
}

}  // namespace orvo
