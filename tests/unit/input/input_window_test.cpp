/*
 * Tests the hook that feeds a window's messages into an InputState. SetUp resets the fake
 * platform, the settings and the hook, then connects the fixture's input to a fake window. Each
 * test delivers messages through the fake platform, which runs the hook and records every message
 * passed on to the replaced window procedure. Raw packets are stored in the fake under a fresh
 * handle, and that handle is sent as the lParam of an input message. The tests check the single
 * takeover, that every message is passed on with its result returned, and how packets, wheel,
 * move, size and activation messages change the input state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "input/window_messages.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {
namespace msg = window_message;

void* const kWindow = reinterpret_cast<void*>(0x5000);

class InputWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        // Clearing the hook forgets any earlier takeover, so this test's connect really replaces
        // the window procedure; AFailedFirstAttemptIsNotRepeated repeats this reset to start over.
        WindowHook() = InputWindowHook{};
        // ASSERT in SetUp stops the test at once if connecting fails, since every test below
        // relies on the hook being in place.
        ASSERT_TRUE(ConnectInputToWindow(kWindow, input));
    }
    // Disconnecting here keeps the hook from writing into this fixture's input after the fixture
    // is gone.
    void TearDown() override { DisconnectInputReceiver(input); }

    intptr_t Send(uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        return fake::DeliverMessage(kWindow, message, wParam, lParam);
    }

    intptr_t SendPacket(const platform::RawInputPacket& packet)
    {
        // Pre-increment gives handles 101, 102, … so each packet gets its own slot in the fake's
        // packet map within a test.
        const intptr_t handle = ++packetHandle;
        fake::Input().rawPackets[handle] = packet;
        return Send(msg::kInput, 0, handle);
    }

    InputState input;
    intptr_t packetHandle = 100;
};

// Builds a relative mouse packet; type and flags keep their defaults, and the tests set them to 1
// only to show that such packets are ignored.
[[nodiscard]] platform::RawInputPacket Motion(int32_t dx, int32_t dy, uint16_t buttonFlags = 0, uint16_t data = 0)
{
    platform::RawInputPacket p;
    p.lastX = dx;
    p.lastY = dy;
    p.buttonFlags = buttonFlags;
    p.buttonData = data;
    return p;
}

TEST_F(InputWindowTest, TheWindowIsTakenOverOnce)
{
    // A second connect, even for another window, succeeds but replaces nothing and registers raw
    // input for no further window.
    EXPECT_TRUE(ConnectInputToWindow(kWindow, input));
    EXPECT_TRUE(ConnectInputToWindow(reinterpret_cast<void*>(0x6000), input));
    EXPECT_EQ(fake::Input().replaceCount, 1);
    EXPECT_EQ(fake::Input().rawRegistrations, std::vector<void*>{kWindow});
}

TEST_F(InputWindowTest, AFailedFirstAttemptIsNotRepeated)
{
    WindowHook() = InputWindowHook{};
    fake::Input() = fake::FakeInput{};
    fake::Input().rawRegistrationFails = true;
    // The window procedure is replaced (replaceCount 1) yet the connect fails; the retry below
    // also fails without replacing again, so a failed first attempt is final.
    EXPECT_FALSE(ConnectInputToWindow(kWindow, input));
    fake::Input().rawRegistrationFails = false;
    EXPECT_FALSE(ConnectInputToWindow(kWindow, input));
    EXPECT_EQ(fake::Input().replaceCount, 1);
}

TEST_F(InputWindowTest, EveryMessageGoesOnUnchangedAndItsResultComesBack)
{
    input.dispatcher.SetEnabled(true);
    input.dispatcher.Register('A', {}, InputContext::InGame, 0, [] { throw std::runtime_error("action failed"); }, 0, 0);
    fake::Input().rawPackets[7] = Motion(3, 4);
    fake::Input().originalResult = 0x1234;
    // Covers a readable packet, handle 999 with no packet behind it, a key whose action throws,
    // wheel, move, size, activation, device change and a plain number not taken from msg.
    const std::vector<fake::WindowMessage> sent = {
        {kWindow, msg::kInput, 0, 7},          {kWindow, msg::kInput, 0, 999},   // unreadable packet
        {kWindow, msg::kKeyDown, 'A', 0x1E0001}, {kWindow, msg::kKeyUp, 'A', 0}, // its action throws
        {kWindow, msg::kMouseWheel, 0x00780000, 0}, {kWindow, msg::kMove, 0, 0x00100020},
        {kWindow, msg::kSize, 0, 0x02000300},  {kWindow, msg::kActivate, 0, 0},
        {kWindow, msg::kDeviceChange, 7, 0},   {kWindow, 0x0010, 1, 2},
    };
    // Each call must return originalResult, even where the packet is unreadable or the action
    // throws.
    for (const fake::WindowMessage& m : sent) EXPECT_EQ(Send(m.message, m.wParam, m.lParam), 0x1234);
    ASSERT_EQ(fake::Input().originalMessages.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        const fake::WindowMessage& got = fake::Input().originalMessages[i];
        EXPECT_EQ(got.message, sent[i].message);
        EXPECT_EQ(got.wParam, sent[i].wParam);
        EXPECT_EQ(got.lParam, sent[i].lParam);
        EXPECT_EQ(got.window, kWindow);
    }
    EXPECT_EQ(fake::Input().deviceChangeReports, 1) << "a device change reaches the pad poll";
}

// Each core connects its own input; one that goes away must leave no way in to it.
TEST_F(InputWindowTest, MessagesLandInTheLatestReceiverAndNowhereOnceItLeaves)
{
    fake::Input().originalResult = 0x1234;
    InputState other;
    EXPECT_TRUE(ConnectInputToWindow(kWindow, other));
    // Disconnecting an input that is no longer the receiver leaves the current receiver in place.
    DisconnectInputReceiver(input);  // no longer the receiver: changes nothing
    Send(msg::kMouseWheel, 0x00780000, 0);
    // The wheel delta is the signed high word of wParam: 0x0078 is 120.
    EXPECT_EQ(other.wheelAccumulated, 120);
    EXPECT_EQ(input.wheelAccumulated, 0);

    DisconnectInputReceiver(other);
    // With no receiver left, the message is still passed on and its result still returned.
    EXPECT_EQ(Send(msg::kMouseWheel, 0x00780000, 0), 0x1234);
    EXPECT_EQ(other.wheelAccumulated, 120);
    EXPECT_EQ(fake::Input().originalMessages.size(), 2u) << "the host still sees every message";
}

TEST_F(InputWindowTest, RawPacketsReplaceMotionAndApplyButtonsInOrder)
{
    // Motion replaces rather than adds: after (5,-7) then (-2,3) the delta is (-2,3), and
    // mouseMoved stays 1 after two packets.
    SendPacket(Motion(5, -7));
    SendPacket(Motion(-2, 3));
    EXPECT_EQ(input.rawDeltaX, -2);
    EXPECT_EQ(input.rawDeltaY, 3);
    EXPECT_EQ(input.mouseMoved, 1);

    // Flags in one packet are applied in a fixed order, so left down then left up leaves the
    // button released.
    SendPacket(Motion(0, 0, msg::kRawLeftDown | msg::kRawLeftUp | msg::kRawRightDown));
    EXPECT_EQ(input.leftButton, 0) << "down then up in one packet ends up";
    EXPECT_EQ(input.rightButton, 1);

    // buttonData is read as signed 16 bits: 0xFF88 is -120.
    SendPacket(Motion(0, 0, msg::kRawWheel, 0xFF88));
    EXPECT_EQ(input.rawWheel, -120);

    platform::RawInputPacket absolute = Motion(900, 900);
    absolute.flags = 1;
    SendPacket(absolute);
    platform::RawInputPacket keyboard = Motion(40, 40, msg::kRawRightUp);
    keyboard.type = 1;
    SendPacket(keyboard);
    // The delta is still 0 from the button-only packets, so the 900 and 40 deltas were never
    // applied.
    EXPECT_EQ(input.rawDeltaX, 0);
    EXPECT_EQ(input.rightButton, 1) << "other devices change nothing";
}

TEST_F(InputWindowTest, WheelMessagesSumUntilTheFrameEnds)
{
    Send(msg::kMouseWheel, 0x00780000, 0);
    Send(msg::kMouseWheel, 0x00780000, 0);
    // 120 + 120 - 120 = 120.
    Send(msg::kMouseWheel, 0xFF880000, 0);
    EXPECT_EQ(input.wheelAccumulated, 120);

    SendPacket(Motion(1, 1, msg::kRawLeftDown | msg::kRawWheel, 120));
    // EndFrame clears the wheel sums and the moved flag and copies leftButton into
    // previousLeftButton, but leaves the button held.
    input.EndFrame();
    EXPECT_EQ(input.wheelAccumulated, 0);
    EXPECT_EQ(input.rawWheel, 0);
    EXPECT_EQ(input.mouseMoved, 0);
    EXPECT_EQ(input.previousLeftButton, 1);
    EXPECT_EQ(input.leftButton, 1);
}

TEST_F(InputWindowTest, WheelMessagesPilingUpWithoutFramesStopAtTheLimit)
{
    // Wheel messages keep coming while no camera frame runs (a menu, a loading screen).
    for (int i = 0; i < 70000; ++i) Send(msg::kMouseWheel, 0x7FFF0000, 0);
    // 70000 × 32767 is about 2.29 billion, past INT32_MAX, so the sum saturates instead of
    // wrapping.
    EXPECT_EQ(input.wheelAccumulated, INT32_MAX);
    // 140000 × -32768 takes the sum from INT32_MAX down past INT32_MIN, where it saturates again.
    for (int i = 0; i < 140000; ++i) Send(msg::kMouseWheel, 0x80000000, 0);
    EXPECT_EQ(input.wheelAccumulated, INT32_MIN);
    // Saturation does not stick: the next message moves the sum away from the limit.
    Send(msg::kMouseWheel, 0x00780000, 0);
    EXPECT_EQ(input.wheelAccumulated, INT32_MIN + 120);
}

TEST_F(InputWindowTest, WindowPositionIsSignedAndSizeUnsigned)
{
    // Low word 0xFFF8 gives x = -8 and high word 0xFFF0 gives y = -16, both read as signed.
    Send(msg::kMove, 0, 0xFFF0FFF8);
    // Width is the low word 0x400 (1024) and height the high word 0xFFFF (65535), both read as
    // unsigned.
    Send(msg::kSize, 0, static_cast<intptr_t>(0xFFFF0400));
    EXPECT_EQ(input.windowX, -8);
    EXPECT_EQ(input.windowY, -16);
    EXPECT_EQ(input.windowWidth, 0x400u);
    EXPECT_EQ(input.windowHeight, 0xFFFFu);
}

TEST_F(InputWindowTest, LosingActivationReleasesHeldKeysOnce)
{
    int fired = 0;
    input.dispatcher.SetEnabled(true);
    input.dispatcher.Register('A', {}, InputContext::InGame, 0, [&] { ++fired; }, 0, 0);
    Send(msg::kKeyDown, 'A', 0);
    SendPacket(Motion(0, 0, msg::kRawLeftDown | msg::kRawRightDown));

    Send(msg::kActivate, 1, 0);  // activated: nothing happens
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(input.leftButton, 1);

    // Only the low word decides activation; a zero low word with the high word set still counts as
    // losing focus, which releases 'A' (firing its action) and both mouse buttons.
    Send(msg::kActivate, 0x00010000, 0);  // inactive, minimised in the high word
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(input.leftButton, 0);
    EXPECT_EQ(input.rightButton, 0);
    // The real key-up after the forced release fires nothing, and a second deactivation finds
    // nothing held.
    Send(msg::kKeyUp, 'A', 0);
    Send(msg::kActivate, 0, 0);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace orvo
