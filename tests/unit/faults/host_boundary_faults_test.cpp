// Errors raised inside the plug-in while the host is calling it: a hotkey action, the handling
// of a window message, the frame entry. Each one leaves a log line, the host gets its message
// or frame back as usual, and the next frame runs normally.
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/host_entries.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "input/window_messages.h"
#include "log_capture.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {
namespace msg = window_message;

// The window identity used both to connect the input hook and to deliver messages, so the fake
// routes them through that hook.
void* const kWindow = reinterpret_cast<void*>(0x6100);
constexpr uint32_t kKey = 'K';

class HostBoundaryFaultsTest : public ::testing::Test {
protected:
    // The core, the settings and the window hook are process-wide, so each is reset before
    // connecting. 0x55 is what the fake's original window procedure returns, which lets the tests
    // tell that the host's procedure still ran.
    void SetUp() override
    {
        test::AttachToHost(host);
        LiveSettings() = DefaultSettings();
        WindowHook() = InputWindowHook{};
        Core().input = InputState{};
        Core().initialised = true;
        Core().frontEndPage.shown = false;
        Core().frontEndPage.hooks.closed = nullptr;
        ASSERT_TRUE(ConnectInputToWindow(kWindow, input));
        input.dispatcher.SetEnabled(true);
        fake::Input().originalResult = 0x55;
    }
    // Leaves the shared core uninitialised with no page hook, so later tests start from a quiet
    // core.
    void TearDown() override
    {
        Core().initialised = false;
        Core().frontEndPage.shown = false;
        Core().frontEndPage.hooks.closed = nullptr;
        Core().input = InputState{};
        WindowHook() = InputWindowHook{};
    }

    intptr_t Send(uint32_t message, uintptr_t wParam, intptr_t lParam = 0)
    {
        // Returns the result that the window procedure chain gives back to the caller.
        return fake::DeliverMessage(kWindow, message, wParam, lParam);
    }
    // One notch of the wheel, then the camera frame: the frame's end clears it again.
    void FrameWithWheel()
    {
        Send(msg::kMouseWheel, 0x00780000);
        OrvoFrameHookEntry();
    }
    void RegisterFailingKey(uint8_t repeat)
    {
        // Each run is counted before the throw, so the counter shows how often the dispatcher
        // reached the action despite the failure.
        input.dispatcher.Register(kKey, {}, InputContext::InGame, repeat, [this] {
            ++runs;
            throw std::runtime_error("the action's table is empty");
        }, 0, 0);
    }

    sim::SimHost host;
    test::LogCapture log;
    // Refers to the member of the shared core, so it stays valid when SetUp assigns a fresh
    // InputState to it.
    InputState& input = Core().input;
    int runs = 0;
};

TEST_F(HostBoundaryFaultsTest, AFailingHotkeyActionIsLoggedAndItsKeyStillReleases)
{
    RegisterFailingKey(0);
    EXPECT_EQ(Send(msg::kKeyDown, kKey), 0x55);
    EXPECT_EQ(Send(msg::kKeyUp, kKey), 0x55);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("the action's table is empty"), std::string::npos) << log.Lines()[0];
    EXPECT_FALSE(input.dispatcher.IsDown(kKey)) << "not stuck down";

    FrameWithWheel();
    EXPECT_EQ(input.wheelAccumulated, 0) << "the next frame ran to its end";
    Send(msg::kKeyDown, kKey);
    Send(msg::kKeyUp, kKey);
    EXPECT_EQ(runs, 2) << "the key works again";
    // Down, up, wheel, down and up make five messages passed on to the host.
    EXPECT_EQ(fake::Input().originalMessages.size(), 5u) << "the host saw every message";
}

TEST_F(HostBoundaryFaultsTest, ARepeatActionFailingInTheFrameLeavesTheFrameWhole)
{
    RegisterFailingKey(1);
    Send(msg::kKeyDown, kKey);
    for (int frame = 0; frame < 3; ++frame) {
        FrameWithWheel();
        // The wheel count returning to 0 shows the frame got past the thrown action to its end.
        EXPECT_EQ(input.wheelAccumulated, 0) << "frame " << frame << " reached its end";
    }
    EXPECT_EQ(runs, 3) << "held, it repeats every frame";
    EXPECT_EQ(log.Lines().size(), 3u);
    Send(msg::kKeyUp, kKey);
    FrameWithWheel();
    EXPECT_EQ(runs, 4) << "the release fires once more, then the repeats stop";
}

TEST_F(HostBoundaryFaultsTest, AMessageWhoseHandlingFailsStillReachesTheHost)
{
    // Packet 3 is the one that the lParam of 3 below selects; reading it is made to throw.
    fake::Input().rawPackets[3] = platform::RawInputPacket{};
    fake::Input().rawPackets[3].lastX = 12;
    fake::Input().rawReadRaises = true;
    EXPECT_EQ(Send(msg::kInput, 0, 3), 0x55);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The log line has to carry the text 0xFF as well as the error's own message.
    EXPECT_NE(log.Lines()[0].find("0xFF"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("alloc"), std::string::npos) << "with the error's own text";

    fake::Input().rawReadRaises = false;
    EXPECT_EQ(Send(msg::kInput, 0, 3), 0x55);
    // Once reads work again, the same message delivers the packet's x movement of 12.
    EXPECT_EQ(input.rawDeltaX, 12);
    FrameWithWheel();
    EXPECT_EQ(input.wheelAccumulated, 0);
}

TEST_F(HostBoundaryFaultsTest, AFailureInTheFrameEntryIsLoggedAndTheNextFrameFinishesItsWork)
{
    // The host's menu stopped drawing the page: closing it fails once, then succeeds.
    int closings = 0;
    Core().frontEndPage.shown = true;
    // The first call throws and later ones return, so the second frame entry can finish the close.
    Core().frontEndPage.hooks.closed = [&closings] {
        if (++closings == 1) throw std::runtime_error("page keys busy");
    };
    OrvoOnHostFrameEntry();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("page keys busy"), std::string::npos) << log.Lines().back();
    // The failed close leaves the page marked as shown for the retry.
    EXPECT_TRUE(Core().frontEndPage.shown);
    const size_t lines = log.Lines().size();

    OrvoOnHostFrameEntry();
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(Core().frontEndPage.shown);
    EXPECT_EQ(log.Lines().size(), lines) << "nothing more went wrong";
}

}  // namespace
}  // namespace orvo
