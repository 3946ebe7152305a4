#pragma once
// A camera engine on the replacement host's stage: the host laid out, the stage prepared,
// the links taken as a run would, and frames driven at a chosen rate of stage time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "camera/camera_engine.h"
#include "host/host_camera_frame.h"
#include "host_contract/host_pointers.h"
#include "input/input_state.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "stage_model.h"
#include "support/geometry.h"
#include "unit/host_attach.h"

namespace orvo::test {

// The host, the stage and an engine prepared as a run would be.
class EngineRig {
public:
    static constexpr double kRunSeconds = 200.0;

    EngineRig()
    {
        test::AttachToHost(host);
        LiveSettings() = DefaultSettings();
        stage.Prepare(kRunSeconds);
        host.WriteGameMode(8);
        engine.replayObject = host.Objects().replayObject;
        engine.RefreshHostLinks();
        engine.TakeStageLinks();
        engine.ClearRunAccumulators();
        engine.scenes.seedSource = SeedsCountingFrom(7);
        engine.Start();
    }

    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;

    // Turns the camera system on at the given list position (automatic as the mode wants).
    void SwitchOn(int position)
    {
        engine.ToggleCameraSystem(false);
        engine.currentPosition = position;
        engine.SwitchToPosition(false, false);
    }

    // One frame at stage time t: the host moves the car, the user's input of the frame is
    // handled, then the host runs its camera code.
    void Frame(double t, const std::function<void()>& input = {})
    {
        const double step = t - time_;
        time_ = t;
        stage.WriteFrame(t);
        fake::AdvanceTime(step * 1000.0);
        if (input) input();
        HostCameraCode();
    }

    // The host runs its camera code: the engine's frame on the host's snapshot, its view written.
    void HostCameraCode() { cameraFrame.Run(engine, inputState); }

    // Frames at `fps` from the current time up to `until`, calling `check` after each.
    void RunUntil(double until, double fps, const std::function<void(double)>& check = {})
    {
        for (long n = std::lround(time_ * fps) + 1; n / fps <= until + 1e-9; ++n) {
            Frame(n / fps);
            if (check) check(n / fps);
        }
    }

    [[nodiscard]] double Time() const { return time_; }
    // A new run of the same stage: stage time starts again at 0.
    void Rewind()
    {
        time_ = 0.0;
        stage.WriteFrame(0.0);
        engine.ClearRunAccumulators();
    }

    // Turns automatic mode on for a mode the user may also fly.
    void Automatic()
    {
        if (!engine.automaticMode) engine.ToggleAutomaticMode();
        ASSERT_TRUE(engine.automaticMode);
    }

    // Where the car's anchor is at stage time t, from the stage model itself.
    [[nodiscard]] Vec3 AnchorAt(double t) const
    {
        const sim::CarPose car = stage.PoseAt(t);
        return LocalToWorld(car.rotation, car.position, engine.carRecord.offsetA);
    }

    sim::SimHost host;
    sim::StageModel stage{host};
    InputState inputState;
    CameraEngine engine{LiveSettings()};
    HostCameraFrame cameraFrame;

private:
    double time_ = 0.0;
};

class EngineFixture : public ::testing::Test, public EngineRig {};

inline void ExpectNearVec(Vec3 a, Vec3 b, float tolerance, const char* what = "")
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace orvo::test
