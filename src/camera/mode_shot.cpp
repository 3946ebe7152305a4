/*
 * Shot mode shows the pose the shot book gives for the current time: the preview time while
 * previewing, the sample clock otherwise. The car frame and the anchor are passed in with it.
 * Leave stops any preview and marks the mode as not entered.
 */
#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"

namespace orvo {

void ShotMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 1.0f;
}

void ShotMode::Leave()
{
    wasEntered = false;
    engine_.shots.StopPreview();
}

void ShotMode::Behave(CameraView& pose, bool)
{
    const ShotBook& shots = engine_.shots;
    const float time = shots.Previewing() ? shots.PreviewTime() : engine_.clock.sampleTime;
    const std::optional<ShotViewPose> played = shots.PoseAt(time, engine_.CarFrameNow(), engine_.hostView.anchor);
    if (!played) return;  // no keys yet: the camera stays where it is
    pose.position = played->position;
    pose.rotation = played->rotation;
    // Angles are rebuilt from the played rotation so that both fields agree.
    pose.angles = AnglesFromRotation(played->rotation);
    pose.fieldOfView = played->fieldOfView;
}

}  // namespace orvo
