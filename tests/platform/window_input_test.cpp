// The real Win32 input layer on a real window: the plug-in's window procedure in front of the
// window's own, key messages reaching hotkeys, and the cursor calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "platform/cursor.h"
#include "platform/window_procedure.h"

namespace orvo {
namespace {

// One record per message that reached the window's own procedure, to prove the input layer passes
// messages on.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Shared by the procedure and the test; cleared just before the messages are sent.
std::vector<Seen> seen;
// Returned for WM_USER and above, so a result can be traced back to the window's own procedure.
constexpr LRESULT kOwnResult = 0x5A5A;

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    seen.push_back({message, wParam, lParam});
    if (message >= WM_USER) return kOwnResult;
    return DefWindowProcA(window, message, wParam, lParam);
}

class WindowInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &OwnProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvoInputTestWindow";
        RegisterClassA(&wc);
        // If no window can be created, window stays null and the test stops at its first
        // assertion.
        window = CreateWindowExA(0, wc.lpszClassName, "input", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr,
                                 wc.hInstance, nullptr);
    }
    static void TearDownTestSuite()
    {
        DestroyWindow(window);
        // The input receiver is disconnected after the window is gone.
        DisconnectInputReceiver(input);
    }

    static HWND window;
    static InputState input;
};
HWND WindowInputTest::window = nullptr;
InputState WindowInputTest::input;

TEST_F(WindowInputTest, KeyMessagesFireOnReleaseAndTheWindowSeesEveryMessage)
{
    ASSERT_NE(window, nullptr) << "no display for a window";
    const LONG_PTR own = GetWindowLongPtrA(window, GWLP_WNDPROC);
    ASSERT_TRUE(ConnectInputToWindow(window, input));
    const LONG_PTR replaced = GetWindowLongPtrA(window, GWLP_WNDPROC);
    EXPECT_NE(replaced, own);
    // A second connection must keep the same replacement procedure rather than wrap it again.
    EXPECT_TRUE(ConnectInputToWindow(window, input));
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), replaced) << "taken over once";

    int fired = 0;
    input.dispatcher.SetEnabled(true);
    input.dispatcher.Register('K', {}, InputContext::InGame, 0, [&] { ++fired; }, 0, 0);

    seen.clear();
    // The lParam holds repeat count 1 and scan code 0x25; the key-up form below also sets bits 30
    // and 31, the previous-state and transition flags.
    SendMessageA(window, WM_KEYDOWN, 'K', 0x00250001);
    // The hotkey must not fire on the press; it fires on the release.
    EXPECT_EQ(fired, 0);
    SendMessageA(window, WM_KEYUP, 'K', static_cast<LPARAM>(0xC0250001));
    EXPECT_EQ(fired, 1);
    // The wheel delta sits in the high word of wParam and is summed into wheelAccumulated.
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(input.wheelAccumulated, -120);
    EXPECT_EQ(SendMessageA(window, WM_USER + 7, 11, 22), kOwnResult);

    // All four messages, including the ones the input layer acted on, must still reach the
    // window's own procedure in the order they were sent.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(seen[0].lParam, 0x00250001);
    EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_MOUSEWHEEL));
    EXPECT_EQ(seen[3].message, static_cast<UINT>(WM_USER + 7));
    EXPECT_EQ(seen[3].wParam, 11u);
    EXPECT_EQ(seen[3].lParam, 22);
}

TEST(Win32Cursor, PositionAndDisplayCounter)
{
    platform::MoveCursor({37, 53});
    platform::CursorPoint at;
    ASSERT_TRUE(platform::ReadCursorPosition(at));
    EXPECT_EQ(at.x, 37);
    EXPECT_EQ(at.y, 53);
    const int hidden = platform::ShowCursorCounter(false);
    // Showing again must raise the display counter by exactly one from the value the hide
    // returned.
    EXPECT_EQ(platform::ShowCursorCounter(true), hidden + 1);
}

}  // namespace
}  // namespace orvo
