// The plug-in's detours, stubs and hooks executed as real x86 code inside the replacement host.
#include <gtest/gtest.h>

#include "host_contract/host_layout.h"
#include "session.h"

namespace orvo {
namespace {

namespace layout = host_layout;

TEST(HostCode, FrameSiteReachesThePluginAndKeepsTheRegisters)
{
    test::Session& s = test::StartedSession();
    s.code.RunFrame();
    const sim::HostCodeRecord& r = s.code.Record();
    EXPECT_EQ(r.frameRegisters[0], 0u) << "eax is 0 as after the overwritten xor";
    EXPECT_EQ(r.frameRegisters[1], sim::kFrameEbx);
    EXPECT_EQ(r.frameRegisters[2], sim::kFrameEcx);
    EXPECT_EQ(r.frameRegisters[3], sim::kFrameEdx);
    EXPECT_EQ(r.frameRegisters[4], sim::kFrameEsi);
    EXPECT_EQ(r.frameRegisters[5], sim::kFrameEdi);
    EXPECT_EQ(r.frameRegisters[6], sim::kFrameEbp);
    EXPECT_EQ(r.frameEspBefore, r.frameEspAfter);
    EXPECT_TRUE(test::LogContains("Receiving the game's frames"));
}

TEST(HostCode, GameModeStoreStoresAndReachesThePlugin)
{
    test::Session& s = test::StartedSession();
    s.code.StoreGameMode(13);
    EXPECT_EQ(s.host.GameMode(), 13);
    const sim::HostCodeRecord& r = s.code.Record();
    EXPECT_EQ(r.gameModeEsi, s.host.Objects().gameModeBlock);
    EXPECT_EQ(r.gameModeEdi, 13u);
    EXPECT_EQ(r.gameModeEbx, sim::kGameModeEbx);
    EXPECT_TRUE(test::LogContains("Game mode: preparing the run"));
}

TEST(HostCode, CameraSelectionRunsTheHostFunctionAndReportsItsTag)
{
    test::Session& s = test::StartedSession();
    s.code.StoreGameMode(8);  // active, so the report is taken
    const uint32_t calls = s.code.Record().selectCalls;
    EXPECT_EQ(test::SelectMeasuringStack(s, 5, 0), 0) << "the caller's two arguments are removed";
    EXPECT_EQ(s.code.Record().selectCalls, calls + 1);
    EXPECT_EQ(s.host.HostCameraId(), 5);
    EXPECT_TRUE(test::LogContains("Game camera 5 selected"));

    EXPECT_EQ(test::SelectMeasuringStack(s, 7, 220), 0);
    EXPECT_EQ(s.code.Record().selectLastTag, 220);
    EXPECT_FALSE(test::LogContains("Game camera 7 selected")) << "calls tagged 220 are the plug-in's own";
}

TEST(HostCode, CameraHooksKeepTheHostCodeWorking)
{
    test::Session& s = test::StartedSession();
    sim::HostCodeRecord& r = s.code.Record();
    s.code.StoreGameMode(13);  // prepares the run: zoom override on
    r.hostZoomSource = 0.625f;
    r.sampleSource = 0xCAFE;
    s.code.RunFrame();
    s.code.RunFrame();

    // Frame hook: replaced the host's own call and kept every register.
    EXPECT_EQ(r.originalFrameHookCalls, 0u);
    EXPECT_EQ(r.frameHookRegisters[0], 0x1A1A1A1Au);
    EXPECT_EQ(r.frameHookRegisters[1], sim::kFrameEbx);
    EXPECT_EQ(r.frameHookRegisters[2], sim::kFrameEcx);
    EXPECT_EQ(r.frameHookRegisters[3], sim::kFrameEdx);
    EXPECT_EQ(r.frameHookRegisters[4], sim::kFrameEsi);
    EXPECT_EQ(r.frameHookRegisters[5], sim::kFrameEdi);
    EXPECT_EQ(r.frameHookRegisters[6], sim::kFrameEbp);

    // Zoom hook: the host function still runs, and the captured float lands in the car view.
    EXPECT_GE(r.zoomFunctionCalls, 2u);
    EXPECT_EQ(r.zoomResult, 10u);
    EXPECT_FLOAT_EQ(r.hostZoomDestination, 0.0f) << "the host's own store now goes to the plug-in";
    EXPECT_FLOAT_EQ(s.host.Read<float>(s.host.Objects().carView + layout::kZoomValue), 0.625f);

    // Host object capture repeats the overwritten load.
    EXPECT_EQ(r.objectCaptureEdx, 0x0B1EC704u);
    // Sample hook: the jump back, the call and the repeated register copy.
    EXPECT_EQ(r.sampleEcx, 0xCAFEu);
    // Flag hook answers 1 and reports the camera's flag instead of the host's own query.
    EXPECT_EQ(r.flagResult, 1u);
    EXPECT_EQ(s.host.Read<int32_t>(s.code.FlagObject() + layout::kHostOptionWordField), 0);
}

TEST(Chained, ForeignHooksStillRunAfterThePlugin)
{
    test::Session& s = test::StartedSession(test::SessionKind::ForeignHooks);
    sim::HostCodeRecord& r = s.code.Record();
    s.code.RunFrame();
    EXPECT_EQ(r.foreignFrameCalls, 1u);
    EXPECT_EQ(r.frameRegisters[0], 0u);
    EXPECT_EQ(r.frameRegisters[1], sim::kFrameEbx);
    EXPECT_EQ(r.frameEspBefore, r.frameEspAfter);
    EXPECT_TRUE(test::LogContains("behind another module's hook"));

    s.code.StoreGameMode(8);
    EXPECT_EQ(r.foreignGameModeCalls, 1u);
    EXPECT_EQ(s.host.GameMode(), 8);
    EXPECT_TRUE(test::LogContains("Game mode: driving the stage"));

    // The foreign code does the prologue; the stub must not do it a second time, or the host
    // function would read its arguments from the wrong place and the stack would be off.
    EXPECT_EQ(test::SelectMeasuringStack(s, 3, 0), 0);
    EXPECT_EQ(r.foreignSelectCalls, 1u);
    EXPECT_EQ(s.host.HostCameraId(), 3);
    EXPECT_EQ(r.selectLastTag, 0);
    EXPECT_TRUE(test::LogContains("Game camera 3 selected"));
}

}  // namespace
}  // namespace orvo
