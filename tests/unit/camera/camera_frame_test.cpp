// The camera frame called as a plain function: a hand-made host snapshot in, a view out, with
// no host behind it at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "camera/camera_engine.h"
#include "camera/camera_ids.h"
#include "host_contract/host_pointers.h"
#include "input/input_state.h"
#include "recording_events.h"
#include "settings/settings_block.h"
#include "support/geometry.h"

namespace orvo {
namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kAttached = 1;

class CameraFrameTest : public ::testing::Test {
protected:
    CameraFrameTest()
    {
        Host() = HostPointers{};  // nothing to read: the frame must get by on its snapshot
        LiveSettings() = DefaultSettings();
        NewEngine();
    }

    void NewEngine()
    {
        owned_ = std::make_unique<CameraEngine>(LiveSettings());
        events = {};
        Engine().SetEvents(&events);
        Engine().Start();
    }

    [[nodiscard]] CameraEngine& Engine() { return *owned_; }

    // The attached camera on, flown by its behaviour or by the user.
    void AttachedOn(bool automatic)
    {
        Engine().ToggleCameraSystem(false);
        Engine().currentPosition = kAttached;
        Engine().SwitchToPosition(true, false);
        if (automatic) Engine().ToggleAutomaticMode();
        ASSERT_EQ(Engine().automaticMode, automatic);
    }

    // The host at stage time t with the car facing +x at `car`, the plug-in's camera shown.
    [[nodiscard]] static HostFrame At(float t, Vec3 car)
    {
        HostFrame frame;
        frame.car.present = true;
        frame.car.position = car;
        frame.car.rotation = RotationFromAngles({kPi / 2, 0.0f, 0.0f});
        frame.stage.stageClock = t;
        frame.stage.sampleCounter = static_cast<int32_t>(t * kSamplesPerSecond);
        frame.hostCameraId = kHostCameraOverridden;
        frame.behaviourGateOpen = true;
        frame.windowInForeground = true;
        frame.clientRect = {0, 0, 1280, 720};
        return frame;
    }

    [[nodiscard]] Vec3 AnchorOf(const HostFrame& frame)
    {
        return LocalToWorld(frame.car.rotation, frame.car.position, Engine().carRecord.offsetA);
    }

    CameraFrameOutput Run(const HostFrame& frame) { return Engine().OnFrameHook(frame, input, kFrameSeconds); }

public:
    // A frame at stage time t with the car standing at the origin.
    CameraFrameOutput RunAt(float t) { return Run(At(t, {})); }

protected:

