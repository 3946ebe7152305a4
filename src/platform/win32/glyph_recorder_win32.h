#pragma once
// A sprite drawer of our own that the D3DX font draws its glyphs into: the font lays the text
// out and hands over each glyph (its texture, the glyph's rectangle in it and where it goes),
// and the recorder passes them on to a sink instead of drawing.
// Known limits: Begin, Flush and End do nothing; the world and view transforms are refused.
#include <d3d9.h>
#include <d3dx9.h>

namespace orvo::platform {

// One sprite as the sprite drawer takes it.
struct SpriteDraw {
    IDirect3DTexture9* texture = nullptr;
    RECT source{};
    bool hasSource = false;  // false: the whole texture
    D3DXVECTOR3 center{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 position{0.0f, 0.0f, 0.0f};
    D3DXMATRIX transform;
    D3DCOLOR color = 0xFFFFFFFF;
};

class GlyphSink {
public:
    virtual void Glyph(const SpriteDraw& glyph) = 0;

protected:
    ~GlyphSink() = default;
};

// Lives inside its owner: reference counts are kept for the font's sake and never free it.
class GlyphRecorder final : public ID3DXSprite {
public:
    GlyphRecorder(IDirect3DDevice9* device, GlyphSink& sink);

    STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetDevice)(IDirect3DDevice9** device) override;
    STDMETHOD(GetTransform)(D3DXMATRIX* transform) override;
    STDMETHOD(SetTransform)(const D3DXMATRIX* transform) override;
    STDMETHOD(SetWorldViewRH)(const D3DXMATRIX* world, const D3DXMATRIX* view) override;
    STDMETHOD(SetWorldViewLH)(const D3DXMATRIX* world, const D3DXMATRIX* view) override;
    STDMETHOD(Begin)(DWORD flags) override;
    STDMETHOD(Draw)(IDirect3DTexture9* texture, const RECT* rect, const D3DXVECTOR3* center,
                    const D3DXVECTOR3* position, D3DCOLOR color) override;
    STDMETHOD(Flush)() override;
    STDMETHOD(End)() override;
    STDMETHOD(OnLostDevice)() override;
    STDMETHOD(OnResetDevice)() override;

private:
    IDirect3DDevice9* device_;
    GlyphSink& sink_;
    D3DXMATRIX transform_;
    LONG references_ = 1;
};

}  // namespace orvo::platform
