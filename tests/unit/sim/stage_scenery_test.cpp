// The replacement host's scenery keeps off its road, and the ground stays under it.
#include <gtest/gtest.h>

#include "stage_scenery.h"
#include "support/geometry.h"

namespace orvo::sim {
namespace {

TEST(StageScenery, TreesStandClearOfEveryStretchOfRoadAndPostsLineIt)
{
    const StageRoad road;
    constexpr float kLength = 1500.0f;
    const StageScenery scenery = BuildStageScenery(road, kLength);
    const GroundHeight ground(road, kLength);
    ASSERT_GT(scenery.treeBases.size(), 50u);
    for (const Vec3& tree : scenery.treeBases) EXPECT_GE(ground.RoadDistance(tree.x, tree.y), 12.0f);
    for (const Vec3& post : scenery.postBases) {
        EXPECT_GT(ground.RoadDistance(post.x, post.y), road.HalfWidth());
        EXPECT_LT(ground.RoadDistance(post.x, post.y), 8.0f);
    }
    // Every tile's triangles are inside the vertex list.
    for (const SceneTile& tile : scenery.tiles) {
        EXPECT_EQ(tile.vertexCount % 3, 0u);
        EXPECT_LE(tile.firstVertex + tile.vertexCount, scenery.vertices.size());
    }
}

TEST(StageScenery, TheGroundStaysBelowTheRoadSurface)
{
    const StageRoad road;
    const GroundHeight ground(road, 2000.0f);
    for (float s = 0.0f; s <= 2000.0f; s += 37.0f) {
        const RoadPoint p = road.At(s);
        for (float lateral : {-road.HalfWidth(), 0.0f, road.HalfWidth()}) {
            const Vec3 q = p.position + p.right * lateral;
            EXPECT_LT(ground.At(q.x, q.y), q.z - 0.3f) << "at " << s << " m, " << lateral << " m across";
        }
    }
}

TEST(StageScenery, TheCarShowsItsHeading)
{
    // Headlights (pale yellow) only at the front, tail lights (red) only at the back.
    float frontLamps = 0, backLamps = 0;
    for (const SceneVertex& v : BuildCarModel()) {
        if (v.colour == 0xFFFFF4BE) frontLamps += v.position.y > 2.0f ? 1.0f : -100.0f;
        if (v.colour == 0xFFE61414) backLamps += v.position.y < -2.0f ? 1.0f : -100.0f;
    }
    EXPECT_GT(frontLamps, 0.0f);
    EXPECT_GT(backLamps, 0.0f);
}

}  // namespace
}  // namespace orvo::sim
