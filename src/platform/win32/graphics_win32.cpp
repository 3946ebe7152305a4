// Fonts and textures on the host's Direct3D 9 device, with D3DX9. Drawing them is the draw
// batch's (draw_batch_win32.cpp).
// Implemented: D3DX fonts (create, measure, their device objects around a reset), textures
// from picture files.
#include "platform/device_reset.h"
#include "platform/graphics.h"

#include <d3d9.h>
#include <d3dx9.h>

#include <cstring>

namespace orvo::platform {
namespace {

// The handles the platform layer passes as void* are these Direct3D and D3DX interface pointers.
IDirect3DDevice9* AsDevice(void* device) { return static_cast<IDirect3DDevice9*>(device); }
ID3DXFont* AsFont(void* font) { return static_cast<ID3DXFont*>(font); }

RECT ToRect(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

void* CreateTextFont(void* device, const FontDescription& description)
{
    if (!device) return nullptr;
    D3DXFONT_DESCA d{};
    d.Height = description.height;
    d.Width = description.width;
    d.Weight = description.weight;
    d.MipLevels = description.mipLevels;
    d.Italic = description.italic;
    d.CharSet = description.charSet;
    d.OutputPrecision = description.outputPrecision;
    d.Quality = description.quality;
    d.PitchAndFamily = description.pitchAndFamily;
    std::memcpy(d.FaceName, description.face, sizeof d.FaceName);
    // Forcing the last byte to a terminator cuts short a face name that fills the whole array.
    d.FaceName[sizeof d.FaceName - 1] = '\0';
    ID3DXFont* font = nullptr;
    // On success the caller owns the font's single reference, which ReleaseTextFont gives back.
    if (FAILED(D3DXCreateFontIndirectA(AsDevice(device), &d, &font))) return nullptr;
    return font;
}

void ReleaseTextFont(void* font)
{
    if (font) AsFont(font)->Release();
}

int32_t MeasureFontText(void* font, const char* text, uint32_t format, Rect& rect)
{
    if (!font || !text) return 0;
    RECT r = ToRect(rect);
    // DT_CALCRECT makes DrawTextA size the text instead of drawing it, with no sprite. A length of
    // -1 reads up to the terminator, and the colour plays no part. The returned height and the
    // widened rectangle both go back to the caller.
    const int height = AsFont(font)->DrawTextA(nullptr, text, -1, &r, format | DT_CALCRECT, 0xFFFFFFFF);
    rect = {r.left, r.top, r.right, r.bottom};
    return height;
}

// A D3DX font's OnLostDevice has to come before the device is reset, and its OnResetDevice after.
void FontDeviceLost(void* font)
{
    if (font) AsFont(font)->OnLostDevice();
}

void FontDeviceReset(void* font)
{
    if (font) AsFont(font)->OnResetDevice();
}

void* LoadTexture(void* device, const char* path)
{
    if (!device || !path) return nullptr;
    IDirect3DTexture9* texture = nullptr;
    D3DXCreateTextureFromFileA(AsDevice(device), path, &texture);
    return texture;
}

void ReleaseTexture(void* texture)
{
    if (texture) static_cast<IDirect3DTexture9*>(texture)->Release();
}

}  // namespace orvo::platform
