/*
 * Checks the demonstration's switch, scenes and stop against hooks that record what is called. The
 * view is filled word by word with marker values, so any word a scene does not write shows up
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "camera/demonstration.h"

namespace orvo {
namespace {

class DemonstrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Word i gets 1000 + i, so an unchanged word is told apart from one a scene wrote.
        for (int i = 0; i < 34; ++i) Word(i) = 1000.0f + static_cast<float>(i);
        demo.hooks.pageShown = [this] { return pageShown; };
        demo.hooks.setRowsVisible = [this](bool on) { settingsVisible = on; };
        demo.hooks.setActive = [this](bool on) { calls.push_back(on ? "active" : "inactive"); };
        // The real switch refuses while the demonstration runs.
        demo.hooks.showFreeCamera = [this] { calls.push_back(demo.running ? "refused" : "free camera"); };
        demo.hooks.selectHostCamera = [this] { calls.push_back("host camera"); };
        demo.hooks.liveView = [this] { return &view; };
    }

    // Treats the view as 34 floats: words 0 to 2 hold the position, 3 to 11 the rotation rows and
    // 19 the field of view, as the expectations below show.
    float& Word(int i) { return reinterpret_cast<float*>(&view)[i]; }

    Demonstration demo;
    CameraView view;
    bool pageShown = true;
    bool settingsVisible = true;
    std::vector<std::string> calls;
};

TEST_F(DemonstrationTest, SwitchRunsAndStopsAroundThePageRows)
{
    // With the page hidden, Switch does nothing and calls no hook.
    pageShown = false;
    demo.Switch();
    EXPECT_FALSE(demo.running);
    EXPECT_TRUE(calls.empty());

    pageShown = true;
    demo.Switch();
    EXPECT_TRUE(demo.running);
    EXPECT_FALSE(settingsVisible);
    EXPECT_EQ(calls, (std::vector<std::string>{"active", "free camera"}));
    EXPECT_FLOAT_EQ(view.position.x, 1.2283f);
    EXPECT_FLOAT_EQ(view.rotation.rows[2].y, -0.3345f);
    // Starting shows scene 0, whose field of view is 13.2.
    EXPECT_FLOAT_EQ(view.fieldOfView, 13.2f);

    calls.clear();
    demo.Switch();
    EXPECT_FALSE(demo.running);
    EXPECT_TRUE(settingsVisible);
    EXPECT_EQ(calls, (std::vector<std::string>{"inactive", "host camera"}));
}

TEST_F(DemonstrationTest, SceneWritesOnlyPositionRotationAndFieldOfView)
{
    ApplyDemonstrationScene(3, view);
    const float expected[12] = {-1.92f, 99.56f, -0.08f, -0.969f, -0.247f, 0.01f,
                                0.243f, -0.958f, -0.149f, 0.047f, -0.142f, 0.989f};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(Word(i), expected[i]) << i;
    EXPECT_FLOAT_EQ(Word(19), 58.96f);
    // Every word from 12 to 33 other than 19 must keep its marker.
    for (int i = 12; i < 34; ++i) {
        if (i == 19) continue;
        EXPECT_FLOAT_EQ(Word(i), 1000.0f + static_cast<float>(i)) << i;
    }
}

TEST_F(DemonstrationTest, TabStepsTheScenesOnlyWhileRunning)
{
    demo.NextScene();
    EXPECT_EQ(demo.sceneIndex, 0);
    // 1019 is word 19's marker, so NextScene left the view unwritten while stopped.
    EXPECT_FLOAT_EQ(view.fieldOfView, 1019.0f) << "stopped: the view is untouched";

    demo.Switch();
    const float fields[] = {31.8f, 36.53f, 58.96f, 27.87f, 13.2f};
    std::vector<int> seen;
    for (float fov : fields) {
        demo.NextScene();
        seen.push_back(demo.sceneIndex);
        EXPECT_FLOAT_EQ(view.fieldOfView, fov);
    }
    // Scenes step 1 to 4 and then wrap to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(DemonstrationTest, ClosingThePageStopsItAsF9Does)
{
    demo.Switch();
    calls.clear();
    demo.Stop();
    EXPECT_FALSE(demo.running);
    EXPECT_TRUE(settingsVisible);
    EXPECT_EQ(calls, (std::vector<std::string>{"inactive", "host camera"}));
    // A second Stop while stopped calls no hook.
    demo.Stop();
    EXPECT_EQ(calls.size(), 2u) << "the host camera is handed back once";
}

}  // namespace
}  // namespace orvo
