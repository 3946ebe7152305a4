// Device resets seen from the device's own method table.
// Implemented: the Reset entry of the device's method table is replaced once per process by one
// that runs the watch around the original (fonts' and sprites' lost/reset calls live with them in
// graphics_win32.cpp).
// Known limits: the extended device's ResetEx is not watched (the host makes a plain device).
// The table is shared by every device of the same kind, so the entry checks which device resets.
#define CINTERFACE
#include <d3d9.h>
#include <windows.h>

#include <cstddef>

#include "platform/device_reset.h"

namespace orvo::platform {
namespace {

using ResetMethod = HRESULT(STDMETHODCALLTYPE*)(IDirect3DDevice9*, D3DPRESENT_PARAMETERS*);

ResetMethod originalReset = nullptr;
IDirect3DDevice9* watchedDevice = nullptr;
DeviceResetWatch currentWatch;

// The back buffer's size after a reset: a windowed reset may leave the size to the window.
void BackBufferSize(IDirect3DDevice9* device, int32_t& width, int32_t& height)
{
    IDirect3DSurface9* back = nullptr;
    if (FAILED(device->lpVtbl->GetBackBuffer(device, 0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) return;
    D3DSURFACE_DESC description{};
    if (SUCCEEDED(back->lpVtbl->GetDesc(back, &description))) {
        width = static_cast<int32_t>(description.Width);
        height = static_cast<int32_t>(description.Height);
    }
    back->lpVtbl->Release(back);
}

HRESULT STDMETHODCALLTYPE ResetEntry(IDirect3DDevice9* device, D3DPRESENT_PARAMETERS* parameters)
{
    const bool watched = device == watchedDevice;
    if (watched && currentWatch.beforeReset) currentWatch.beforeReset(currentWatch.context);
    const HRESULT result = originalReset(device, parameters);
    if (watched && currentWatch.afterReset) {
        int32_t width = 0, height = 0;
        if (SUCCEEDED(result)) BackBufferSize(device, width, height);
        currentWatch.afterReset(currentWatch.context, SUCCEEDED(result), width, height);
    }
    return result;
}

}  // namespace

bool WatchDeviceReset(void* device, const DeviceResetWatch& watch)
{
    if (!device) return false;
    auto* d = static_cast<IDirect3DDevice9*>(device);
    void** slot = reinterpret_cast<void**>(reinterpret_cast<char*>(d->lpVtbl) + offsetof(IDirect3DDevice9Vtbl, Reset));
    if (*slot != reinterpret_cast<void*>(&ResetEntry)) {
        DWORD old = 0;
        if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return false;
        originalReset = reinterpret_cast<ResetMethod>(*slot);
        *slot = reinterpret_cast<void*>(&ResetEntry);
        VirtualProtect(slot, sizeof *slot, old, &old);
        FlushInstructionCache(GetCurrentProcess(), slot, sizeof *slot);
    }
    watchedDevice = d;
    currentWatch = watch;
    return true;
}

void StopWatchingDeviceReset(void* context)
{
    if (currentWatch.context != context) return;
    watchedDevice = nullptr;
    currentWatch = {};
}

}  // namespace orvo::platform
