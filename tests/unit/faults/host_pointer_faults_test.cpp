// The host with one of its pointers missing (never set up, or cleared while the game is in a
// menu), the replay object absent, or a replay count the record area cannot hold. A whole run
// is driven through the plug-in's host entries: nothing crashes or throws, and what needs the
// missing piece stays idle.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "log_capture.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "stage_model.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {
namespace layout = host_layout;

// The device handle given to the host's renderer through GiveHostADevice in SetUp.
constexpr uint32_t kDevice = 0x5000;

// One row of the suite: a name for output, a change made to the simulated host before start-up,
// and the checks run after the whole run.
struct HostFault {
    const char* name;
    // Damages the host before the plug-in resolves its pointers.
    std::function<void(sim::SimHost&)> damage;
    // What stays idle after the run, checked against the core.
    std::function<void(const OrvoCore&, const sim::SimHost&)> idle;
};

// Zeroes a 32-bit pointer slot in the simulated host's memory, as if the host had never set it.
void Clear(sim::SimHost& host, uint32_t address) { host.Write<uint32_t>(address, 0); }

// Lets googletest print the fault's name instead of its bytes.
void PrintTo(const HostFault& fault, std::ostream* out) { *out << fault.name; }

const HostFault kFaults[] = {
    // The whole host: the same run reaches every feature the faults below take away.
    {"Nothing", [](sim::SimHost&) {},
     [](const OrvoCore& core, const sim::SimHost& host) {
         EXPECT_TRUE(core.active);
         EXPECT_TRUE(core.overlay.initialised);
         EXPECT_NE(core.lastHostCameraId, -1);
         EXPECT_NE(core.camera.runtime.stageIdentity, 0);
         EXPECT_FALSE(core.camera.scenes.scenes.empty());
         EXPECT_NE(core.camera.hostView.links.cameraTransform, 0u);
         // A nonzero float 36 bytes into the car view's camera transform shows that the plug-in
         // wrote the camera.
         const uint32_t position = host.Objects().carView + layout::kCameraTransform + 36;
         EXPECT_NE(host.Read<float>(position), 0.0f) << "the plug-in's camera was written";
     }},
    {"GameModeBlock", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kGameModeBlockSlot); },
     [](const OrvoCore& core, const sim::SimHost&) {
         EXPECT_FALSE(core.active) << "without the game mode the plug-in never joins a run";
         EXPECT_FALSE(core.cameraSystemOn);
     }},
    {"RaceState", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kRaceStateSlot); },
     [](const OrvoCore& core, const sim::SimHost&) {
         EXPECT_EQ(core.lastHostCameraId, -1) << "no host camera to follow";
         // Without the race state, the stage clock stays 0.
         EXPECT_EQ(core.camera.StageNow().stageClock, 0.0f);
     }},
    {"StageInfoOwner", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kStageInfoOwnerSlot); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.camera.runtime.stageIdentity, 0); }},
    {"StageInfo", [](sim::SimHost& h) { Clear(h, h.Objects().stageOwner + layout::kStageInfoInOwner); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.camera.runtime.stageIdentity, 0); }},
    {"Renderer", [](sim::SimHost& h) { h.RemoveRenderer(); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_FALSE(core.overlay.initialised) << "nothing to draw with"; }},
    {"RendererInner", [](sim::SimHost& h) { Clear(h, h.Objects().renderer + layout::kRendererInner); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_FALSE(core.overlay.initialised); }},
    {"Device", [](sim::SimHost& h) { h.SetDevice(0); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_FALSE(core.overlay.initialised); }},
    {"CarView", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kCarViewSlot); },
     [](const OrvoCore& core, const sim::SimHost&) {
         // With no car view, the transform link stays 0 too.
         EXPECT_EQ(core.camera.hostView.links.carView, 0u);
         EXPECT_EQ(core.camera.hostView.links.cameraTransform, 0u) << "the camera is never written";
     }},
    {"CameraControl", [](sim::SimHost& h) { Clear(h, h.Objects().raceState + layout::kCameraControl); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.lastHostCameraId, -1); }},
    {"CameraObject", [](sim::SimHost& h) { Clear(h, h.Objects().cameraControl + layout::kCameraObject); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.lastHostCameraId, -1); }},
    {"ReplayObject", [](sim::SimHost& h) { h.SetReplayObjectLinked(false); },
     [](const OrvoCore& core, const sim::SimHost&) {
         // Unlinking the replay leaves no replay address, so no scenes are built.
         EXPECT_EQ(core.replayObject, 0u);
         EXPECT_TRUE(core.camera.scenes.scenes.empty()) << "no trackside scenes without the car's track";
     }},
    {"ReplayCountBeyondCapacity",
     [](sim::SimHost& h) {
         // The largest int32 count must be capped at the record area's capacity.
         h.Write<int32_t>(h.Objects().replayObject + layout::kReplayRecordCount, std::numeric_limits<int32_t>::max());
     },
     [](const OrvoCore& core, const sim::SimHost&) {
         EXPECT_EQ(ReplayTrack(core.replayObject).Count(), static_cast<int32_t>(layout::kReplayRecordCapacity));
     }},
    {"ReplayCountNegative",
     [](sim::SimHost& h) { h.Write<int32_t>(h.Objects().replayObject + layout::kReplayRecordCount, -7); },
     [](const OrvoCore& core, const sim::SimHost&) {
         // A negative count reads as no records, and no scenes follow.
         EXPECT_EQ(ReplayTrack(core.replayObject).Count(), 0);
         EXPECT_TRUE(core.camera.scenes.scenes.empty());
     }},
    {"OptionObject", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kOptionObjectSlot); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.camera.hostView.links.optionByte, 0u); }},
    {"SampleOwner", [](sim::SimHost& h) { Clear(h, h.Base() + layout::kSampleOwnerSlot); },
     [](const OrvoCore& core, const sim::SimHost&) { EXPECT_EQ(core.camera.StageNow().sampleCounter, 0); }},
};

