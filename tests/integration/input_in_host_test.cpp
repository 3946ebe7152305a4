// The plug-in taking over the host window's input inside the replacement host: the window is
// taken over on the first run preparation only, key messages sent to it reach the hotkeys, and
// the window's own procedure still gets every message.
#include <gtest/gtest.h>

#include <d3d9.h>
#include <windows.h>

#include <vector>

#include "session.h"

namespace orvo {
namespace {

std::vector<UINT> seen;
constexpr LRESULT kOwnResult = 0x6B6B;

LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    seen.push_back(message);
    if (message >= WM_USER) return kOwnResult;
    return DefWindowProcA(window, message, wParam, lParam);
}

// The host's window and the device the plug-in finds it through.
HWND CreateHostWindowWithDevice(IDirect3DDevice9** device)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = &HostWindowProcedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvoSimHostWindow";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "host", WS_OVERLAPPEDWINDOW, 10, 20, 640, 480, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    if (!window) return nullptr;
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d) return nullptr;
    D3DPRESENT_PARAMETERS pp{};
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = window;
    pp.BackBufferFormat = D3DFMT_UNKNOWN;
    if (FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp,
                                 device)))
        return nullptr;
    return window;
}

TEST(InputInHost, KeyMessagesToTheHostWindowFireOnReleaseAndTheWindowSeesThemAll)
{
    IDirect3DDevice9* device = nullptr;
    HWND window = CreateHostWindowWithDevice(&device);
    ASSERT_NE(window, nullptr) << "a window and a Direct3D device need a display";
    test::Session& s = test::TheSession();
    s.host.SetDevice(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(device)));
    test::StartedSession();

    const LONG_PTR own = GetWindowLongPtrA(window, GWLP_WNDPROC);
    s.code.StoreGameMode(13);
    const LONG_PTR replaced = GetWindowLongPtrA(window, GWLP_WNDPROC);
    EXPECT_NE(replaced, own);
    s.code.StoreGameMode(13);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), replaced) << "taken over once per process";

    s.code.StoreGameMode(8);  // in a run the hotkeys are live
    // The FreeCamera command: until the camera engine is connected it logs that; once it is,
    // switching the camera system on selects host camera 1 with the plug-in's tag.
    const uint32_t selectsBefore = s.code.Record().selectCalls;
    const auto fired = [&] {
        return test::LogContains("Hotkey FreeCamera") || s.code.Record().selectCalls != selectsBefore;
    };
    seen.clear();
    SendMessageA(window, WM_KEYDOWN, VK_F9, 0x00430001);
    EXPECT_FALSE(fired()) << "hotkeys act on release";
    SendMessageA(window, WM_KEYUP, VK_F9, static_cast<LPARAM>(0xC0430001));
    EXPECT_TRUE(fired());
    EXPECT_EQ(SendMessageA(window, WM_USER + 3, 0, 0), kOwnResult);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_USER + 3}));
}

}  // namespace
}  // namespace orvo
