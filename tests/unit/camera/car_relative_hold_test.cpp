// The car-relative camera's hold words: a pinned view that keeps its heading (word 96) does not
// turn with the car on a winding road, while the default turns with it.
#include "engine_fixture.h"

namespace orvo {
namespace {

float HeadingOf(const Rotation& r) { return std::atan2(r.rows[1].x, r.rows[1].y); }

TEST(CarRelativeHold, TheHeadingStaysAsPinnedOnlyWhenAsked)
{
    constexpr double kFps = 60.0;
    for (const float hold : {0.0f, 1.0f}) {
        test::EngineRig rig;
        rig.SwitchOn(5);
        rig.Automatic();
        rig.engine.params.SetF(param::kCarRelativeHold + 2, hold);
        rig.RunUntil(2.0 / kFps, kFps);
        const float pinned = HeadingOf(rig.stage.CameraRotation());
        float turned = 0.0f;
        rig.RunUntil(30.0, kFps, [&](double) {
            turned = std::max(turned, std::fabs(WrapAngle(HeadingOf(rig.stage.CameraRotation()) - pinned)));
        });
        if (hold == 1.0f)
            EXPECT_LT(turned, 1e-3f) << "the heading stays as pinned";
        else
            EXPECT_GT(turned, 0.2f) << "the road winds, and the camera turns with the car";
    }
}

}  // namespace
}  // namespace orvo
