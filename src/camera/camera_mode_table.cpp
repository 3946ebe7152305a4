/*
 * Lists the camera modes in stepping order, each with its id, shown name, kind, factory and the
 * parameter words that differ from the common defaults. The engine calls each row's make to build
 * the behaviour class. The mode keeps the row's defaults to lay over the common block on reset.
 * Each call returns a fresh vector.
 */
#include "camera/camera_mode_table.h"

#include "camera/camera_ids.h"
#include "camera/camera_modes.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// One instantiation per behaviour class gives a plain function matching CameraModeFactory, so a
// row can hold it as a pointer.
template <class Mode>
std::unique_ptr<CameraMode> Make(CameraEngine& engine, const CameraModeRow& row)
{
    return std::make_unique<Mode>(engine, row);
}

}  // namespace

std::vector<CameraModeRow> CameraModeTable()
{
    using namespace camera_id;
    using namespace param;
    using K = CameraKind;
    // Row order, not id, sets the stepping order: the transition camera (id 5) comes eighth, after
    // look-ahead (id 7). A float literal picks DefaultWord's float constructor and an integer
    // picks the int one, so {kPathSmoothing, 2} writes an int. Offsets address later words:
    // {kPositionOffset + 2, -0.15f} sets word 20.
    return {
        // id, name, kind, behaviour class, defaults as (word, value)
        {kFree, ORVO_TEXT("Free camera"), K::Free, Make<FreeCameraMode>, {}},
        {kAttached, ORVO_TEXT("Attached camera"), K::Flyable, Make<AttachedMode>,
         {{kSubjectSize, 7.5f}, {kShakeDistance, 5.0f}, {kShakeFadeOut, 0.5f}, {kShakeFadeIn, 0.2f},
          {kZoomFollowsDistance, 1}}},
        {kTrackside, ORVO_TEXT("Trackside camera"), K::Automatic, Make<TracksideMode>,
         {{kFovMax, 65.0f}, {kSubjectSize, 7.5f}, {kFovMode, 1}, {kShakeFadeOut, 0.5f}, {kShakeFadeIn, 0.2f},
          {kZoomFollowsDistance, 1}}},
        {kOrbit, ORVO_TEXT("Orbit camera"), K::Flyable, Make<OrbitMode>,
         {{kOrbitPeriod, 28.0f}, {kOrbitHeight, 1.0f}, {kOrbitRadius, 5.0f}}},
        {kChase, ORVO_TEXT("Chase camera"), K::Automatic, Make<ChaseMode>,
         {{kChaseAimHeight, 0.38f}, {kPositionOffset + 2, -0.15f}, {kRotationOffset, -0.0698132f},
          {kChasePitchFollow, 0.25f}, {kZoomFollowsDistance, 1}, {kChaseCarried, 10.0f}, {kChaseCarried + 1, 10.0f},
          {kChaseCarried + 2, 5.0f}}},
        {kCarRelative, ORVO_TEXT("Car-relative camera"), K::Flyable, Make<CarRelativeMode>, {}},
        {kLookAhead, ORVO_TEXT("Look-ahead camera"), K::Automatic, Make<LookAheadMode>,
         {{kLookAheadTime, 1.5f}, {kHostOptionByte, 1}, {kHostOptionWord, 1}}},
        {kTransition, ORVO_TEXT("Transition camera"), K::Flyable, Make<TransitionMode>,
         {{kTransitionApplyPosition, 1}, {kTransitionApplyAngles, 1}, {kTransitionApplyFov, 1},
          {kTransitionDuration, 8.0f}}},
        {kPath, ORVO_TEXT("Path camera"), K::Flyable, Make<PathMode>,
         {{kPathSmoothing, 2}, {kPathSmoothing + 1, 1}, {kPathSmoothing + 2, 2}, {kPathKeepPosition, 1},
          {kPathKeepAngles, 1}, {kPathKeepFov, 1}, {kZoomFollowsDistance, 1}}},
        {kShot, ORVO_TEXT("Shot camera"), K::Flyable, Make<ShotMode>, {}},
    };
}

}  // namespace orvo
