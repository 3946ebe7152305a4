/*
 * Attached mode puts the camera on the car's anchor and aims it with AimLikeAttached, which
 * trackside mode also uses. The aim either copies the car's rotation, copies it turned to face
 * away from the car, or looks at a point offset in the car's basis. Enter restores the stored view
 * on a later entry when keepAttachedView is set.
 */
#include <cmath>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"
#include "support/geometry.h"

namespace orvo {

namespace {

constexpr int32_t kAimLookAtCar = 0;
constexpr int32_t kAimCopyCar = 1;
constexpr int32_t kAimFacingOut = 2;

}  // namespace

void AimLikeAttached(CameraEngine& engine, CameraView& pose)
{
    const CameraParams& p = engine.params;
    const HostView& car = engine.hostView;
    // Any aim value other than copy or facing-out takes the look-at case.
    switch (p.I(param::kAttachedAim)) {
    case kAimCopyCar:
        pose.rotation = car.carRotation;
        break;
    case kAimFacingOut: {
        pose.rotation = car.carRotation;
        // Half a turn about the vertical behind the car: the camera always looks away from it.
        if (Dot(pose.position - car.carPosition, car.carRotation.rows[1]) < 0.0f)
            for (Vec3& row : pose.rotation.rows) row = {-row.x, -row.y, row.z};
        break;
    }
    case kAimLookAtCar:
    default: {
        const Vec3 offset{p.F(param::kLookAtOffset), p.F(param::kLookAtOffset + 1), p.F(param::kLookAtOffset + 2)};
        pose.rotation = LookAt(pose.position, LocalToWorld(car.carRotation, car.carPosition, offset), 0.0f, pose.rotation);
        break;
    }
    }
    // Angles are rebuilt from the final rotation so that both fields agree whichever aim was
    // taken.
    pose.angles = AnglesFromRotation(pose.rotation);
}

void AttachedMode::Enter(CameraView& view)
{
    view.baseZoom = 1.0f;
    if (wasEntered && engine_.settings->keepAttachedView) view = storedView;
    wasEntered = true;
}

bool AttachedMode::ShowsCompass() const { return engine_.settings->compassOnAttached != 0; }

void AttachedMode::Behave(CameraView& pose, bool)
{
    pose.position = engine_.hostView.anchor;
    AimLikeAttached(engine_, pose);
}

}  // namespace orvo
