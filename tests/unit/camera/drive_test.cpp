// Each camera mode on the replacement host's stage: a car drives the generated road and every
// frame the mode's own rule must hold for what reaches the host camera.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "camera/camera_modes.h"
#include "engine_fixture.h"

namespace orvo {
namespace {

// Frames run at 60 per second of stage time throughout.
constexpr double kFps = 60.0;

class DriveTest : public test::EngineFixture {};

TEST_F(DriveTest, FreeCameraStaysWhereTheUserLeftIt)
{
    SwitchOn(0);
    // Free camera: over 6 seconds the camera stays within 1e-5 of where the view started.
    const Vec3 start = engine.view.position;
    RunUntil(6.0, kFps, [&](double) { test::ExpectNearVec(stage.CameraPosition(), start, 1e-5f); });
}

TEST_F(DriveTest, AttachedSitsOnTheAnchor)
{
    SwitchOn(1);
    Automatic();
    RunUntil(6.0, kFps, [&](double t) {
        if (t < 2.0 / kFps) return;  // the first frame has no stage time yet
        // From the second frame on, the camera is within 1e-3 of offsetA carried into world space
        // by the car's pose.
        test::ExpectNearVec(stage.CameraPosition(), AnchorAt(t), 1e-3f);
    });
}

TEST_F(DriveTest, TracksideCutsOnlyBetweenGeneratedScenes)
{
    SwitchOn(2);
    // -2 matches no scene index, so the first checked frame counts as a cut and sets the position
    // later frames must hold.
    int32_t index = -2;
    Vec3 position;
    int cuts = 0;
    RunUntil(30.0, kFps, [&](double t) {
        if (t < 2.0 / kFps) return;
        ASSERT_FALSE(engine.scenes.scenes.empty());
        const Vec3 now = stage.CameraPosition();
        if (engine.scenes.currentIndex != index) {
            ++cuts;
            index = engine.scenes.currentIndex;
            const Scene& scene = engine.scenes.scenes[static_cast<size_t>(index)];
            test::ExpectNearVec(now, scene.position, 1e-4f, "a cut lands on a generated scene");
            position = now;
        }
        test::ExpectNearVec(now, position, 1e-5f, "no move between cuts");
        // The camera keeps the car in view.
        const Vec3 toCar = Normalize(stage.PoseAt(t).position - now);
        // The forward row is within about 8 degrees of the direction to the car.
        EXPECT_GT(Dot(toCar, stage.CameraRotation().rows[1]), 0.99f);
    });
    // More than three cuts in 30 seconds, so the camera really does move between scenes.
    EXPECT_GT(cuts, 3);
}

TEST_F(DriveTest, OrbitKeepsItsRadiusAndHeightAboutTheCar)
{
    SwitchOn(3);
    Automatic();
    const float radius = engine.params.F(param::kOrbitRadius);
    const float height = engine.params.F(param::kOrbitHeight);
    RunUntil(6.0, kFps, [&](double t) {
        if (t < 2.0 / kFps) return;
        const Vec3 d = stage.CameraPosition() - AnchorAt(t);
        // Radius is measured across the ground plane and height along z, both against the anchor,
        // not the car's origin.
        EXPECT_NEAR(PlanarLength(d), radius, 1e-3f);
        EXPECT_NEAR(d.z, height, 1e-3f);
        // A dot product above 0.9999 keeps the forward row within about one degree of the centre.
        EXPECT_GT(Dot(Normalize(-d), stage.CameraRotation().rows[1]), 0.9999f) << "looks at the centre";
    });
}

TEST_F(DriveTest, ChaseNeverCloserThanItsMinimumDistance)
{
    SwitchOn(4);
    float closest = 1e9f;
    RunUntil(12.0, kFps, [&](double t) {
        const float d = Distance(engine.Pose().position, stage.PoseAt(t).position);
        closest = std::min(closest, d);
        // Distance is measured from the car's pose, not its anchor. After 6 seconds, a negative
        // offset along the car's forward row shows the camera is behind it.
        EXPECT_GE(d, ChaseMode::kMinimumDistance - 1e-3f) << t;
        // Behind the car, looking at it.
        const sim::CarPose car = stage.PoseAt(t);
        if (t > 6.0) {
            EXPECT_LT(Dot(stage.CameraPosition() - car.position, car.rotation.rows[1]), 0.0f);
        }
    });
    // Closer than 6 at some point, so the minimum is reached and not just stayed clear of.
    EXPECT_LT(closest, 6.0f) << "it does follow closely";
}

TEST_F(DriveTest, CarRelativeCarriesItsPoseAlong)
{
    SwitchOn(5);
    Automatic();
    // Entering keeps the host's framing relative to the car.
    const sim::CarPose start = stage.PoseAt(0.0);
    // The offset in the car's own frame at entry, from the view before any frame runs, is what
    // every later frame must reproduce within 2e-3.
    const Vec3 local = WorldToLocal(start.rotation, start.position, engine.view.position);
    RunUntil(6.0, kFps, [&](double t) {
        if (t < 2.0 / kFps) return;
        const sim::CarPose car = stage.PoseAt(t);
        test::ExpectNearVec(WorldToLocal(car.rotation, car.position, stage.CameraPosition()), local, 2e-3f);
    });
}

TEST_F(DriveTest, LookAheadLooksAlongTheRoadAhead)
{
    SwitchOn(6);
    RunUntil(20.0, kFps, [&](double t) {
        const sim::CarPose car = stage.PoseAt(t);
        const Vec3 forward = stage.CameraRotation().rows[1];
        // The forward row stays within 30 degrees of the car's heading. After 5 seconds it must
        // aim within 8 degrees of the road point 1.5 seconds of travel ahead.
        EXPECT_GT(Dot(forward, car.rotation.rows[1]), std::cos(30.0f * kRadians)) << t;
        if (t > 5.0) {
            // Toward where the road goes, not merely along the bonnet.
            const Vec3 ahead = stage.Road().At(car.distance + 1.5f * car.speed).position - stage.CameraPosition();
            EXPECT_GT(Dot(forward, Normalize(ahead)), std::cos(8.0f * kRadians)) << t;
        }
    });
    const auto& mode = static_cast<const LookAheadMode&>(engine.ModeAt(6));
    // By the end, the mode's line blend has reached 1.
    EXPECT_FLOAT_EQ(mode.LineBlend(), 1.0f);
}

TEST_F(DriveTest, TransitionEndsOnViewA)
{
    SwitchOn(7);
    TransitionMode& mode = static_cast<TransitionMode&>(engine.ModeAt(7));
    // B is stored from the first view and A from the second.
    engine.view.position = {5, 5, 20};
    engine.view.rotation = RotationFromAngles({0.3f, -0.2f, 0.0f});
    engine.view.fieldOfView = 30.0f;
    mode.Action(1);  // B
    engine.view.position = {-40, 60, 8};
    engine.view.rotation = RotationFromAngles({-2.9f, 0.1f, 0.0f});
    engine.view.fieldOfView = 70.0f;
    mode.Action(0);  // A
    const CameraView a = engine.view;
    // Moving the live view afterward shows the transition starts from the stored B, not from where
    // the view is now.
    engine.view.position = {0, 0, 50};
    Automatic();
    const double duration = engine.params.F(param::kTransitionDuration);
    RunUntil(duration + 2.0, kFps, [&](double t) {
        // The first frame only reads the clock; the second starts from B.
        if (std::lround(t * kFps) == 2) test::ExpectNearVec(stage.CameraPosition(), {5, 5, 20}, 0.5f, "starts on B");
    });
    // After the duration plus 2 seconds, position, forward row and field of view all match A.
    test::ExpectNearVec(stage.CameraPosition(), a.position, 1e-4f);
    test::ExpectNearVec(stage.CameraRotation().rows[1], a.rotation.rows[1], 1e-4f);
    EXPECT_NEAR(stage.CameraFieldOfView(), 70.0f, 1e-4f);
}

TEST_F(DriveTest, PathPlaybackRepeatsARecordedFlight)
{
    // A hand-flown shot: a slow climbing arc beside the road, turning to follow the car.
    const auto flight = [](double t) {
        CameraView v;
        // A circle of radius 20 across x, a steady climb along y and z, and a heading swinging by
        // up to 0.4 radians.
        v.position = {static_cast<float>(20.0 * std::cos(0.2 * t)), static_cast<float>(10.0 * t), static_cast<float>(3.0 + 0.5 * t)};
        v.angles = {static_cast<float>(0.4 * std::sin(0.5 * t)), -0.1f, 0.0f};
        v.rotation = RotationFromAngles(v.angles);
        v.fieldOfView = static_cast<float>(50.0 + 5.0 * std::sin(t));
        return v;
    };
    SwitchOn(8);
    engine.ModeAt(8).Action(0);
    ASSERT_TRUE(engine.path.recording);
    RunUntil(10.0, kFps, [&](double t) {
        // Each frame records the view left by the previous check, so the view set now is the
        // flight one frame later.
        const CameraView v = flight(t + 1.0 / kFps);  // what the user flies for the next frame
        engine.view.position = v.position;
        engine.view.rotation = v.rotation;
        engine.view.angles = v.angles;
        engine.view.fieldOfView = v.fieldOfView;
    });
    engine.ModeAt(8).Action(0);
    ASSERT_FALSE(engine.path.recording);
    ASSERT_FALSE(engine.path.resampled.empty());

    // Rewind restarts stage time at 0, so playback and the flight function share one clock.
    Rewind();
    Automatic();
    RunUntil(9.5, kFps, [&](double t) {
        // The first 0.2 seconds are skipped; afterward position must be within 0.02, direction
        // within 2e-3 and field of view within 0.05.
        if (t < 0.2) return;
        const CameraView want = flight(t);
        test::ExpectNearVec(stage.CameraPosition(), want.position, 0.02f, "position");
        test::ExpectNearVec(stage.CameraRotation().rows[1], want.rotation.rows[1], 2e-3f, "direction");
        EXPECT_NEAR(stage.CameraFieldOfView(), want.fieldOfView, 0.05f);
    });
}

}  // namespace
}  // namespace orvo
