/*
 * Checks the stage clock arithmetic and the values read from, and written to, a simulated host:
 * the clock delta across the minute wrap, the frame clock's flags and counters, link addresses
 * inside the host objects, the anchor that follows the car, motion derived from two anchors, the
 * per-frame host snapshot, camera write-back and the clamp on the replay record count.
 * HostLinksTest attaches to a fresh SimHost in SetUp; each test writes host memory through
 * host.Write and reads it back through the reader functions.
 */
#include <gtest/gtest.h>

#include "camera/frame_clock.h"
#include "camera/host_view.h"
#include "engine_fixture.h"
#include "host_contract/host_calls.h"
#include "host_contract/host_frame.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_links.h"
#include "host_contract/host_pointers.h"
#include "host_contract/replay_track.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"
#include "support/geometry.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

struct ClockCase {
    float stored, now, delta;
};

TEST(StageClock, DeltaHandlesTheMinuteWrap)
{
    // Across the wrap, 59.9 to 0.1 is 0.2 and 58 to 1 is 3.0; an unchanged clock gives 0.
    const ClockCase cases[] = {{59.9f, 0.1f, 0.2f}, {10.0f, 10.5f, 0.5f}, {30.0f, 30.0f, 0.0f}, {58.0f, 1.0f, 3.0f}};
    for (const ClockCase& c : cases) EXPECT_NEAR(StageClockDelta(c.stored, c.now), c.delta, 1e-5f) << c.stored << " -> " << c.now;
}

TEST(StageClock, TicksAndSamplesAcrossTheWrap)
{
    FrameClock clock;
    clock.Advance(59.5f, 100);
    // The first reading has nothing to compare against, so the delta is zero and there is no
    // advance.
    EXPECT_EQ(clock.stageDelta, 0.0f) << "the very first reading";
    EXPECT_FALSE(clock.advancedFlag);
    clock.Advance(59.9f, 388);
    EXPECT_TRUE(clock.advancedFlag);
    EXPECT_TRUE(clock.tenthFlag);
    EXPECT_FALSE(clock.secondFlag);
    // The sample counter changed from 100 to 388, so this call counts as a new sample.
    EXPECT_TRUE(clock.newSampleFlag);
    clock.Advance(0.1f, 388);  // wrapped; the host made no new sample
    EXPECT_NEAR(clock.stageDelta, 0.2f, 1e-5f);
    // Stage time adds up the deltas: 0.4 from 59.5 to 59.9, plus 0.2 across the wrap, gives 0.6.
    EXPECT_NEAR(clock.stageTime, 0.6f, 1e-5f);
    EXPECT_FALSE(clock.newSampleFlag);
    clock.Advance(1.0f, 1000);
    EXPECT_TRUE(clock.secondFlag);
    // Three calls advanced the clock and all four counted as frames.
    EXPECT_EQ(clock.advanceTicks, 3u);
    EXPECT_EQ(clock.frameCount, 4u);
    // The sample time is the counter divided by 720: 1000 / 720.
    EXPECT_FLOAT_EQ(clock.sampleTime, 1000.0f / 720.0f);
    // The same clock and counter as the last call count as a pause.
    clock.Advance(1.0f, 1000);  // paused: every flag drops
    EXPECT_FALSE(clock.advancedFlag);
    EXPECT_FALSE(clock.secondFlag);
}

class HostLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host);
    }

    void PlaceCar(Vec3 position, const Rotation& r)
    {
        const uint32_t a = host.Objects().carView;
        host.Write<Vec3>(a + host_layout::kCarPosition, position);
        // Rotation rows are stored 12 bytes apart, three floats each.
        for (uint32_t i = 0; i < 3; ++i) host.Write<Vec3>(a + host_layout::kCarRotation + 12 * i, r.rows[i]);
    }

    sim::SimHost host;
};

TEST_F(HostLinksTest, LinksPointIntoTheCarViewObject)
{
    const HostLinks links = ReadHostLinks();
    const uint32_t a = host.Objects().carView;
    EXPECT_EQ(links.cameraTransform, a + 0x13C);
    EXPECT_EQ(links.carPosition, a + 0x430);
    EXPECT_EQ(links.fieldOfViewOutput, host.Base() + 0x1260DB4);
    EXPECT_EQ(links.sampleCounter, host.Objects().sampleOwner + 0x18B86C);
    EXPECT_EQ(links.optionByte, host.Objects().optionObject + 0xF);
    EXPECT_NE(links.presence, 0u);
    EXPECT_EQ(links.companionA, 0u) << "no companion renderer";

    // Zeroing the car-view slot leaves the reader nothing to link to, so presence reads 0.
    host.Write<uint32_t>(host.Base() + host_layout::kCarViewSlot, 0);
    EXPECT_EQ(ReadHostLinks().presence, 0u) << "no car-view object, no links";
}

