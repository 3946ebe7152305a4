/*
 * Transition mode moves the view from viewB to viewA as u goes from 0 to 1. u comes either from
 * the distance driven between two marks or from the time since the restart over a duration. Action
 * keeps the current view as viewA, the end, or as viewB, the start, and SecondaryAction jumps back
 * to either. Position, field of view and aim are applied only where the parameters ask for them.
 */
#include <algorithm>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

constexpr float kNoticeSeconds = 4.0f;
constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 200.0f;

}  // namespace

void TransitionMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 0.5f;
}

void TransitionMode::OnActivated() { ProximityPlacement(); }

void TransitionMode::UpdateAutomatic()
{
    // The view at the first automatic update becomes the end unless one is already kept. Leave
    // clears mark, so the next entry takes a new one.
    if (mark) return;
    viewA = engine_.view;
    mark = true;
}

void TransitionMode::Leave()
{
    wasEntered = false;
    mark = false;
    hasViewB = false;
}

void TransitionMode::Action(int argument)
{
    if (argument == 0) {
        viewA = engine_.view;
        mark = true;
        engine_.Notify(ORVO_TEXT("End view kept."), kNoticeSeconds);
    } else {
        viewB = engine_.view;
        hasViewB = true;
        engine_.Notify(ORVO_TEXT("Start view kept."), kNoticeSeconds);
    }
}

void TransitionMode::SecondaryAction(int argument)
{
    if (argument == 0 && mark) engine_.view = viewA;
    else if (argument != 0 && hasViewB) engine_.view = viewB;
}

void TransitionMode::Behave(CameraView& pose, bool restart)
{
    const CameraParams& p = *liveParams;
    if (restart) {
        startTime_ = engine_.clock.stageTime;
        finished_ = false;
        // Without a kept start view, the pose at the restart is the start.
        if (!hasViewB) viewB = pose;
    }
    if (finished_) return;

    float u;
    if (p.I(param::kTransitionByDistance)) {
        const float from = p.F(param::kTransitionStartDistance), to = p.F(param::kTransitionEndDistance);
        const float d = engine_.Frame().stage.distanceDriven;
        // Equal marks make a step: 0 before the mark, 1 at or past it. Example: from 100 to 300, a
        // distance of 250 gives 0.75.
        u = to != from ? (d - from) / (to - from) : (d >= to ? 1.0f : 0.0f);
    } else {
        const float duration = p.F(param::kTransitionDuration);
        // A duration of zero or less jumps straight to the end.
        u = duration > 0.0f ? (engine_.clock.stageTime - startTime_) / duration : 1.0f;
    }
    u = std::clamp(u, 0.0f, 1.0f);
    // Without "keep going" the transition lets go of the view once it has arrived.
    if (u >= 1.0f && !p.I(param::kTransitionKeepGoing)) finished_ = true;

    if (p.I(param::kTransitionApplyPosition)) pose.position = Lerp(viewB.position, viewA.position, u);
    if (p.I(param::kTransitionApplyFov))
        pose.fieldOfView = std::clamp(Lerp(viewB.fieldOfView, viewA.fieldOfView, u), kMinFieldOfView, kMaxFieldOfView);
    if (p.I(param::kTransitionLookAt)) {
        pose.rotation = LookAt(pose.position, engine_.hostView.anchor, 0.0f, pose.rotation);
        pose.angles = AnglesFromRotation(pose.rotation);
    } else if (p.I(param::kTransitionApplyAngles)) {
        const Vec3 a = AnglesFromRotation(viewA.rotation), b = AnglesFromRotation(viewB.rotation);
        // At u = 1 these are viewA's angles; yaw goes through LerpAngle while pitch and roll use a
        // plain Lerp.
        pose.angles = {LerpAngle(b.x, a.x, u), Lerp(b.y, a.y, u), Lerp(b.z, a.z, u)};
        pose.rotation = RotationFromAngles(pose.angles);
    }
}

}  // namespace orvo
