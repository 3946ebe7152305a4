/*
 * Checks how trackside scenes are picked and placed. SceneIndexAt is tried on hand-made ascending
 * lists, while RebuildScenes fills a SceneState from a replay track that a simulated host and
 * stage model write. The fixture shares that track and a seed source counting from 11 across its
 * tests. LaunchSceneSeed is fed environment values through the fake platform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/trackside_scenes.h"
#include "host_contract/host_layout.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"
#include "stage_model.h"
#include "support/geometry.h"

namespace orvo {
namespace {

std::vector<Scene> ScenesAt(std::initializer_list<float> distances)
{
    std::vector<Scene> scenes;
    for (float d : distances) scenes.push_back({{}, d});
    return scenes;
}

struct SelectCase {
    float distance;
    int32_t index;
};

TEST(SceneIndexAt, NearestSceneOrTheNextHalfASpacingEarly)
{
    const std::vector<Scene> scenes = ScenesAt({0, 150, 300, 450});
    // With scenes 150 m apart and a 75 m lead, scene k is taken from its distance minus 75. So 224
    // keeps 1, 225 (300 - 75) gives 2, 380 already gives 3 (past 450 - 75 = 375), and distances
    // outside the list clamp to 0 and 3.
    const SelectCase cases[] = {
        {-50, 0}, {0, 0},   {74, 0},   {75, 1},  // 75 m before the next scene it is chosen
        {149, 1}, {224, 1}, {225, 2}, {300, 2}, {380, 3}, {1000, 3},
    };
    for (const SelectCase& c : cases) EXPECT_EQ(SceneIndexAt(scenes, c.distance, 75.0f), c.index) << c.distance;
    EXPECT_EQ(SceneIndexAt({}, 100.0f, 75.0f), 0);
}

TEST(SceneIndexAt, TiesKeepTheLowerIndex)
{
    const std::vector<Scene> scenes = ScenesAt({0, 100, 400});
    // With no lead, 250 lies 150 m from both 100 and 400; the expected 1 means an even tie keeps
    // the earlier scene.
    EXPECT_EQ(SceneIndexAt(scenes, 250.0f, 0.0f), 1);
}

class SceneBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.WriteReplayTrack(120.0);
        state.seedSource = SeedsCountingFrom(11);
    }

    sim::SimHost host;
    sim::StageModel stage{host};
    SceneState state;
    ReplayTrack track{host.Objects().replayObject};
};

TEST_F(SceneBuildTest, ScenesStandBesideTheTrackAtLeastASpacingApart)
{
    const SceneLayout layout{150.0f, 3.5f};
    // Four rebuilds on one state: each must reset the selection to -1 and keep the jitter within
    // half the 150 m spacing.
    for (int rebuild = 0; rebuild < 4; ++rebuild) {
        RebuildScenes(state, track, layout);
        ASSERT_GT(state.scenes.size(), 10u);
        EXPECT_EQ(state.currentIndex, -1);
        EXPECT_LE(std::fabs(state.jitter), 75.0f);
        EXPECT_GE(state.scenes.front().distance, state.referenceDistance - 20.0f);
        for (size_t i = 0; i < state.scenes.size(); ++i) {
            const Scene& s = state.scenes[i];
            if (i > 0) {
                // A negative jitter may shrink the gaps, but never below spacing plus jitter; the
                // 1e-3 absorbs float rounding.
                EXPECT_GE(s.distance - state.scenes[i - 1].distance, 150.0f + state.jitter - 1e-3f);
            }
            // Beside the road: 3.5 m off the line plus at most 1 m of scatter per axis.
            const sim::RoadPoint road = stage.Road().At(s.distance);
            const float lateral = std::fabs(Dot(s.position - road.position, road.right));
            EXPECT_NEAR(lateral, 3.5f, 1.5f);
            // The height above the road must be 2.3 m (0.5 plus 1.8) within 0.55 m.
            EXPECT_NEAR(s.position.z - road.position.z, 0.5f + 1.8f, 0.55f);
        }
    }
}

TEST_F(SceneBuildTest, TooShortAReplayGivesNoScenesAndNoReplayKeepsThem)
{
    RebuildScenes(state, track, {});
    ASSERT_FALSE(state.scenes.empty());
    RebuildScenes(state, ReplayTrack(0), {});
    EXPECT_FALSE(state.scenes.empty()) << "no replay object: nothing changes";
    // Two records are too few: the stored list is cleared, unlike the missing-replay case just
    // above.
    host.Write<int32_t>(host.Objects().replayObject + host_layout::kReplayRecordCount, 2);
    RebuildScenes(state, track, {});
    EXPECT_TRUE(state.scenes.empty());
}

TEST_F(SceneBuildTest, AStandingCarKeepsTheLastDirectionBesideTheTrack)
{
    // Every record at the same place after the first: no direction to derive a side from.
    const uint32_t replay = host.Objects().replayObject;
    // Records 1 to 49 share one position while their distance grows by 10 m each, so only record 0
    // differs in place.
    for (uint32_t i = 1; i < 50; ++i) {
        const uint32_t record = replay + host_layout::kReplayRecords + i * host_layout::kReplayRecordSize;
        host.Write<Vec3>(record + host_layout::kRecordPosition, Vec3{0, 10, 0});
        host.Write<float>(record + host_layout::kRecordDistance, 10.0f * static_cast<float>(i));
    }
    host.Write<int32_t>(replay + host_layout::kReplayRecordCount, 50);
    RebuildScenes(state, track, {100.0f, 3.5f});
    ASSERT_FALSE(state.scenes.empty());
    for (const Scene& s : state.scenes) {
        EXPECT_TRUE(std::isfinite(s.position.x) && std::isfinite(s.position.y));
        // All positions have x = 0, so the 3.5 m side offset shows directly as |x|, with up to 1 m
        // of scatter.
        EXPECT_NEAR(std::fabs(s.position.x), 3.5f, 1.01f);
    }
}

TEST_F(SceneBuildTest, TheSameFirstSeedGivesTheSameStandsRebuildAfterRebuild)
{
    SceneState again;
    again.seedSource = SeedsCountingFrom(11);
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        RebuildScenes(state, track, {});
        RebuildScenes(again, track, {});
        ASSERT_EQ(state.scenes.size(), again.scenes.size());
        for (size_t i = 0; i < state.scenes.size(); ++i)
            EXPECT_EQ(Distance(state.scenes[i].position, again.scenes[i].position), 0.0f) << rebuild << " " << i;
    }
}

TEST(LaunchSceneSeed, AWholeNumberFixesTheFirstSeedAnythingElseLeavesTheStandsFresh)
{
    struct Case {
        const char* value;  // null: the variable is not set
        std::optional<uint32_t> seed;
    };
    // Only a plain decimal within the 32-bit unsigned range is accepted: 4294967296 overflows, and
    // a sign, a trailing letter or a leading space each reject the value.
    const Case cases[] = {
        {nullptr, std::nullopt}, {"", std::nullopt},   {"42", 42u},           {"0", 0u},
        {"4294967295", 4294967295u}, {"4294967296", std::nullopt}, {"-1", std::nullopt}, {"12x", std::nullopt},
        {" 7", std::nullopt},
    };
    for (const Case& c : cases) {
        // Resetting the fake system clears the environment, so each case starts unset; the final
        // reset keeps the variable from reaching later tests.
        fake::ResetSystem();
        if (c.value) fake::Environment()["ORVO_TRACKSIDE_SEED"] = c.value;
        EXPECT_EQ(LaunchSceneSeed(), c.seed) << (c.value ? c.value : "unset");
    }
    fake::ResetSystem();
}

}  // namespace
}  // namespace orvo
