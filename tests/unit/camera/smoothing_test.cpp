/*
 * Tests the camera's per-frame smoothing: automatic and stepped zoom in the field-of-view control,
 * the follower channel's position and angle laws, value noise and camera shake. Each test sets
 * parameters through CameraParams, feeds in stage times or frame steps, and checks numbers derived
 * from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_shake.h"
#include "camera/field_of_view.h"
#include "camera/follower.h"
#include "support/geometry.h"

namespace orvo {
namespace {

CameraParams ChannelParams()
{
    CameraParams p;
    for (int i = 0; i < param::kFollowerChannelCount; ++i)
        SetFollowerDefaults(p, param::kFollowerChannels + i * param::kFollowerChannelWords, 50.0f, 10.0f, 1.0f);
    return p;
}

struct TauCase {
    float distance, tau;
};

TEST(AutomaticZoom, TimeConstantBetweenNearAndFar)
{
    // The time constant is 0.35 up to 8.5 m and 0.2 from 40 m, with a straight line between: 24.25
    // is halfway, so it gives 0.275.
    const TauCase cases[] = {{0.0f, 0.35f}, {8.5f, 0.35f}, {24.25f, 0.275f}, {40.0f, 0.2f}, {300.0f, 0.2f}};
    for (const TauCase& c : cases) EXPECT_NEAR(ZoomTimeConstant(c.distance), c.tau, 1e-6f) << c.distance;
}

TEST(AutomaticZoom, FramesTheSubjectAtTheSmoothedDistance)
{
    CameraParams p;
    p.SetF(param::kFovMin, 1.0f);
    p.SetF(param::kFovMax, 65.0f);
    p.SetF(param::kSubjectSize, 7.5f);
    p.SetI(param::kFovMode, fov_mode::kByDistance);
    FieldOfViewControl fov;
    FollowerChannel unused;
    FieldOfViewInputs in;
    in.distanceToAnchor = 30.0f;
    in.reset = true;
    // A reset sets the smoothed distance to 30, and the 7.5 m subject fills the view: 2 *
    // atan(3.75 / 30) is about 14.25 degrees.
    EXPECT_NEAR(fov.Apply(50.0f, p, in, unused), 2.0f * std::atan(3.75f / 30.0f) * kDegrees, 1e-4f);
    // The car jumps to 60 m: one 0.05 s frame closes 0.05 / tau of the gap.
    in.reset = false;
    in.distanceToAnchor = 60.0f;
    in.stageDelta = 0.05f;
    fov.Apply(50.0f, p, in, unused);
    // At 60 m the time constant is 0.2, so a 0.05 s frame closes a quarter of the 30 m gap, giving
    // 37.5.
    EXPECT_NEAR(fov.smoothedDistance, 30.0f + 30.0f * 0.05f / 0.2f, 1e-3f);
    // A long hitch moves at most all the way, never past the target.
    in.stageDelta = 2.0f;
    fov.Apply(50.0f, p, in, unused);
    EXPECT_NEAR(fov.smoothedDistance, 60.0f, 1e-4f);
    // Very close, the field of view stops at the mode's largest.
    in.distanceToAnchor = 1.0f;
    in.reset = true;
    // 2 * atan(3.75 / 1) is about 150 degrees, which is clamped to the largest field of view, 65.
    EXPECT_FLOAT_EQ(fov.Apply(50.0f, p, in, unused), 65.0f);
}

TEST(SteppedZoom, StepsTowardTheFramingAndEndsAfterSevenSeconds)
{
    CameraParams p;
    p.SetF(param::kFovMin, 1.0f);
    p.SetF(param::kFovMax, 90.0f);
    p.SetF(param::kSubjectSize, 6.0f);
    p.SetI(param::kFovMode, fov_mode::kStepped);
    FieldOfViewControl fov;
    FollowerChannel unused;
    FieldOfViewInputs in;
    in.distanceToSubject = 50.0f;  // 60 degrees frames about 57 m: far too wide
    float f = 60.0f;
    // The target is 80 percent of the angle that frames the 6 m subject at 50 m: 0.8 * 2 *
    // atan(0.06), about 5.5 degrees.
    const float target = 0.8f * 2.0f * std::atan(3.0f / 50.0f) * kDegrees;
    // 211 frames at 30 per second cover 0 to 7 s; the stage time is set from the frame number, not
    // accumulated.
    for (int frame = 0; frame <= 7 * 30; ++frame) {
        in.stageTime = frame / 30.0f;
        f = fov.Apply(f, p, in, unused);
        if (frame == 30) {
            EXPECT_GT(f, target + 1.0f) << "still on its way after a second";
        }
    }
    EXPECT_FLOAT_EQ(f, target);
    EXPECT_FALSE(fov.stepRunning);
}

TEST(Follower, PositionLawIsVelocityLimitedAndSkipsHitches)
{
    CameraParams p = ChannelParams();
    FollowerChannel c;
    c.Bind(&p, param::kFollowerChannels + 2 * param::kFollowerChannelWords);
    c.Restart(0.0f);
    c.velocity = 0.0f;
    float peak = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // The channel chases a target 1000 away for 10 s at 60 fps; its speed must never exceed
        // 50, yet it must cover more than 400.
        c.StepPosition(1000.0f, 1.0f / 60.0f);
        peak = std::max(peak, std::fabs(c.velocity));
    }
    EXPECT_LE(peak, 50.0f);
    EXPECT_GT(c.value, 400.0f);
    const float before = c.value;
    EXPECT_EQ(c.StepPosition(0.0f, 0.25f), before) << "a 0.25 s frame is a hitch";
    // A zero step also leaves the value unchanged.
    EXPECT_EQ(c.StepPosition(0.0f, 0.0f), before);
}

TEST(Follower, AngleLawWrapsTheShortWayAndCreepsInsideTheDeadBand)
{
    CameraParams p = ChannelParams();
    FollowerChannel c;
    c.Bind(&p, param::kFollowerChannels);
    c.Restart(3.0f);
    c.velocity = 0.0f;
    for (int i = 0; i < 240; ++i) {
        // From 3.0 to -3.0, the short way across pi is about 0.28 rad, against 6 rad through 0.
        // The magnitude must stay above 2.9 on every frame.
        const float y = c.StepAngle(-3.0f, 0.0f, 1.0f / 60.0f);
        EXPECT_GT(std::fabs(y), 2.9f) << "frame " << i << ": never through 0";
    }
    // Inside the dead band the acceleration is cut to 5 percent.
    FollowerChannel slow, fast;
    for (FollowerChannel* f : {&slow, &fast}) {
        f->Bind(&p, param::kFollowerChannels);
        f->Restart(0.0f);
        f->velocity = 0.0f;
    }
    slow.StepAngle(0.1f, 0.2f, 0.01f);
    fast.StepAngle(0.1f, 0.0f, 0.01f);
    // Both channels start at rest and take one 0.01 s step toward 0.1. A band of 0.2 holds that
    // error while a band of 0 does not, so only the band changes the velocity.
    EXPECT_NEAR(slow.velocity, 0.05f * fast.velocity, 1e-6f);
}

TEST(ValueNoise, DependsOnTheTimeWalkedNotOnTheFrames)
{
    ValueNoise a, b;
    a.phase = b.phase = 17.3f;
    float va = 0.0f, vb = 0.0f;
    // Six steps of 0.05 and two steps of 0.15 both cover 0.3 from the same phase, so the two
    // values must match.
    for (int i = 0; i < 6; ++i) va = a.Next(0.05f, 0.7f, 2.0f, 5);
    for (int i = 0; i < 2; ++i) vb = b.Next(0.15f, 0.7f, 2.0f, 5);
    EXPECT_NEAR(va, vb, 1e-4f);
    EXPECT_LE(std::fabs(va), 2.0f);
}

TEST(CameraShake, FadesInWithinRangeAndOutBeyondIt)
{
    CameraParams p;
    p.SetI(param::kShakeOn, 1);
    p.SetF(param::kShakeAmplitude, 0.01f);
    p.SetF(param::kShakeFrequency, 4.0f);
    p.SetF(param::kShakeDistance, 10.0f);
    p.SetF(param::kShakeFadeOut, 2.0f);
    p.SetF(param::kShakeFadeIn, 0.3f);
    p.SetI(param::kShakeKind, shake_kind::kSines);
    CameraShake shake;
    Vec3 out;
    // At distance 3, inside the 10 m range, the first call starts the 0.3 s fade-in and returns
    // true while the amplitude is still zero.
    ASSERT_TRUE(shake.Offsets(p, 5.0f, 0.02f, 3.0f, out));
    EXPECT_EQ(shake.Amplitude(), 0.0f) << "the fade-in starts";
    shake.Offsets(p, 5.15f, 0.02f, 3.0f, out);
    // 0.15 s into the 0.3 s fade-in, the amplitude is half of 0.01.
    EXPECT_NEAR(shake.Amplitude(), 0.005f, 1e-6f) << "half way through the fade-in";
    shake.Offsets(p, 6.0f, 0.02f, 3.0f, out);
    EXPECT_NEAR(shake.Amplitude(), 0.01f, 1e-6f);
    shake.Offsets(p, 7.0f, 0.02f, 30.0f, out);  // the camera went far away a second ago
    // At distance 30, beyond the 10 m range, half of the 2 s fade-out has passed, so the amplitude
    // is 0.01 * (1 - Smoothstep(0.5)).
    EXPECT_NEAR(shake.Amplitude(), 0.01f * (1.0f - Smoothstep(0.5f)), 1e-6f);
    // By 8.1 s the fade-out has ended, and Offsets returns false.
    EXPECT_FALSE(shake.Offsets(p, 8.1f, 0.02f, 30.0f, out)) << "faded out";
}

TEST(CameraShake, ZeroFadeTimesSwitchWithoutNaN)
{
    CameraParams p;
    // The fade times are never set, so the shake switches with no fade. The offsets must stay
    // finite, and the amplitude goes straight to 0.01.
    p.SetF(param::kShakeAmplitude, 0.01f);
    p.SetF(param::kShakeFrequency, 2.0f);
    p.SetI(param::kShakeKind, shake_kind::kBoth);
    CameraShake shake;
    Vec3 out;
    for (float t = 1.0f; t < 2.0f; t += 0.1f) {
        shake.Offsets(p, t, 0.1f, 1.0f, out);
        EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z));
    }
    EXPECT_NEAR(shake.Amplitude(), 0.01f, 1e-6f);
}

}  // namespace
}  // namespace orvo
