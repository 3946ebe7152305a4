#include <algorithm>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

constexpr float kNoticeSeconds = 4.0f;

}  // namespace

void CarRelativeMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 1.0f;
    // Until the user keeps a pose, the framing at entry is the one carried along.
    if (!hasPose_) StorePose(view);
}

void CarRelativeMode::Action(int argument)
{
    if (argument == 0) {
        StorePose(engine_.view);
        engine_.Notify(ORVO_TEXT("View pinned to the car."), kNoticeSeconds);
    } else if (hasPose_) {
        Compose(engine_.view);
    }
}

void CarRelativeMode::Behave(CameraView& pose, bool)
{
    if (hasPose_) Compose(pose);
}

void CarRelativeMode::StorePose(const CameraView& view)
{
    engine_.RefreshCar();
    const HostView& car = engine_.hostView;
    localPosition_ = WorldToLocal(car.carRotation, car.carPosition, view.position);
    localRotation_ = RotationToLocal(car.carRotation, view.rotation);
    pinnedAngles_ = AnglesFromRotation(view.rotation);
    hasPose_ = true;
}

void CarRelativeMode::Compose(CameraView& view) const
{
    const HostView& car = engine_.hostView;
    view.position = LocalToWorld(car.carRotation, car.carPosition, localPosition_);
    view.rotation = RotationToWorld(car.carRotation, localRotation_);
    view.angles = AnglesFromRotation(view.rotation);
    // Words 94 to 96: how much tilt, roll and heading hold where they were when pinned
    // instead of turning with the car (0 turns with the car, 1 holds).
    const CameraParams& p = *liveParams;
    const float holdTilt = std::clamp(p.F(param::kCarRelativeHold), 0.0f, 1.0f);
    const float holdRoll = std::clamp(p.F(param::kCarRelativeHold + 1), 0.0f, 1.0f);
    const float holdHeading = std::clamp(p.F(param::kCarRelativeHold + 2), 0.0f, 1.0f);
    if (holdTilt > 0.0f || holdRoll > 0.0f || holdHeading > 0.0f) {
        view.angles = {LerpAngle(view.angles.x, pinnedAngles_.x, holdHeading), Lerp(view.angles.y, pinnedAngles_.y, holdTilt),
                       LerpAngle(view.angles.z, pinnedAngles_.z, holdRoll)};
        view.rotation = RotationFromAngles(view.angles);
    }
}

}  // namespace orvo
