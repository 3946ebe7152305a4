/*
 * Opens a visible popup window of a registered class and creates a HAL Direct3D 9 device on it
 * with software vertex processing. The class's window procedure counts WM_INPUT messages and
 * records the last raw mouse packet in file-level state that every window of the class shares.
 * Construction stops at the first failing step and leaves device_ null, so Ok() reports false and
 * every later method returns false or does nothing. A frame clears to the scene colour, draws the
 * caller's scene, applies the host's overlay states, runs the host code and presents only if
 * asked. The copy swap effect keeps the back buffer readable afterwards for SaveBackBuffer and
 * ReadBackBuffer. On other platforms the same interface is stubbed to fail.
 */
#include "d3d_window.h"

#include "sim_host.h"

#ifdef _WIN32
#include <d3d9.h>
#include <d3dx9.h>
#include <windows.h>
#endif

#include <cstring>

namespace orvo::sim {

#ifdef _WIN32

namespace {

// Registered once and used for every window; registration and CreateWindowExA must use the same
// name.
constexpr const char* kWindowClass = "OrvoReplacementHost";

// device_ is held as void*; this turns it back into the device interface for each call.
IDirect3DDevice9* AsDevice(void* device) { return static_cast<IDirect3DDevice9*>(device); }

// Process-wide state written by the window procedure and read through the static accessors. It is
// never reset, so its counts add up across every window of the class in the process.
RawMouseRecord rawMouse;
uint32_t rawInputMessages = 0;

// The game's own window procedure: it lets the scripted run see which raw packet came last.
LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every WM_INPUT message is counted, whatever its device and whether its data can be read;
    // only readable mouse packets update rawMouse.
    if (message == WM_INPUT) {
        ++rawInputMessages;
        RAWINPUT input;
        UINT size = sizeof input;
        // The last argument must be sizeof(RAWINPUTHEADER). A return of (UINT)-1 means failure,
        // and the packet is then skipped. A single RAWINPUT on the stack has room for a mouse
        // packet.
        if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER)) !=
                static_cast<UINT>(-1) &&
            input.header.dwType == RIM_TYPEMOUSE) {
            ++rawMouse.packets;
            rawMouse.lastX = input.data.mouse.lLastX;
            rawMouse.lastY = input.data.mouse.lLastY;
            rawMouse.buttonFlags = input.data.mouse.usButtonFlags;
        }
    }
    // Every message, WM_INPUT included, still gets default handling.
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterWindowClass()
{
    // A function-local static runs the registration once per process. A failed registration is
    // remembered too, so every later constructor gives up at once.
    static const bool registered = [] {
        WNDCLASSA c{};
        c.lpfnWndProc = HostWindowProcedure;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = kWindowClass;
        c.hCursor = LoadCursor(nullptr, IDC_ARROW);
        return RegisterClassA(&c) != 0;
    }();
    return registered;
}

// What the game leaves set when its per-frame code hands over to the overlay: blending on,
// no depth test, no culling, texture times diffuse.
void SetHostOverlayStates(IDirect3DDevice9* d)
{
    d->SetRenderState(D3DRS_ZENABLE, FALSE);
    d->SetRenderState(D3DRS_LIGHTING, FALSE);
    d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    d->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
}

// A 32-bit surface's rows into pixels.
bool CopyPixels(IDirect3DSurface9* surface, int32_t width, int32_t height, std::vector<uint32_t>& pixels)
{
    // Must be a 32-bit surface at least width x height. Rows are copied one at a time because the
    // locked Pitch can be wider than width*4 bytes: a 1280-wide surface copies 5120 bytes per row,
    // whatever Pitch the driver chose. On lock failure pixels is left untouched; otherwise it is
    // resized to exactly width*height and fully overwritten.
    D3DLOCKED_RECT locked{};
    if (FAILED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
    pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * width], static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch,
                    static_cast<size_t>(width) * 4);
    surface->UnlockRect();
    return true;
}

}  // namespace

