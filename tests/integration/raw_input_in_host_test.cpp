// Real raw input through the system's input queue (SendInput) to the game's window with the
// real Orvo.dll inside the replacement host: the plug-in's raw-input reader (size query, then
// the read) takes mouse packets, so dragging with the right button turns the free camera in
// the host's camera transform; a packet from another device is passed by, and the window's own
// procedure still gets every raw input message. Start-up must see the device and the window is
// taken over once, so this suite runs in a process of its own (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <fstream>

#include "d3d_window.h"
#include "host_contract/host_layout.h"
#include "player_input.h"
#include "session.h"

namespace orvo {
namespace {

namespace layout = host_layout;

float Heading(const test::Session& s)
{
    const uint32_t transform = s.host.Objects().carView + layout::kCameraTransform;
    // Row 1 is forward.
    return std::atan2(s.host.Read<float>(transform + 12), s.host.Read<float>(transform + 16));
}

TEST(RawInputInHost, MousePacketsTurnTheFreeCameraAndOtherDevicesArePassedBy)
{
    static sim::D3DWindow& window = *new sim::D3DWindow(640, 480);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    sim::PlayerInput input(window.Window());
    test::Session& s = test::TheSession();
    window.PlantInto(s.host);
    // A player who has been through the tour: the camera keys act at once.
    std::ofstream(sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini") << "[General]\ntutorialDone = 1\n";
    test::StartedSession();
    for (int32_t mode : {3, 13, 10, 8}) s.code.StoreGameMode(mode);  // the run prepared: raw mouse registered
    // Frames a game's length apart: the camera eases towards where the mouse points over time.
    const auto frame = [&] {
        Sleep(16);
        ASSERT_TRUE(window.Frame([&s] { s.code.RunFrame(); }, {}, false));
    };
    const HWND hwnd = static_cast<HWND>(window.Window());
    input.Press(VK_F9);  // the free camera
    for (int i = 0; i < 10; ++i) frame();
    const float still = Heading(s);

    // A keyboard packet, which the plug-in never asked for but the window now receives.
    RAWINPUTDEVICE keyboard{1, 6, RIDEV_INPUTSINK, hwnd};
    ASSERT_TRUE(RegisterRawInputDevices(&keyboard, 1, sizeof keyboard));
    const uint32_t rawBefore = sim::D3DWindow::RawInputMessages();
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_F24;
    ASSERT_EQ(SendInput(1, &key, sizeof key), 1u);
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(1, &key, sizeof key), 1u);
    EXPECT_TRUE(sim::PlayerInput::PumpUntil([&] { return sim::D3DWindow::RawInputMessages() >= rawBefore + 2; }))
        << "the window's own procedure gets the keyboard's raw input";
    frame();
    EXPECT_FLOAT_EQ(Heading(s), still) << "a keyboard packet moves nothing";

    // Right button down, a drag to the right, button up: each packet read by the plug-in.
    ASSERT_TRUE(input.MouseMove(0, 0, sim::MouseButton::Right, sim::MouseButton::None));
    frame();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(input.MouseMove(40, 0, sim::MouseButton::None, sim::MouseButton::None)) << i;
        frame();
    }
    ASSERT_TRUE(input.MouseMove(0, 0, sim::MouseButton::None, sim::MouseButton::Right));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_GT(std::fabs(Heading(s) - still), 0.05f) << "the drag turned the camera";
    EXPECT_FALSE(test::LogContains("stopped on an error"));
}

}  // namespace
}  // namespace orvo
