/*
 * Calls the sample, flag and zoom hooks directly and checks what each leaves in the shared core.
 * RunSampleHook fills a ring in Core().cameraHooks, RunFlagHook copies
 * Core().camera.hostOptionWord into a host object, and RunZoomHook forwards to
 * host_calls::HostZoom. Each test resets the state it relies on first, and later restores what it
 * changed, because Core() lives across tests.
 */
#include <gtest/gtest.h>

#include "host/camera_hooks.h"
#include "host_contract/host_calls.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "host_code.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

TEST(SampleHookTest, RingKeepsTwelveSlotsAndTheUnsignedMinimum)
{
    Core().cameraHooks = CameraHookState{};
    // Three values and nine of 100 make twelve calls, so the index wraps back to 0. The minimum is
    // 40 because the comparison is unsigned: 0xFFFFFFFF is the largest value.
    for (uint32_t v : {0xFFFFFFFFu, 40u, 50u}) RunSampleHook(v);
    for (int i = 0; i < 9; ++i) RunSampleHook(100);
    EXPECT_EQ(Core().cameraHooks.sampleIndex, 0u) << "wraps from 11 to 0";
    EXPECT_EQ(MinimumSample(Core().cameraHooks.sampleRing), 40u) << "0xFFFFFFFF is the largest, not -1";
    // 0x80000000 overwrites 0xFFFFFFFF in slot 0 and 60 overwrites 40 in slot 1, so the smallest
    // value left is 50.
    RunSampleHook(0x80000000u);
    RunSampleHook(60);  // overwrites the 40
    EXPECT_EQ(MinimumSample(Core().cameraHooks.sampleRing), 50u);
}

TEST(FlagHookTest, ReportsTheActiveCameraFlagIntoTheHostObject)
{
    sim::SimHost host;
    const uint32_t object = sim::HostImage::Instance().Allocate(host_layout::kHostOptionWordField + 4);
    // The hook returns this value and writes it into the object's option field; it is set back to
    // 0 at the end because Core() is shared.
    Core().camera.hostOptionWord = 1;
    EXPECT_EQ(RunFlagHook(object), 1);
    EXPECT_EQ(host.Read<int32_t>(object + host_layout::kHostOptionWordField), 1);
    EXPECT_EQ(RunFlagHook(0), 1) << "a null host object is tolerated";
    Core().camera.hostOptionWord = 0;
}

TEST(ZoomHookTest, CallsTheHostAndOverridesTheZoomOnlyWhileTheCameraSystemIsOff)
{
    sim::SimHost host;
    sim::HostCode code(host);
    test::AttachToHost(host);
    Core().cameraHooks = CameraHookState{};
    Core().cameraHooks.capturedZoom = 0.75f;
    // A static counter lets a captureless lambda count its calls; HostZoom here returns a+b+c+d,
    // so 1, 2, 3 and 4 give 10.
    static uint32_t hostZoomCalls = 0;
    host_calls::HostZoom = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        ++hostZoomCalls;
        return a + b + c + d;
    };
    const uint32_t zoom = host.Objects().carView + host_layout::kZoomValue;

    EXPECT_EQ(RunZoomHook(1, 2, 3, 4), 10u);
    EXPECT_FLOAT_EQ(host.Read<float>(zoom), 0.0f) << "no override before a run was prepared";
    Core().cameraHooks.zoomOverride = true;
    RunZoomHook(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(host.Read<float>(zoom), 0.75f);
    Core().cameraSystemOn = true;
    const uint32_t calls = hostZoomCalls;
    // With the camera system on, the hook returns 0 without calling the host, and the call count
    // does not move.
    EXPECT_EQ(RunZoomHook(1, 2, 3, 4), 0u);
    EXPECT_EQ(hostZoomCalls, calls) << "the plug-in's camera owns the zoom";
    Core().cameraSystemOn = false;
}

}  // namespace
}  // namespace orvo
