/*
 * Tests the shot path, which is built once from keys and a style and then evaluated at any time to
 * give a camera pose. The checks cover passing through every key, continuous velocity and turn
 * rate at inner keys, constant-speed timing, field of view and roll staying within their keys,
 * holding or looping past the ends, whole-shot and per-key easing, frame-rate independence,
 * car-relative poses and degenerate key lists. Motion is measured by finite differences of
 * Evaluate over short time steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "camera/shot_path.h"

namespace orvo {
namespace {

// A sweep past a car: uneven key times and spacing, turning through a wide arc with some roll
// and a zoom in and out.
std::vector<ShotKey> Sweep()
{
    // Each key holds time, position, angles and field of view; angles.z is the roll. The last two
    // yaws, 2.9 and -2.6, lie on either side of plus or minus pi.
    return {
        {10.0f, {0, 0, 3}, {0.0f, 0.1f, 0.0f}, 70.0f},
        {11.5f, {12, 6, 4}, {0.9f, 0.2f, 0.1f}, 55.0f},
        {12.0f, {15, 14, 2}, {1.8f, 0.05f, -0.1f}, 40.0f},
        {14.5f, {4, 30, 6}, {2.9f, 0.3f, 0.0f}, 65.0f},
        {15.5f, {-6, 28, 3}, {-2.6f, 0.1f, 0.2f}, 80.0f},
    };
}

ShotPath Built(const std::vector<ShotKey>& keys, ShotStyle style = {})
{
    ShotPath path;
    path.Build(keys, style);
    return path;
}

// Distance between two rotations as the length of the log of the relative rotation; it is zero
// when they are equal.
float QuatAngle(Quat a, Quat b) { return Length(Log(Conjugate(a) * b)); }

Vec3 Velocity(const ShotPath& path, float t0, float t1)
{
    // Average velocity over [t0, t1]; with steps of 2e-3 or less it stands in for the velocity at
    // that moment.
    return (path.Evaluate(t1).position - path.Evaluate(t0).position) * (1.0f / (t1 - t0));
}

// The turn rate in the frame of the earlier pose, radians a second.
Vec3 TurnRate(const ShotPath& path, float t0, float t1)
{
    return Log(Conjugate(path.Evaluate(t0).rotation) * path.Evaluate(t1).rotation) * (1.0f / (t1 - t0));
}

TEST(ShotPath, PassesThroughEveryKeyAtItsTime)
{
    const std::vector<ShotKey> keys = Sweep();
    const ShotPath path = Built(keys);
    for (const ShotKey& key : keys) {
        const ShotPose pose = path.Evaluate(key.time);
        EXPECT_LT(Distance(pose.position, key.position), 1e-3f) << key.time;
        EXPECT_LT(QuatAngle(pose.rotation, QuatFromRotation(RotationFromAngles(key.angles))), 1e-3f) << key.time;
        EXPECT_NEAR(pose.fieldOfView, key.fieldOfView, 1e-3f);
        EXPECT_NEAR(pose.roll, key.angles.z, 1e-4f);
    }
}

TEST(ShotPath, VelocityAndTurnRateRunOnThroughEveryInnerKey)
{
    const std::vector<ShotKey> keys = Sweep();
    for (float alpha : {0.0f, 0.5f, 1.0f}) {
        // Each alpha builds a differently shaped path, and each must still pass the continuity
        // checks.
        const ShotPath path = Built(keys, {.alpha = alpha});
        constexpr float h = 2e-3f;
        for (size_t k = 1; k + 1 < keys.size(); ++k) {
            const float t = keys[k].time;
            const Vec3 in = Velocity(path, t - h, t), out = Velocity(path, t, t + h);
            // The allowed jump is 2 percent of the outgoing speed plus 0.05; at 10 per second the
            // in and out velocities may differ by at most 0.25.
            EXPECT_LT(Length(out - in), 0.02f * Length(out) + 0.05f) << "alpha " << alpha << " key " << k;
            const Vec3 turnIn = TurnRate(path, t - h, t), turnOut = TurnRate(path, t, t + h);
            EXPECT_LT(Length(turnOut - turnIn), 0.02f * Length(turnOut) + 0.01f) << "alpha " << alpha << " key " << k;
            EXPECT_GT(Length(turnOut), 0.1f);  // the keys do turn: a jump would have shown
        }
    }
}

TEST(ShotPath, ConstantSpeedKeepsTheSpeedWithinOnePercent)
{
    const ShotPath path = Built(Sweep(), {.timing = ShotTiming::kConstantSpeed});
    const float duration = path.EndTime() - path.StartTime();
    // Constant-speed timing covers the whole length at one speed, so each of the 2000 short steps
    // should show length divided by duration.
    const float expected = path.PathLength() / duration;
    constexpr int kSteps = 2000;
    for (int i = 0; i < kSteps; ++i) {
        const float t0 = path.StartTime() + duration * i / kSteps, t1 = path.StartTime() + duration * (i + 1) / kSteps;
        EXPECT_NEAR(Length(Velocity(path, t0, t1)), expected, 0.01f * expected) << t0;
    }
    // Still through every key, at the time its share of the length gives.
    const std::vector<ShotKey> keys = Sweep();
    // PassTime gives the moment the re-timed path reaches key k, which differs from the key's own
    // time.
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_LT(Distance(path.Evaluate(path.PassTime(k)).position, keys[k].position), 1e-3f);
}

TEST(ShotPath, FieldOfViewAndRollNeverOvershootTheirKeys)
{
    std::vector<ShotKey> keys = Sweep();
    const ShotPath path = Built(keys);
    for (float t = path.StartTime(); t <= path.EndTime(); t += 0.01f) {
        const ShotPose pose = path.Evaluate(t);
        // The keys' fields of view run from 40 to 80 and their rolls from -0.1 to 0.2. Every
        // sample, taken every 0.01 s, must stay inside these ranges.
        EXPECT_GE(pose.fieldOfView, 40.0f - 1e-3f);
        EXPECT_LE(pose.fieldOfView, 80.0f + 1e-3f);
        EXPECT_GE(pose.roll, -0.1f - 1e-4f);
        EXPECT_LE(pose.roll, 0.2f + 1e-4f);
    }
}

TEST(ShotPath, HoldsItsEndsOrLoops)
{
    const std::vector<ShotKey> keys = Sweep();
    const ShotPath held = Built(keys);
    // 2.0 lies before the first key at 10.0 and 99.0 after the last key at 15.5; without looping,
    // the pose is held at the end key.
    EXPECT_LT(Distance(held.Evaluate(2.0f).position, keys.front().position), 1e-4f);
    EXPECT_LT(Distance(held.Evaluate(99.0f).position, keys.back().position), 1e-4f);

    const ShotPath looped = Built(keys, {.loop = true});
    const float duration = looped.EndTime() - looped.StartTime();
    // Looped, the path repeats with a period of EndTime minus StartTime, so 12.3 and 12.3 plus one
    // period give the same place.
    EXPECT_LT(Distance(looped.Evaluate(12.3f + duration).position, looped.Evaluate(12.3f).position), 1e-3f);
}

TEST(ShotPath, WholeShotEaseStartsAndEndsAtRestOnTheSameKeys)
{
    const std::vector<ShotKey> keys = Sweep();
    const ShotPath path = Built(keys, {.easeSeconds = 1.0f});
    // With a one-second ease, the speed over the first and last 2 ms stays under 0.05, yet the
    // ends still sit on the first and last keys.
    EXPECT_LT(Length(Velocity(path, 10.0f, 10.002f)), 0.05f);
    EXPECT_LT(Length(Velocity(path, 15.498f, 15.5f)), 0.05f);
    EXPECT_LT(Distance(path.Evaluate(10.0f).position, keys.front().position), 1e-4f);
    EXPECT_LT(Distance(path.Evaluate(15.5f).position, keys.back().position), 1e-4f);
}

TEST(ShotPath, SegmentEasesSlowTheirEnds)
{
    std::vector<ShotKey> keys = Sweep();
    // kInOut on key 1 must slow the segment from 11.5 to 12.0 at both of its ends; each end is
    // measured over one millisecond.
    keys[1].ease = ShotEase::kInOut;
    const ShotPath path = Built(keys);
    EXPECT_LT(Length(Velocity(path, 11.5f, 11.501f)), 0.1f);
    EXPECT_LT(Length(Velocity(path, 11.999f, 12.0f)), 0.1f);
}

TEST(ShotPath, TheSameMomentGivesTheSamePoseAtAnyFrameRate)
{
    const ShotPath path = Built(Sweep(), {.easeSeconds = 0.5f});
    for (int rate : {30, 60, 144}) {
        // The stage clock as a replay hands it: a whole number of frames since the start.
        const int frames = rate * 3;
        // At 30, 60 and 144 frames a second, three seconds of whole frames reach t = 13.0 through
        // different float divisions, and the pose must match within 1e-4.
        const float t = 10.0f + static_cast<float>(frames) / static_cast<float>(rate);
        const ShotPose pose = path.Evaluate(t), reference = path.Evaluate(13.0f);
        EXPECT_LT(Distance(pose.position, reference.position), 1e-4f) << rate;
        EXPECT_LT(QuatAngle(pose.rotation, reference.rotation), 1e-4f) << rate;
    }
}

TEST(ShotPath, ACarRelativeShotKeepsItsOffsetToAMovingCar)
{
    const ShotPath path = Built(Sweep());
    for (float t = 10.0f; t <= 15.5f; t += 0.25f) {
        const Vec3 car{3.0f * t, 40.0f * t, 0.1f * t};
        const Rotation carRotation = RotationFromAngles({0.2f * t, 0.0f, 0.05f});
        const ShotPose local = path.Evaluate(t);
        // The local pose is treated as an offset in the car's frame. WorldToLocal must turn the
        // world position back into the same offset.
        const ShotPose world = ShotPoseInWorld(local, car, carRotation);
        EXPECT_LT(Distance(WorldToLocal(carRotation, car, world.position), local.position), 1e-3f);
        // Aimed at the car, the view's forward row points at it.
        const ShotPose aimed = AimShotPose(world, car);
        const Vec3 forward = RotationFromQuat(aimed.rotation).rows[1];
        EXPECT_GT(Dot(forward, Normalize(car - aimed.position)), 0.9999f);
    }
}

TEST(ShotPath, FewKeysAndDuplicateTimesStayFinite)
{
    // With no keys, Evaluate still returns a pose, and its field of view is 75.
    EXPECT_EQ(Built({}).Evaluate(3.0f).fieldOfView, 75.0f);
    const ShotKey only{5.0f, {1, 2, 3}, {0.5f, 0, 0}, 50.0f};
    EXPECT_LT(Distance(Built({only}).Evaluate(0.0f).position, only.position), 1e-6f);
    // The same place twice at the same time: kept apart, nothing becomes NaN.
    const ShotPath path = Built({only, only, {6.0f, {4, 2, 3}, {1.0f, 0, 0}, 60.0f}});
    for (float t = 4.0f; t < 7.0f; t += 0.1f) {
        const ShotPose pose = path.Evaluate(t);
        EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.rotation.w) && std::isfinite(pose.fieldOfView)) << t;
    }
}

}  // namespace
}  // namespace orvo
