// Once a run has started, the camera pipeline's frames allocate nothing.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "camera/camera_modes.h"
#include "engine_fixture.h"
#include "settings/text_catalogue.h"

namespace orvo {
namespace {

constexpr double kFps = 60.0;

struct FrameCase {
    const char* name;
    int position;
    bool automatic;
    void (*tweak)(CameraEngine&);
};

TEST(FrameAllocation, PipelineFramesAllocateNothing)
{
    const FrameCase cases[] = {
        {"free", 0, false, nullptr},
        {"attached, shake", 1, true, [](CameraEngine& e) { e.params.SetI(param::kShakeOn, 1); e.params.SetI(param::kShakeKind, 2); }},
        {"trackside", 2, true, nullptr},
        {"orbit, followers and noise", 3, true,
         [](CameraEngine& e) {
             for (int w : {param::kOrbitPositionFollowers, param::kOrbitAngleFollowers, param::kOrbitPositionNoise, param::kOrbitAngleNoise})
                 e.params.SetI(w, 1);
         }},
        {"chase, stepped zoom", 4, true, [](CameraEngine& e) { e.params.SetI(param::kFovMode, 2); }},
        {"car-relative, follower zoom", 5, true, [](CameraEngine& e) { e.params.SetI(param::kFovMode, 3); }},
        {"look-ahead", 6, true, nullptr},
        {"transition", 7, true, nullptr},
        {"path recording", 8, false, [](CameraEngine& e) { e.ModeAt(8).Action(0); }},
    };
    for (const FrameCase& c : cases) {
        test::EngineRig rig;
        rig.SwitchOn(c.position);
        if (c.automatic && !rig.engine.automaticMode) rig.engine.ToggleAutomaticMode();
        if (c.tweak) c.tweak(rig.engine);
        rig.RunUntil(2.0, kFps);  // the run has started
        const test::AllocationProbe probe;
        rig.RunUntil(6.0, kFps);
        EXPECT_EQ(probe.Allocations(), 0u) << c.name;
    }
}

TEST(FrameAllocation, PathPlaybackAllocatesNothing)
{
    // Notices longer than a short string's inline room, and an expander that would allocate.
    LoadTextCatalogueText("[Notices]\nplaying = \"Playing back the take with the replay\"\n"
                          "takeEnded = \"The take has come to its end\"\n");
    SetTextExpander([](const std::string& text) { return "[" + text + "]"; });
    test::EngineRig rig;
    rig.SwitchOn(8);
    rig.engine.ModeAt(8).Action(0);
    rig.RunUntil(5.0, kFps, [&](double t) { rig.engine.view.position = {0.0f, static_cast<float>(t), 5.0f}; });
    rig.engine.ModeAt(8).Action(0);
    rig.Rewind();
    rig.Automatic();
    LiveSettings().pathBanking = 1;
    rig.RunUntil(1.0, kFps);  // playing, its notice shown once

    // Through the take's end, then the replay seeks back into it: the notices come and go.
    const test::AllocationProbe probe;
    rig.RunUntil(7.0, kFps);
    rig.Frame(0.5);
    rig.RunUntil(2.0, kFps);
    EXPECT_EQ(probe.Allocations(), 0u);

    SetTextExpander({});
    LoadTextCatalogueText("");
}

}  // namespace
}  // namespace orvo