    test::RecordingEvents events;
    InputState input;

private:
    std::unique_ptr<CameraEngine> owned_;
};

TEST_F(CameraFrameTest, TurningOnAsksForTheHostCameraInsteadOfSelectingIt)
{
    AttachedOn(true);
    EXPECT_EQ(events.hostCameras, std::vector<int32_t>{kHostCameraOverridden});
    Engine().ToggleCameraSystem(false);
    EXPECT_EQ(events.hostCameras, (std::vector<int32_t>{kHostCameraOverridden, kHostCameraOverridden}))
        << "the host never reported a camera of its own: its first one back";
}

TEST_F(CameraFrameTest, TheBehaviourFollowsTheCarOfTheSnapshot)
{
    struct Case {
        const char* what;
        int32_t hostCamera;
        bool gateOpen;
        bool written;
        bool onTheCar;
    };
    const Case cases[] = {
        {"the plug-in's camera shown, the gate open", kHostCameraOverridden, true, true, true},
        {"the gate shut: the behaviour holds still", kHostCameraOverridden, false, true, false},
        {"another host camera shown: nothing to write", 3, true, false, false},
    };
    for (const Case& c : cases) {
        NewEngine();
        AttachedOn(true);
        ASSERT_TRUE(Run(At(0.0f, {0, 0, 0})).viewWritten) << c.what;
        HostFrame next = At(kFrameSeconds, {100.0f, 200.0f, 10.0f});
        next.hostCameraId = c.hostCamera;
        next.behaviourGateOpen = c.gateOpen;
        const CameraFrameOutput out = Run(next);
        EXPECT_EQ(out.viewWritten, c.written) << c.what;
        if (!c.written) continue;
        EXPECT_EQ(Distance(out.view.position, Engine().view.position), 0.0f) << "the view returned is the live view";
        EXPECT_EQ(Distance(out.view.position, AnchorOf(next)) < 1e-4f, c.onTheCar) << c.what;
    }
}

TEST_F(CameraFrameTest, TheFirstFrameOfARunBuildsScenesWithTheSnapshotsReferenceDistance)
{
    ASSERT_TRUE(Engine().WantsReferenceDistance());
    HostFrame frame = At(0.0f, {});
    frame.referenceDistance = 250.0f;
    EXPECT_FALSE(Run(frame).viewWritten) << "the camera system is off";
    EXPECT_EQ(Engine().referenceDistance, 250.0f);
    EXPECT_FALSE(Engine().WantsReferenceDistance()) << "once per run";
    Engine().ClearRunAccumulators();
    EXPECT_TRUE(Engine().WantsReferenceDistance()) << "a new run asks again";
}

TEST_F(CameraFrameTest, TheCarOnScreenIsPlacedByTheSnapshotsClientArea)
{
    AttachedOn(false);
    Engine().view.position = {0.0f, -20.0f, 0.0f};  // looking along +y at the car beside the line of sight
    Engine().view.rotation = Rotation{};
    Engine().view.fieldOfView = 90.0f;
    HostFrame wide = At(0.0f, {2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Run(wide).viewWritten);
    const float onWide = Engine().view.carScreenX;
    HostFrame square = At(kFrameSeconds, {2.0f, 0.0f, 0.0f});
    square.clientRect = {0, 0, 720, 720};
    ASSERT_TRUE(Run(square).viewWritten);
    EXPECT_GT(onWide, 0.0f) << "the car is right of the centre";
    EXPECT_NEAR(Engine().view.carScreenX, onWide * 1280.0f / 720.0f, 1e-4f) << "a narrower screen puts it further out";
}

// The shot camera, flown by the user, with a key placed at each of the given moments from
// a view at x = 10 * moment, looking along +y.
void PlaceShotKeys(CameraFrameTest& test, CameraEngine& engine, std::initializer_list<float> moments)
{
    engine.ToggleCameraSystem(false);
    engine.currentPosition = engine.PositionOfId(camera_id::kShot);
    engine.SwitchToPosition(true, false);
    for (float t : moments) {
        test.RunAt(t);
        engine.view.position = {10.0f * t, 0.0f, 2.0f};
        engine.view.rotation = RotationFromAngles({0.0f, 0.0f, 0.0f});
        engine.view.fieldOfView = 40.0f + t;
        engine.EditShot(ShotCommand::AddKey);
    }
}

TEST_F(CameraFrameTest, TheShotCameraFliesThroughItsKeysAtTheReplaysMoments)
{
    PlaceShotKeys(*this, Engine(), {1.0f, 3.0f, 6.0f});
    ASSERT_EQ(Engine().shots.KeyCount(), 3u);
    Engine().EditShot(ShotCommand::Play);
    ASSERT_TRUE(Engine().automaticMode);
    // Forward, then the replay rewound: each moment flies the same pose.
    for (float t : {1.0f, 3.0f, 6.0f, 2.0f, 3.0f, 1.0f, 0.5f, 9.0f}) {
        const CameraFrameOutput out = RunAt(t);
        ASSERT_TRUE(out.viewWritten);
        const float expected = 10.0f * std::clamp(t, 1.0f, 6.0f);
        EXPECT_NEAR(out.view.position.x, expected, t == 2.0f ? 10.0f : 1e-3f) << t;
        if (t != 2.0f) EXPECT_NEAR(out.view.fieldOfView, 40.0f + std::clamp(t, 1.0f, 6.0f), 1e-3f) << t;
    }
}

TEST_F(CameraFrameTest, APreviewFliesTheShotAtWallTimeWhileTheReplayStandsStill)
{
    PlaceShotKeys(*this, Engine(), {4.0f, 5.0f});
    Engine().EditShot(ShotCommand::Preview);
    ASSERT_TRUE(Engine().shots.Previewing());
    float last = RunAt(5.0f).view.position.x;
    EXPECT_NEAR(last, 40.0f, 1.0f) << "from the first key";
    int frames = 0;
    while (Engine().shots.Previewing() && frames < 200) {
        const float x = RunAt(5.0f).view.position.x;
        EXPECT_GE(x, last - 1e-3f);
        last = x;
        ++frames;
    }
    // One second of keys and half a second held, at thirty frames a second.
    EXPECT_NEAR(frames, 45, 2);
    EXPECT_NEAR(last, 50.0f, 1e-3f);
    EXPECT_FALSE(Engine().automaticMode) << "the camera comes back to the user";
}

}  // namespace
}  // namespace orvo
