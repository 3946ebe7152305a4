// Smoothing a resampled path: jitter is evened out, the ends stay put, a yaw through +-pi
// averages across the seam, and "off" leaves a part untouched.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/path_smoothing.h"
#include "support/geometry.h"

namespace orvo {
namespace {

std::vector<PathPoint> Jittered()
{
    std::vector<PathPoint> points(41);
    for (size_t i = 0; i < points.size(); ++i) {
        PathPoint& p = points[i];
        p.time = 0.05f * static_cast<float>(i);
        const float jitter = (i % 2 == 0) ? 0.2f : -0.2f;
        p.position = {static_cast<float>(i), jitter, 2.0f};
        p.yaw = WrapAngle(kPi - 0.2f + 0.01f * static_cast<float>(i) + jitter * 0.1f);  // crosses +-pi
        p.fieldOfView = 40.0f + 10.0f * jitter;
    }
    return points;
}

TEST(PathSmoothing, EvensOutJitterKeepsTheEndsAndCrossesTheYawSeam)
{
    const struct {
        PathSmoothingLevels levels;
        bool position, yaw, fov;  // which parts are expected to change
    } cases[] = {
        {{0, 0, 0}, false, false, false},
        {{2, 0, 0}, true, false, false},
        {{0, 3, 0}, false, true, false},
        {{1, 1, 1}, true, true, true},
    };
    for (const auto& c : cases) {
        const std::vector<PathPoint> raw = Jittered();
        std::vector<PathPoint> points = raw;
        SmoothPathPoints(points, c.levels);
        const PathPoint& mid = points[20];
        EXPECT_EQ(std::fabs(mid.position.y) < 0.1f, c.position);
        EXPECT_NEAR(mid.position.x, 20.0f, 1e-4f) << "a straight line stays straight";
        EXPECT_EQ(std::fabs(mid.fieldOfView - 40.0f) < 1.0f, c.fov);
        const float expectedYaw = WrapAngle(kPi - 0.2f + 0.2f);
        EXPECT_EQ(std::fabs(WrapAngle(mid.yaw - expectedYaw)) < 0.01f, c.yaw) << "averaged across +-pi, not through 0";
        EXPECT_FLOAT_EQ(points.front().position.y, raw.front().position.y) << "the first point stays";
        EXPECT_FLOAT_EQ(points.back().fieldOfView, raw.back().fieldOfView) << "the last point stays";
    }
}

}  // namespace
}  // namespace orvo