// A windowed device with one back buffer of the given size, presented without waiting for vertical
// sync. Reset builds its parameters here too, so a reset device matches a fresh one.
D3DPRESENT_PARAMETERS PresentParameters(HWND window, int32_t width, int32_t height)
{
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = static_cast<UINT>(width);
    p.BackBufferHeight = static_cast<UINT>(height);
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_COPY;  // the back buffer stays readable after Present
    p.hDeviceWindow = window;
    p.Windowed = TRUE;
    p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return p;
}

// Each handle is stored only when its step succeeds, so the destructor releases exactly what was
// made.
D3DWindow::D3DWindow(int32_t width, int32_t height) : width_(width), height_(height)
{
    if (!RegisterWindowClass()) return;
    HWND window = CreateWindowExA(0, kWindowClass, "Orvo replacement host", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window) return;
    window_ = window;

    IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!direct3d) return;
    direct3d_ = direct3d;

    D3DPRESENT_PARAMETERS p = PresentParameters(window, width, height);
    IDirect3DDevice9* device = nullptr;
    // A HAL device needs a working display adapter; without one, creation fails and Ok() stays
    // false.
    if (FAILED(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                      &p, &device)))
        return;
    device_ = device;
}

D3DWindow::~D3DWindow()
{
    // The held default-pool buffer belongs to the device, so it is released before the device.
    HoldDefaultPoolBuffer(false);
    if (device_) AsDevice(device_)->Release();
    if (direct3d_) static_cast<IDirect3D9*>(direct3d_)->Release();
    // Released in the reverse order of creation: device, Direct3D object, window.
    if (window_) DestroyWindow(static_cast<HWND>(window_));
}

const RawMouseRecord& D3DWindow::LastRawMouse() { return rawMouse; }
uint32_t D3DWindow::RawInputMessages() { return rawInputMessages; }

void D3DWindow::PlantInto(SimHost& host) const
{
    // SetDevice takes a 32-bit value, so the pointer keeps its value only when the process's
    // addresses fit in 32 bits.
    host.SetDevice(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(device_)));
}

bool D3DWindow::Frame(const std::function<void()>& hostCode, const std::function<void()>& scene, bool present)
{
    if (!device_) return false;
    IDirect3DDevice9* d = AsDevice(device_);
    d->Clear(0, nullptr, D3DCLEAR_TARGET, kSceneColor, 1.0f, 0);
    // If BeginScene fails, neither the scene nor the host code runs here, and the caller sees
    // false; the demo then runs its host code outside any scene.
    if (FAILED(d->BeginScene())) return false;
    if (scene) scene();
    // The states are set after the scene is drawn, so whatever the scene changed is overwritten
    // and the host code starts with the states the game leaves.
    SetHostOverlayStates(d);
    if (hostCode) hostCode();
    d->EndScene();
    // A frame that is not presented stays in the back buffer, where it can still be saved or read.
    if (present) d->Present(nullptr, nullptr, nullptr, nullptr);
    return true;
}

bool D3DWindow::Reset(int32_t width, int32_t height)
{
    if (!device_) return false;
    const auto window = static_cast<HWND>(window_);
    // The window is resized first so the client area matches the new back buffer. If Reset then
    // fails, the window keeps the new size while width_ and height_ keep the old one.
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    D3DPRESENT_PARAMETERS p = PresentParameters(window, width, height);
    // This fails while any default-pool resource lives, which is what HoldDefaultPoolBuffer
    // arranges.
    if (FAILED(AsDevice(device_)->Reset(&p))) return false;
    width_ = width;
    height_ = height;
    return true;
}

void D3DWindow::HoldDefaultPoolBuffer(bool hold)
{
    if (!device_) return;
    auto* buffer = static_cast<IDirect3DVertexBuffer9*>(heldBuffer_);
    // Releasing when nothing is held does nothing, and so does holding twice, so calls may repeat.
    // The 96-byte buffer is only held, never drawn from. If its creation fails, nothing is held.
    if (!hold && buffer) {
        buffer->Release();
        heldBuffer_ = nullptr;
    } else if (hold && !buffer &&
               SUCCEEDED(AsDevice(device_)->CreateVertexBuffer(96, 0, 0, D3DPOOL_DEFAULT, &buffer, nullptr))) {
        heldBuffer_ = buffer;
    }
}