TEST_F(HostLinksTest, StageLinksPointIntoTheRaceState)
{
    host.Write<int32_t>(host.Objects().stageInfo + host_layout::kStageIdentity, 0x442);
    EXPECT_EQ(ReadStageIdentity(), 0x442);
    const StageLinks links = ReadStageLinks();
    EXPECT_EQ(links.stageClock, host.Objects().raceState + 0x29C);
    EXPECT_EQ(links.distanceDriven, host.Objects().raceState + 0x20);
    EXPECT_EQ(links.sampleCounter, host.Objects().sampleOwner + 0x18B86C);
}

TEST_F(HostLinksTest, HostViewFollowsTheCarOnlyWhileLinked)
{
    HostView view;
    const Rotation turned = RotationFromAngles({kPi / 2, 0.0f, 0.0f});  // facing +x
    PlaceCar({100, 200, 10}, turned);
    view.offsetA = {0.0f, -1.188537f, 0.607334f};
    view.offsetB = {0.0f, 0.5f, 0.0f};
    view.Update(ReadCarPose(view.links), {0.0f, 0.0f, 1.0f});
    // The links are still empty, so Update reads no car and the anchor stays at zero.
    EXPECT_EQ(view.anchor.x, 0.0f) << "not linked yet: nothing read";

    view.links = ReadHostLinks();
    view.Update(ReadCarPose(view.links), {0.0f, 0.0f, 1.0f});
    // The car faces +x, so the -1.19 m y offset lands behind it along x, and the 0.61 m z offset
    // rises from z 10.
    EXPECT_NEAR(view.anchor.x, 100.0f - 1.188537f, 1e-4f) << "1.19 m behind a car facing +x";
    EXPECT_NEAR(view.anchor.z, 10.607334f, 1e-4f);
    EXPECT_NEAR(view.target.x, 100.5f, 1e-4f);
    // The target is 0.5 m ahead of the car (x 100.5), plus the 1 m z offset the mode passes in.
    EXPECT_NEAR(view.target.z, 11.0f, 1e-4f) << "the mode's target offset is added";
}

TEST_F(HostLinksTest, MotionFromTwoAnchors)
{
    HostView view;
    view.links = ReadHostLinks();
    FrameClock clock;
    clock.newSampleFlag = 1;
    clock.advanceTicks = 5;
    // A new sample over a 0.5 s stage step is the interval the velocity is taken over.
    clock.stageDelta = 0.5f;
    PlaceCar({0, 0, 0}, Rotation{});
    view.Update(ReadCarPose(view.links), {});
    // The `true` call only stores this anchor as the previous one.
    view.UpdateMotion(clock, 0.0f, true);  // primes the last anchor
    // A move of (1, 10, 0) over 0.5 s is (2, 20) m/s.
    PlaceCar({1, 10, 0}, Rotation{});       // 2 m/s right, 20 m/s forward
    view.Update(ReadCarPose(view.links), {});
    view.UpdateMotion(clock, 0.0f, false);
    EXPECT_NEAR(view.velocity.y, 20.0f, 1e-4f);
    EXPECT_NEAR(view.localVelocity.x, 2.0f, 1e-4f);
    // √(2² + 20²) = √404; the drift is -atan(2 / 20).
    EXPECT_NEAR(view.planarSpeed, std::sqrt(404.0f), 1e-4f);
    EXPECT_NEAR(view.driftAngle, -std::atan(0.1f), 1e-5f);

    clock.newSampleFlag = 0;  // no new host sample: the motion stays
    PlaceCar({50, 50, 0}, Rotation{});
    view.Update(ReadCarPose(view.links), {});
    view.UpdateMotion(clock, 0.0f, false);
    // Without a new host sample, the jump to (50, 50) leaves the velocity alone.
    EXPECT_NEAR(view.velocity.y, 20.0f, 1e-4f);
}

