// Driven by stage time, an automatic camera shows the same picture at the same stage time
// whatever the frame rate.
#include <gtest/gtest.h>

#include <cstdio>

#include "camera/camera_modes.h"
#include "engine_fixture.h"

namespace orvo {
namespace {

struct Pose {
    Vec3 position;
    Vec3 forward;
    float fieldOfView;
};

struct ModeCase {
    const char* name;
    int position;
    float positionTolerance;  // metres
    float angleTolerance;     // radians between the forward rows
    float fovTolerance;       // degrees
    bool followers = false;
};

// The camera system runs from the start of the stage; in the frame at 1 s the user switches to
// the mode. Poses at whole seconds 2..12, which every rate has as a frame.
std::vector<Pose> PosesAt(int position, double fps, bool followers = false)
{
    test::EngineRig rig;
    rig.SwitchOn(0);
    rig.RunUntil(1.0 - 0.5 / fps, fps);
    rig.Frame(1.0, [&] {
        if (position == 7) {
            auto& transition = static_cast<TransitionMode&>(rig.engine.ModeAt(7));
            rig.engine.view.position = {30, -20, 12};
            transition.Action(1);
            rig.engine.view.position = {-10, 120, 6};
            transition.Action(0);
        }
        rig.engine.currentPosition = position;
        rig.engine.SwitchToPosition(false, false);
        if (rig.engine.Current()->kind == CameraKind::Flyable) rig.Automatic();
        if (followers) {
            rig.engine.params.SetI(param::kOrbitPositionFollowers, 1);
            rig.engine.params.SetI(param::kOrbitAngleFollowers, 1);
        }
    });
    std::vector<Pose> poses;
    for (int second = 2; second <= 12; ++second) {
        rig.RunUntil(second, fps);
        poses.push_back({rig.stage.CameraPosition(), rig.stage.CameraRotation().rows[1], rig.stage.CameraFieldOfView()});
    }
    return poses;
}

TEST(FrameRate, AutomaticModesGiveTheSamePoseAtTheSameStageTime)
{
    // Exact up to float rounding, except where a law is a plain per-frame step: the distance
    // smoothing of the automatic zoom (trackside field of view) and the follower channels.
    const ModeCase cases[] = {
        {"attached", 1, 1e-3f, 1e-3f, 1e-3f},
        {"trackside", 2, 1e-3f, 1e-3f, 0.5f},
        {"orbit", 3, 1e-3f, 1e-3f, 1e-3f},
        {"orbit+followers", 3, 1.0f, 0.2f, 1e-3f, true},
        {"chase", 4, 1e-3f, 1e-3f, 1e-3f},
        {"car-relative", 5, 1e-3f, 1e-3f, 1e-3f},
        {"look-ahead", 6, 1e-3f, 1e-3f, 1e-3f},
        {"transition", 7, 1e-3f, 1e-3f, 1e-3f},
    };
    for (const ModeCase& c : cases) {
        const std::vector<Pose> reference = PosesAt(c.position, 60.0, c.followers);
        for (const double fps : {30.0, 144.0}) {
            const std::vector<Pose> poses = PosesAt(c.position, fps, c.followers);
            float dp = 0, da = 0, df = 0;
            for (size_t i = 0; i < poses.size(); ++i) {
                dp = std::max(dp, Distance(poses[i].position, reference[i].position));
                da = std::max(da, Distance(poses[i].forward, reference[i].forward));  // chord: the angle when small
                df = std::max(df, std::fabs(poses[i].fieldOfView - reference[i].fieldOfView));
            }
            std::printf("%-16s %5.0f fps: position %.5f m, direction %.5f rad, field of view %.4f deg\n", c.name, fps, dp, da, df);
            EXPECT_LE(dp, c.positionTolerance) << c.name << " at " << fps;
            EXPECT_LE(da, c.angleTolerance) << c.name << " at " << fps;
            EXPECT_LE(df, c.fovTolerance) << c.name << " at " << fps;
        }
    }
}

}  // namespace
}  // namespace orvo
