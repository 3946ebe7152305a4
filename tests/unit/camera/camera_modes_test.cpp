// Behaviour details of single modes that the drive test does not pin down.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_modes.h"
#include "engine_fixture.h"

namespace orvo {
namespace {

constexpr double kFps = 60.0;

class ModesTest : public test::EngineFixture {};

TEST_F(ModesTest, OrbitRestartsItsSweepWhenThePeriodChanges)
{
    SwitchOn(3);
    Automatic();
    const auto& orbit = static_cast<const OrbitMode&>(engine.ModeAt(3));
    RunUntil(1.0, kFps);
    const float start = orbit.SweepAngle() - kTwoPi * static_cast<float>(1.0 - 2.0 / kFps) / 28.0f;
    RunUntil(3.0, kFps);
    EXPECT_NEAR(orbit.SweepAngle() - start, kTwoPi * (3.0f - 2.0f / kFps) / 28.0f, 1e-3f) << "one turn per 28 s";

    engine.params.SetF(param::kOrbitPeriod, 10.0f);
    Frame(Time() + 1.0 / kFps);
    const Vec3 forward = stage.PoseAt(Time()).rotation.rows[1];
    const float behind = std::atan2(-forward.y, -forward.x);
    EXPECT_NEAR(WrapAngle(orbit.SweepAngle() - behind), 0.0f, 1e-4f) << "starts again behind the car";
    RunUntil(Time() + 2.5, kFps);
    EXPECT_NEAR(WrapAngle(orbit.SweepAngle() - behind), WrapAngle(kTwoPi * 0.25f), 1e-3f) << "a quarter turn of 10 s";
}

TEST_F(ModesTest, TransitionLetsGoAfterItsDurationUnlessKeptGoing)
{
    for (const int32_t keepGoing : {0, 1}) {
        SCOPED_TRACE(keepGoing);
        SwitchOn(7);
        TransitionMode& mode = static_cast<TransitionMode&>(engine.ModeAt(7));
        engine.params.SetI(param::kTransitionKeepGoing, keepGoing);
        engine.params.SetI(param::kTransitionLookAt, 1);  // the aim follows the car while applied
        engine.view.position = {0, -30, 10};
        mode.Action(1);
        engine.view.position = {20, -10, 10};
        mode.Action(0);
        Automatic();
        RunUntil(Time() + engine.params.F(param::kTransitionDuration) + 0.1, kFps);
        test::ExpectNearVec(stage.CameraPosition(), {20, -10, 10}, 1e-4f);
        const Vec3 forward = stage.CameraRotation().rows[1];
        RunUntil(Time() + 3.0, kFps);
        const bool stillAiming = Dot(stage.CameraRotation().rows[1], forward) < 0.9999f;
        EXPECT_EQ(stillAiming, keepGoing == 1);
        engine.ToggleCameraSystem(false);
        engine.ModeAt(7).Leave();
    }
}

TEST_F(ModesTest, TransitionByDistanceWithEqualEndsSwitchesAtTheEnd)
{
    SwitchOn(7);
    TransitionMode& mode = static_cast<TransitionMode&>(engine.ModeAt(7));
    engine.params.SetI(param::kTransitionByDistance, 1);
    engine.params.SetF(param::kTransitionStartDistance, 40.0f);
    engine.params.SetF(param::kTransitionEndDistance, 40.0f);
    engine.view.position = {0, 0, 30};
    mode.Action(1);
    engine.view.position = {10, 0, 30};
    mode.Action(0);
    Automatic();
    RunUntil(2.0, kFps, [&](double t) {
        if (t < 2.0 / kFps) return;
        const bool past = stage.Speed().DistanceAt(t) >= 40.0f;
        EXPECT_TRUE(std::isfinite(stage.CameraPosition().x));
        EXPECT_FLOAT_EQ(stage.CameraPosition().x, past ? 10.0f : 0.0f) << t;
    });
}

TEST_F(ModesTest, OffsetsAreNotStackedWhileTheStageStands)
{
    SwitchOn(4);  // the chase camera has a rotation and a position offset
    RunUntil(3.0, kFps);
    const Vec3 position = stage.CameraPosition();
    const Rotation rotation = stage.CameraRotation();
    for (int frame = 0; frame < 120; ++frame) HostCameraCode();  // paused: same host clock
    test::ExpectNearVec(stage.CameraPosition(), position, 1e-5f);
    test::ExpectNearVec(stage.CameraRotation().rows[1], rotation.rows[1], 1e-5f);
}

TEST_F(ModesTest, TracksideWithoutScenesKeepsItsStand)
{
    host.Write<int32_t>(host.Objects().replayObject + 0x75310, 2);  // too short a replay
    SwitchOn(2);
    RunUntil(2.0, kFps);
    EXPECT_TRUE(engine.scenes.scenes.empty());
    EXPECT_EQ(engine.scenes.currentIndex, -1);
    EXPECT_TRUE(std::isfinite(stage.CameraPosition().x));
}

TEST_F(ModesTest, AttachedAimChoices)
{
    struct Case {
        int32_t aim;
        float anchorAhead;  // metres along the car's forward row
        bool turned;
    };
    // Facing out copies the car's rotation, turned half a turn when the camera sits behind.
    const Case cases[] = {{1, -1.2f, false}, {2, -1.2f, true}, {2, 4.0f, false}};
    for (const Case& c : cases) {
        CarRecord record;
        record.offsetA = {0.0f, c.anchorAhead, 1.0f};
        engine.SetCarRecord(record);
        SwitchOn(1);
        engine.params.SetI(param::kAttachedAim, c.aim);
        Automatic();
        RunUntil(Time() + 0.5, kFps);
        const Vec3 f = stage.PoseAt(Time()).rotation.rows[1];
        const Vec3 expected = c.turned ? Vec3{-f.x, -f.y, f.z} : f;  // half a turn about the vertical
        test::ExpectNearVec(stage.CameraRotation().rows[1], expected, 1e-4f, c.turned ? "turned" : "as the car");
        engine.ToggleCameraSystem(false);
    }
}

TEST_F(ModesTest, LookAheadTurnsToTheLandmarksOnItsStage)
{
    host.Write<int32_t>(host.Objects().stageInfo + 0x20, 0x442);
    engine.TakeStageLinks();
    SwitchOn(6);
    const auto& mode = static_cast<const LookAheadMode&>(engine.ModeAt(6));
    double enter = 0.0;
    while (stage.Speed().DistanceAt(enter) < 2040.0f) enter += 0.01;
    RunUntil(enter + 2.0, 30.0);
    EXPECT_FLOAT_EQ(mode.FixedPointBlend(), 1.0f);
    const Vec3 toLandmark = Normalize(Vec3{38.51f, 585.99f, 148.0f} - engine.view.position);
    EXPECT_GT(Dot(engine.view.rotation.rows[1], toLandmark), 0.9999f);
    double leave = enter;
    while (stage.Speed().DistanceAt(leave) <= 2120.0f) leave += 0.01;
    RunUntil(leave + 0.5, 30.0);
    EXPECT_NEAR(mode.FixedPointBlend(), 1.0f - 0.85f * 0.5f, 0.05f) << "turns back at 0.85 per second";
}

TEST_F(ModesTest, PathTakeStartsOnlyWhileFlown)
{
    SwitchOn(8);
    Automatic();
    engine.ModeAt(8).Action(0);
    EXPECT_FALSE(engine.path.recording) << "no take while the path plays";
    engine.ToggleAutomaticMode();
    engine.ModeAt(8).Action(0);
    EXPECT_TRUE(engine.path.recording);
    EXPECT_EQ(engine.frameState, frame_state::kRecording);
    RunUntil(1.0, kFps);
    EXPECT_GT(engine.path.angleSamples.size(), 15u);
    engine.currentPosition = 3;
    engine.SwitchToPosition(false, false);
    EXPECT_FALSE(engine.path.recording) << "leaving the mode ends the take";
    EXPECT_FALSE(engine.path.resampled.empty());
}

}  // namespace
}  // namespace orvo