TEST_F(HostLinksTest, FrameSnapshotTakesEachValueFromItsPlace)
{
    // Attaching again with a 1280 × 720 client area fills the window fields of the snapshot.
    test::AttachToHost(host, {0x5000, 1280, 720, reinterpret_cast<void*>(0x6000)});
    const Rotation turned = RotationFromAngles({kPi / 2, 0.0f, 0.0f});
    PlaceCar({100, 200, 10}, turned);
    const sim::HostObjects& objects = host.Objects();
    host.Write<float>(objects.raceState + host_layout::kStageClock, 12.5f);
    host.Write<float>(objects.raceState + host_layout::kDistanceDriven, 340.0f);
    host.Write<float>(objects.raceState + host_layout::kRaceScalar, 0.25f);
    host.Write<int32_t>(objects.sampleOwner + host_layout::kSampleCounter, 9000);
    host.Write<uint8_t>(host.Base() + host_layout::kBehaviourGateSite, host_layout::kBehaviourGateOpcode);
    host.SetHostCameraId(3);
    host.WriteGameMode(8);
    // The replacement is a lambda with no captures, so it counts its calls through a static local;
    // the original is saved so it can be restored at the end.
    static int referenceCalls = 0;
    referenceCalls = 0;
    const auto savedDistance = host_calls::ReferenceDistance;
    host_calls::ReferenceDistance = [](HostAddress) { return static_cast<float>(++referenceCalls * 100); };

    const HostLinks links = ReadHostLinks();
    const StageLinks stage = ReadStageLinks();
    const HostFrame frame = ReadHostFrame(links, stage, false);
    EXPECT_TRUE(frame.car.present);
    test::ExpectNearVec(frame.car.position, {100, 200, 10}, 0.0f);
    test::ExpectNearVec(frame.car.rotation.rows[1], turned.rows[1], 0.0f);
    EXPECT_EQ(frame.car.raceScalar, 0.25f);
    EXPECT_EQ(frame.stage.stageClock, 12.5f);
    EXPECT_EQ(frame.stage.distanceDriven, 340.0f);
    EXPECT_EQ(frame.stage.sampleCounter, 9000);
    EXPECT_EQ(frame.hostCameraId, 3);
    EXPECT_EQ(frame.gameMode, 8);
    EXPECT_TRUE(frame.behaviourGateOpen);
    EXPECT_TRUE(frame.windowInForeground);
    EXPECT_EQ(frame.clientRect.Width(), 1280);
    // With `false`, the snapshot never calls the host's distance function.
    EXPECT_EQ(referenceCalls, 0) << "the host's function is called only when asked";
    // With `true`, it is called once, and the first call returns 100.
    EXPECT_EQ(ReadHostFrame(links, stage, true).referenceDistance, 100.0f);

    // Any byte other than the expected opcode at that site closes the gate.
    host.Write<uint8_t>(host.Base() + host_layout::kBehaviourGateSite, 0x74);
    fake::Window().foreground = false;
    const HostFrame shut = ReadHostFrame(links, StageLinks{}, false);
    EXPECT_FALSE(shut.behaviourGateOpen);
    EXPECT_FALSE(shut.windowInForeground);
    // With empty stage links, the sample counter still comes from the run's own link, while the
    // stage clock reads 0.
    EXPECT_EQ(shut.stage.sampleCounter, 9000) << "before a stage loads, the run's own sample link";
    EXPECT_EQ(shut.stage.stageClock, 0.0f);
    EXPECT_FALSE(ReadHostFrame(HostLinks{}, stage, false).car.present) << "no car view, no car";
    host_calls::ReferenceDistance = savedDistance;
}

TEST_F(HostLinksTest, HostCameraWrittenReadsBack)
{
    const HostLinks links = ReadHostLinks();
    HostCamera camera;
    camera.rotation = RotationFromAngles({0.3f, -0.2f, 0.1f});
    camera.position = {1.0f, 2.0f, 3.0f};
    camera.fieldOfView = 55.0f;
    camera.zoom = 1.5f;
    WriteHostCamera(links, camera);
    const HostCamera back = ReadHostCamera(links);
    for (int i = 0; i < 3; ++i) test::ExpectNearVec(back.rotation.rows[i], camera.rotation.rows[i], 0.0f);
    test::ExpectNearVec(back.position, camera.position, 0.0f);
    EXPECT_EQ(back.zoom, 1.5f);
    // The field of view is written to the host's output address; the zoom and the transform go
    // through the car-view links.
    EXPECT_EQ(host.Read<float>(host.Base() + host_layout::kFieldOfViewOutput), 55.0f)
        << "the field of view goes where the host draws with it";
    // Empty links: the write is skipped without touching host memory.
    WriteHostCamera(HostLinks{}, camera);  // nothing known: nothing written, nothing breaks
}

TEST_F(HostLinksTest, ReplayCountBeyondTheRecordAreaIsClamped)
{
    const uint32_t replay = host.Objects().replayObject;
    struct Case {
        int32_t stored, used;
    };
    // The stored count is held to 0..10000: -5 gives 0, and 10001 or the largest int32 gives
    // 10000.
    const Case cases[] = {{3, 3}, {-5, 0}, {10000, 10000}, {10001, 10000}, {0x7FFFFFFF, 10000}};
    for (const Case& c : cases) {
        host.Write<int32_t>(replay + host_layout::kReplayRecordCount, c.stored);
        EXPECT_EQ(ReplayTrack(replay).Count(), c.used) << c.stored;
    }
    // A replay object address of 0 gives a count of 0.
    EXPECT_EQ(ReplayTrack(0).Count(), 0);
}

}  // namespace
}  // namespace orvo