class HostPointerFaultsTest : public ::testing::TestWithParam<HostFault> {
protected:
    // Order matters: the host is damaged after the stage is written and before the pointers
    // resolve, and the resolved pointers are reset first so that a previous row's values cannot
    // survive.
    void SetUp() override
    {
        fake::ResetSystem();
        // The resolver reads slots relative to the main module base, which Clear also uses through
        // h.Base().
        fake::System().mainModuleBase = host.Base();
        test::GiveHostADevice(host, {kDevice, 1280, 720, reinterpret_cast<void*>(0x6000)});
        stage.Prepare(kRunSeconds);
        GetParam().damage(host);

        // Start-up's share of the engine, the overlay and the compass.
        Host() = HostPointers{};
        ResolveHostPointers();
        LiveSettings() = DefaultSettings();
        core.ConnectCameraActions();
        core.ConnectCompassActions();
        core.camera.Start();
        core.initialised = true;
        core.StartOverlay();
    }
    // Stops the renderer started by StartOverlay, so the graphics fake is free for the next row.
    void TearDown() override { StopRenderer(); }

    // What the host's code does around one frame of the run.
    void Frame()
    {
        // Stage time and the fake clock advance by the same 1/60 s, one in seconds and the other
        // in milliseconds.
        time += 1.0 / 60.0;
        stage.WriteFrame(time);
        fake::AdvanceTime(1000.0 / 60.0);
        // Frame start, camera hook, then the return from the host call, always in this order.
        core.OnHostFrame();
        core.OnCameraFrameHook();
        core.OnHostCallReturned(0);
    }
    void Store(int32_t mode)
    {
        // The mode lands in host memory before the core is told that it was stored.
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    static constexpr double kRunSeconds = 30.0;
    sim::SimHost host;
    sim::StageModel stage{host};
    OrvoCore core;
    test::LogCapture log;
    double time = 0.0;
};

TEST_P(HostPointerFaultsTest, ARunGoesOnAndTheFeatureIdles)
{
    // The mode sequence that, on the whole host, takes the plug-in into a run, as the Nothing row
    // checks through active.
    for (int32_t mode : {3, 13, 10, 8}) Store(mode);
    // Every camera mode in turn, the free camera's placements, automatic mode, the compass and
    // the presets, with frames in between.
    for (int step = 0; step < 12; ++step) {
        core.StepCamera(+1);
        for (int i = 0; i < 20; ++i) Frame();
    }
    core.ToggleFreeCamera();
    for (int placement = 0; placement < 3; ++placement) {
        core.PlaceFreeCamera(placement);
        Frame();
    }
    core.ToggleAutomaticMode();
    core.ToggleCarCompass();
    core.SavePreset(0);
    core.ApplyPreset(0);
    for (int i = 0; i < 30; ++i) Frame();
    // Pause, a host reset, the next stage and its run.
    for (int32_t mode : {2, 8, 5, 13, 10, 8}) {
        Store(mode);
        Frame();
    }
    core.StepCamera(+1);
    for (int i = 0; i < 30; ++i) Frame();

    // Any exception escaping the run fails the test before this point, so reaching the idle checks
    // also shows the run went through.
    GetParam().idle(core, host);
}

// Each fault becomes its own test named after its row, such as
// Missing/HostPointerFaultsTest.ARunGoesOnAndTheFeatureIdles/RaceState.
INSTANTIATE_TEST_SUITE_P(Missing, HostPointerFaultsTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
