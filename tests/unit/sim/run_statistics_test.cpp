// The run's table: distances per section, and cuts counted where the camera jumps.
#include <gtest/gtest.h>

#include "run_statistics.h"
#include "support/geometry.h"

namespace orvo::sim {
namespace {

TEST(RunStatistics, MeanAndNearestDistancePerSection)
{
    RunStatistics stats;
    const Rotation level;
    stats.AddFrame({0, 0, 0}, level, {0, 10, 0});  // before any section: not counted
    stats.Begin("chase");
    stats.AddFrame({0, 0, 0}, level, {0, 6, 0});
    stats.AddFrame({0, 0, 0}, level, {0, 4, 0});
    stats.Begin("orbit");
    stats.AddFrame({0, 0, 0}, level, {3, 4, 0});
    stats.Begin("chase");  // the same row goes on
    stats.AddFrame({0, 0, 0}, level, {0, 8, 0});
    ASSERT_EQ(stats.Rows().size(), 2u);
    EXPECT_EQ(stats.Rows()[0].name, "chase");
    EXPECT_EQ(stats.Rows()[0].frames, 3);
    EXPECT_FLOAT_EQ(stats.Rows()[0].MeanDistance(), 6.0f);
    EXPECT_FLOAT_EQ(stats.Rows()[0].minDistance, 4.0f);
    EXPECT_FLOAT_EQ(stats.Rows()[1].minDistance, 5.0f);
    EXPECT_NE(stats.Table().find("orbit"), std::string::npos);
}

TEST(RunStatistics, AJumpOrASharpTurnIsACutAndTheSwitchIntoASectionIsNot)
{
    RunStatistics stats;
    const Vec3 car{0, 50, 0};
    stats.Begin("trackside");
    stats.AddFrame({0, 0, 0}, RotationFromAngles({0, 0, 0}), car);
    stats.AddFrame({0, 3, 0}, RotationFromAngles({0.2f, 0, 0}), car);   // moving smoothly
    stats.AddFrame({0, 30, 0}, RotationFromAngles({0.2f, 0, 0}), car);  // a new stand: cut
    stats.AddFrame({0, 30, 0}, RotationFromAngles({1.0f, 0, 0}), car);  // turned 46 degrees: cut
    stats.Begin("orbit");
    stats.AddFrame({90, 0, 0}, RotationFromAngles({0, 0, 0}), car);     // the switch itself
    EXPECT_EQ(stats.Rows()[0].cuts, 2);
    EXPECT_EQ(stats.Rows()[1].cuts, 0);
}

}  // namespace
}  // namespace orvo::sim
