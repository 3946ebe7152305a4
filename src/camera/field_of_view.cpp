/*
 * Chooses the frame's field of view by the mode word: mode 1 eases toward the field that frames
 * the subject at a smoothed anchor distance, mode 2 moves in timed steps when the framing drifts,
 * and mode 3 hands the ideal field to a follower channel. The state each mode needs between frames
 * stays in FieldOfViewControl.
 */
#include "camera/field_of_view.h"

#include <algorithm>
#include <cmath>

#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kNearDistance = 8.5f;
constexpr float kFarSpan = 31.5f;  // 8.5 m to 40 m
constexpr float kSlowTau = 0.35f;
constexpr float kFastTau = 0.2f;
constexpr float kStepSeconds = 7.0f;
constexpr float kStepSlack = 2.0f;     // metres of framing error before a step starts
constexpr float kCloseStep = 10.0f;    // metres; closer subjects get the ideal view itself
constexpr float kWiden = 1.2f;
constexpr float kTighten = 0.8f;
constexpr float kMinDistance = 0.01f;

[[nodiscard]] float Clamp(float fov, const CameraParams& p)
{
    // A maximum word below the minimum collapses the range to the minimum instead of giving
    // std::clamp an inverted range.
    return std::clamp(fov, p.F(param::kFovMin), std::max(p.F(param::kFovMin), p.F(param::kFovMax)));
}

}  // namespace

float ZoomTimeConstant(float distance)
{
    // A straight line between the ends: 24.25 m gives 0.275 s; nearer than 8.5 m or beyond 40 m
    // holds the end values.
    return std::clamp(kSlowTau - (distance - kNearDistance) * (kSlowTau - kFastTau) / kFarSpan, kFastTau, kSlowTau);
}

float FramingFieldOfView(float size, float distance)
{
    // Example: 4 m at 10 m gives 2·atan(0.2), about 22.6 degrees; the distance is floored at 1 cm.
    return 2.0f * std::atan(size * 0.5f / std::max(distance, kMinDistance)) * kDegrees;
}

float FieldOfViewControl::Apply(float fieldOfView, const CameraParams& p, const FieldOfViewInputs& in,
                                FollowerChannel& channel)
{
    const float size = p.F(param::kSubjectSize);
    switch (p.I(param::kFovMode)) {
    case fov_mode::kByDistance: {
        const float d = in.distanceToAnchor;
        if (in.reset) smoothedDistance = d;
        // A share above 1 would overshoot after a long frame.
        smoothedDistance += std::min(in.stageDelta / ZoomTimeConstant(d), 1.0f) * (d - smoothedDistance);
        return Clamp(FramingFieldOfView(size, smoothedDistance), p);
    }
    case fov_mode::kStepped: {
        const float d = std::max(in.distanceToSubject, kMinDistance);
        if (!stepRunning) {
            const float framed = 2.0f * d * std::tan(fieldOfView * 0.5f * kRadians);
            const float ideal = FramingFieldOfView(size, d);
            if (size - framed > kStepSlack) {
                // Example: 4 m at 20 m seen at 5 degrees frames about 1.75 m, short by over 2 m,
                // so it widens to 1.2 times the ideal 11.4, about 13.7 degrees.
                stepTarget = d < kCloseStep ? ideal : kWiden * ideal;
                stepRunning = true;
            } else if (size - framed < -kStepSlack) {
                stepTarget = kTighten * ideal;
                stepRunning = true;
            }
            // Runs on every idle frame, so stepStart holds the time of the frame in which a step
            // began.
            stepTarget = Clamp(stepTarget, p);
            stepStart = in.stageTime;
        }
        if (!stepRunning) return fieldOfView;
        const float elapsed = in.stageTime - stepStart;
        // The share grows with elapsed time and is taken of what remains each frame, so the move
        // is not linear and a step's first frame does not move.
        fieldOfView += (stepTarget - fieldOfView) * std::clamp(elapsed / kStepSeconds, 0.0f, 1.0f);
        if (elapsed >= kStepSeconds || fieldOfView == stepTarget) {
            fieldOfView = stepTarget;
            stepRunning = false;
        }
        return fieldOfView;
    }
    case fov_mode::kFollower: {
        if (in.reset || !channelStarted) {
            channel.Restart(fieldOfView);
            channelStarted = true;
        }
        const float target = Clamp(FramingFieldOfView(size, in.distanceToSubject), p);
        return Clamp(channel.StepPosition(target, in.stageDelta), p);
    }
    default:
        return fieldOfView;
    }
}

}  // namespace orvo
