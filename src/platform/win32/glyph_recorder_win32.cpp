/*
 * Implements the sprite drawer's COM interface so that a D3DX font drawing into it has each glyph
 * recorded rather than rendered. The font finds the recorder through QueryInterface, may set a
 * transform with SetTransform, and calls Draw once per glyph. Draw copies the glyph's texture,
 * source rectangle, centre, position and colour, together with the current transform, into a
 * SpriteDraw and hands it to the sink at once. The transform is the only state kept between calls,
 * so each glyph carries whatever transform was set last.
 */
#include "platform/win32/glyph_recorder_win32.h"

namespace orvo::platform {
namespace {

// The sprite interface's identity ({BA0B762D-7D28-43EC-B9DC-2F84443B0614}), kept here so no
// file has to define every D3DX interface's.
constexpr GUID kSpriteInterface = {0xba0b762d, 0x7d28, 0x43ec, {0xb9, 0xdc, 0x2f, 0x84, 0x44, 0x3b, 0x06, 0x14}};

D3DXMATRIX Identity()
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    return m;
}

}  // namespace

GlyphRecorder::GlyphRecorder(IDirect3DDevice9* device, GlyphSink& sink)
    : device_(device), sink_(sink), transform_(Identity())
{
}

// Answers the sprite interface and IUnknown with this same object, taking a reference as COM
// requires; any other interface is refused with the out pointer cleared.
HRESULT GlyphRecorder::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    if (IsEqualGUID(riid, kSpriteInterface) || IsEqualGUID(riid, IID_IUnknown)) {
        *object = this;
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG GlyphRecorder::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG GlyphRecorder::Release() { return static_cast<ULONG>(InterlockedDecrement(&references_)); }

HRESULT GlyphRecorder::GetDevice(IDirect3DDevice9** device)
{
    if (!device) return D3DERR_INVALIDCALL;
    *device = device_;
    // The caller gets a reference of its own to the device and must release it.
    device_->AddRef();
    return D3D_OK;
}

HRESULT GlyphRecorder::GetTransform(D3DXMATRIX* transform)
{
    if (!transform) return D3DERR_INVALIDCALL;
    *transform = transform_;
    return D3D_OK;
}

HRESULT GlyphRecorder::SetTransform(const D3DXMATRIX* transform)
{
    if (!transform) return D3DERR_INVALIDCALL;
    // The stored matrix is stamped onto every glyph that Draw records from now on.
    transform_ = *transform;
    return D3D_OK;
}

HRESULT GlyphRecorder::SetWorldViewRH(const D3DXMATRIX*, const D3DXMATRIX*) { return E_NOTIMPL; }
HRESULT GlyphRecorder::SetWorldViewLH(const D3DXMATRIX*, const D3DXMATRIX*) { return E_NOTIMPL; }
HRESULT GlyphRecorder::Begin(DWORD) { return D3D_OK; }
HRESULT GlyphRecorder::Flush() { return D3D_OK; }
HRESULT GlyphRecorder::End() { return D3D_OK; }
HRESULT GlyphRecorder::OnLostDevice() { return D3D_OK; }
// The recorder holds no device objects of its own, so there is nothing to give up or remake around
// a reset.
HRESULT GlyphRecorder::OnResetDevice() { return D3D_OK; }

HRESULT GlyphRecorder::Draw(IDirect3DTexture9* texture, const RECT* rect, const D3DXVECTOR3* center,
                            const D3DXVECTOR3* position, D3DCOLOR color)
{
    if (!texture) return D3DERR_INVALIDCALL;
    SpriteDraw glyph;
    glyph.texture = texture;
    // A null rectangle leaves source unset and marks the glyph as using the whole texture; a null
    // centre or position keeps the zero vector.
    glyph.hasSource = rect != nullptr;
    if (rect) glyph.source = *rect;
    if (center) glyph.center = *center;
    if (position) glyph.position = *position;
    glyph.transform = transform_;
    glyph.color = color;
    // The texture pointer is passed on without a reference being taken.
    sink_.Glyph(glyph);
    return D3D_OK;
}

}  // namespace orvo::platform