bool D3DWindow::SaveBackBuffer(const std::string& pngPath) const
{
    if (!device_) return false;
    IDirect3DSurface9* back = nullptr;
    // Saves whatever the last frame left in the back buffer, whether or not it was presented.
    if (FAILED(AsDevice(device_)->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) return false;
    // D3DXIFF_PNG picks the file format; the path's extension plays no part.
    const bool saved = SUCCEEDED(D3DXSaveSurfaceToFileA(pngPath.c_str(), D3DXIFF_PNG, back, nullptr, nullptr));
    back->Release();
    return saved;
}

bool D3DWindow::ReadPicture(const std::string& path, int32_t& width, int32_t& height,
                            std::vector<uint32_t>& pixels) const
{
    if (!device_) return false;
    D3DXIMAGE_INFO info{};
    // The file's own size sets both the surface size and the width and height returned.
    if (FAILED(D3DXGetImageInfoFromFileA(path.c_str(), &info))) return false;
    IDirect3DSurface9* surface = nullptr;
    // A scratch-pool surface can be loaded and locked on the CPU, and A8R8G8B8 keeps the file's
    // alpha.
    if (FAILED(AsDevice(device_)->CreateOffscreenPlainSurface(info.Width, info.Height, D3DFMT_A8R8G8B8,
                                                              D3DPOOL_SCRATCH, &surface, nullptr)))
        return false;
    // The surface already matches the picture's size, so the pixels are loaded without any
    // filtering.
    bool ok = SUCCEEDED(D3DXLoadSurfaceFromFileA(surface, nullptr, nullptr, path.c_str(), nullptr, D3DX_FILTER_NONE, 0,
                                                 nullptr));
    // width and height are set even when loading fails; pixels is filled only when both the load
    // and the copy succeed.
    width = static_cast<int32_t>(info.Width);
    height = static_cast<int32_t>(info.Height);
    ok = ok && CopyPixels(surface, width, height, pixels);
    surface->Release();
    return ok;
}

bool D3DWindow::ReadBackBuffer(std::vector<uint32_t>& pixels) const
{
    if (!device_) return false;
    IDirect3DDevice9* d = AsDevice(device_);
    IDirect3DSurface9* back = nullptr;
    // The back buffer is a default-pool render target and cannot be locked, so GetRenderTargetData
    // first copies it into a system-memory surface of the same size.
    if (FAILED(d->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) return false;
    IDirect3DSurface9* copy = nullptr;
    bool ok = SUCCEEDED(d->CreateOffscreenPlainSurface(static_cast<UINT>(width_), static_cast<UINT>(height_),
                                                      D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr)) &&
              SUCCEEDED(d->GetRenderTargetData(back, copy));
    // width_ and height_ match the back buffer because Reset updates them only after it succeeds.
    ok = ok && CopyPixels(copy, width_, height_, pixels);
    // copy is null when its creation failed. The back buffer is released on every path after
    // GetBackBuffer succeeds.
    if (copy) copy->Release();
    back->Release();
    return ok;
}

#else

// No Direct3D natively: the window never comes up and every operation reports failure.
const RawMouseRecord& D3DWindow::LastRawMouse()
{
    // A zeroed record, since no packets ever arrive.
    static const RawMouseRecord none;
    return none;
}
uint32_t D3DWindow::RawInputMessages() { return 0; }
D3DWindow::D3DWindow(int32_t width, int32_t height) : width_(width), height_(height) {}
D3DWindow::~D3DWindow() = default;
void D3DWindow::PlantInto(SimHost& host) const { host.SetDevice(0); }
bool D3DWindow::Frame(const std::function<void()>&, const std::function<void()>&, bool) { return false; }
bool D3DWindow::Reset(int32_t, int32_t) { return false; }
void D3DWindow::HoldDefaultPoolBuffer(bool) {}
bool D3DWindow::SaveBackBuffer(const std::string&) const { return false; }
bool D3DWindow::ReadPicture(const std::string&, int32_t&, int32_t&, std::vector<uint32_t>&) const { return false; }
bool D3DWindow::ReadBackBuffer(std::vector<uint32_t>&) const { return false; }

#endif

}  // namespace orvo::sim
