// Drawing with Direct3D 9 and D3DX9 on the host's device.
// Implemented: D3DX fonts (create, measure, draw), textures from files and 1x1 colour textures,
// screen quads from default-pool vertex buffers, sprites with a transform.
// Known limits: quads live in the default pool; their owners release them before a device reset.
#include "platform/device_reset.h"
#include "platform/graphics.h"

#include <d3d9.h>
#include <d3dx9.h>

#include <cstring>

namespace orvo::platform {
namespace {

constexpr DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_TEX1;  // 0x104
constexpr UINT kQuadBytes = 4 * sizeof(QuadVertex);        // 96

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
    d.FaceName[sizeof d.FaceName - 1] = '\0';
    ID3DXFont* font = nullptr;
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
    const int height = AsFont(font)->DrawTextA(nullptr, text, -1, &r, format | DT_CALCRECT, 0xFFFFFFFF);
    rect = {r.left, r.top, r.right, r.bottom};
    return height;
}

void DrawFontText(void* font, const char* text, const Rect& rect, uint32_t format, uint32_t argb)
{
    if (!font || !text) return;
    RECT r = ToRect(rect);
    AsFont(font)->DrawTextA(nullptr, text, -1, &r, format, argb);
}

void FontDeviceLost(void* font)
{
    if (font) AsFont(font)->OnLostDevice();
}

void FontDeviceReset(void* font)
{
    if (font) AsFont(font)->OnResetDevice();
}

void SpriteDeviceLost(void* sprite)
{
    if (sprite) static_cast<ID3DXSprite*>(sprite)->OnLostDevice();
}

void SpriteDeviceReset(void* sprite)
{
    if (sprite) static_cast<ID3DXSprite*>(sprite)->OnResetDevice();
}

void* LoadTexture(void* device, const char* path)
{
    if (!device || !path) return nullptr;
    IDirect3DTexture9* texture = nullptr;
    D3DXCreateTextureFromFileA(AsDevice(device), path, &texture);
    return texture;
}

void* CreateColorTexture(void* device, uint32_t argb)
{
    if (!device) return nullptr;
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(AsDevice(device)->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr)))
        return nullptr;
    D3DLOCKED_RECT locked{};
    if (SUCCEEDED(texture->LockRect(0, &locked, nullptr, 0))) {
        *static_cast<uint32_t*>(locked.pBits) = argb;
        texture->UnlockRect(0);
    }
    return texture;
}

void ReleaseTexture(void* texture)
{
    if (texture) static_cast<IDirect3DTexture9*>(texture)->Release();
}

void* CreateQuad(void* device, const QuadVertex (&vertices)[4])
{
    if (!device) return nullptr;
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (FAILED(AsDevice(device)->CreateVertexBuffer(kQuadBytes, 0, kQuadFvf, D3DPOOL_DEFAULT, &buffer, nullptr)))
        return nullptr;
    void* bytes = nullptr;
    if (FAILED(buffer->Lock(0, kQuadBytes, &bytes, 0))) {
        buffer->Release();
        return nullptr;
    }
    std::memcpy(bytes, vertices, kQuadBytes);
    buffer->Unlock();
    return buffer;
}

void ReleaseQuad(void* quad)
{
    if (quad) static_cast<IDirect3DVertexBuffer9*>(quad)->Release();
}

void DrawQuad(void* device, void* quad, void* texture)
{
    if (!device || !quad) return;
    IDirect3DDevice9* d = AsDevice(device);
    d->SetTexture(0, static_cast<IDirect3DTexture9*>(texture));
    d->SetStreamSource(0, static_cast<IDirect3DVertexBuffer9*>(quad), 0, sizeof(QuadVertex));
    d->SetFVF(kQuadFvf);
    d->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}

void* CreateSprite(void* device)
{
    if (!device) return nullptr;
    ID3DXSprite* sprite = nullptr;
    if (FAILED(D3DXCreateSprite(AsDevice(device), &sprite))) return nullptr;
    return sprite;
}

void ReleaseSprite(void* sprite)
{
    if (sprite) static_cast<ID3DXSprite*>(sprite)->Release();
}

void DrawSprite(void* sprite, void* texture, const Matrix4& transform, const Rect* source, uint32_t argb)
{
    if (!sprite || !texture) return;
    auto* s = static_cast<ID3DXSprite*>(sprite);
    D3DXMATRIX matrix;
    std::memcpy(&matrix, transform.m, sizeof transform.m);
    RECT r{};
    if (source) r = ToRect(*source);
    if (FAILED(s->Begin(D3DXSPRITE_ALPHABLEND))) return;
    s->SetTransform(&matrix);
    s->Draw(static_cast<IDirect3DTexture9*>(texture), source ? &r : nullptr, nullptr, nullptr, argb);
    s->End();
}

}  // namespace orvo::platform
