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
#include "session.h"

namespace orvo {
namespace {

namespace layout = host_layout;

constexpr DWORD kArrivalWaitMs = 2000;

// Hands window messages to their procedures until `arrived` holds or the wait ends.
template <class Arrived>
bool PumpUntil(Arrived arrived)
{
    const DWORD start = GetTickCount();
    MSG message;
    while (!arrived()) {
        if (GetTickCount() - start > kArrivalWaitMs) return false;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            Sleep(1);
        }
    }
    return true;
}

// One mouse packet through the system's input queue, delivered before the next frame.
bool SendMouse(int32_t dx, DWORD flags)
{
    const uint32_t before = sim::D3DWindow::LastRawMouse().packets;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | flags;
    if (SendInput(1, &input, sizeof input) != 1) return false;
    return PumpUntil([&] {
        const sim::RawMouseRecord& last = sim::D3DWindow::LastRawMouse();
        return last.packets != before && last.lastX == dx;
    });
}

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
    int noAcceleration[3] = {0, 0, 0};
    SystemParametersInfoA(SPI_SETMOUSE, 0, noAcceleration, 0);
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
    SendMessageA(hwnd, WM_KEYDOWN, VK_F9, 0x00430001);  // the free camera
    SendMessageA(hwnd, WM_KEYUP, VK_F9, static_cast<LPARAM>(0xC0430001));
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
    EXPECT_TRUE(PumpUntil([&] { return sim::D3DWindow::RawInputMessages() >= rawBefore + 2; }))
        << "the window's own procedure gets the keyboard's raw input";
    frame();
    EXPECT_FLOAT_EQ(Heading(s), still) << "a keyboard packet moves nothing";

    // Right button down, a drag to the right, button up: each packet read by the plug-in.
    ASSERT_TRUE(SendMouse(0, MOUSEEVENTF_RIGHTDOWN));
    frame();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(SendMouse(40, 0)) << i;
        frame();
    }
    ASSERT_TRUE(SendMouse(0, MOUSEEVENTF_RIGHTUP));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_GT(std::fabs(Heading(s) - still), 0.05f) << "the drag turned the camera";
    EXPECT_FALSE(test::LogContains("stopped on an error"));
}

}  // namespace
}  // namespace orvo
