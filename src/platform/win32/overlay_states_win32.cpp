/*
 * Sets up the overlay's Direct3D 9 device states and records them into state blocks. SetWayStates
 * applies one shared list of render states, a stage 0 that modulates texture by vertex colour, and
 * the per-way alpha test and sampler values that StatesOf picks. Recorded wraps such a setter
 * between BeginStateBlock and EndStateBlock, so its calls are captured instead of applied.
 * RecordWayStates builds the block for one way. RecordTouchedStates records the sprite way plus
 * the transforms, vertex format, stream and texture, so its block names every state either way
 * sets. SetSpriteTransforms is also used on its own, because the way blocks hold no transforms.
 */
#include "platform/win32/overlay_states_win32.h"

#include <d3dx9.h>

#include <utility>

namespace orvo::platform {
namespace {

// The states both ways set alike: blending over the picture, nothing of the host's depth, fog,
// stencil, clipping planes or shaders.
constexpr std::pair<D3DRENDERSTATETYPE, DWORD> kCommonRender[] = {
    {D3DRS_ZENABLE, FALSE},
    {D3DRS_ZWRITEENABLE, FALSE},
    {D3DRS_ALPHABLENDENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
    {D3DRS_BLENDOP, D3DBLENDOP_ADD},
    {D3DRS_SEPARATEALPHABLENDENABLE, FALSE},
    {D3DRS_ALPHAREF, 0},
    {D3DRS_CULLMODE, D3DCULL_NONE},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
    {D3DRS_LIGHTING, FALSE},
    {D3DRS_FOGENABLE, FALSE},
    {D3DRS_RANGEFOGENABLE, FALSE},
    {D3DRS_SPECULARENABLE, FALSE},
    {D3DRS_STENCILENABLE, FALSE},
    {D3DRS_SCISSORTESTENABLE, FALSE},
    {D3DRS_CLIPPING, TRUE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_COLORWRITEENABLE, 0xF},
    {D3DRS_SRGBWRITEENABLE, FALSE},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE},
    {D3DRS_ENABLEADAPTIVETESSELLATION, FALSE},
    {D3DRS_WRAP0, 0},
};

// Stage 0 multiplies the texture's colour and alpha by the vertex diffuse ones. For example, a
// texel of alpha 255 drawn with a vertex alpha of 128 comes out at 128, which the blend states
// then use.
constexpr std::pair<D3DTEXTURESTAGESTATETYPE, DWORD> kStage0[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {D3DTSS_ALPHAOP, D3DTOP_MODULATE},
    {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    {D3DTSS_TEXCOORDINDEX, 0},         {D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
    {D3DTSS_RESULTARG, D3DTA_CURRENT},
};

// Holds the states in which the two ways differ; StatesOf fills them and SetWayStates applies them
// after the shared list.
struct WayStates {
    DWORD alphaTest, alphaFunc;
    DWORD address, magFilter, minFilter, mipFilter, maxAnisotropy;
};

// Quads: no alpha test, the base level filtered linearly and repeated, as the host left the
// device for its overlay. Sprites: what the sprite drawer sets, from the device's abilities.
WayStates StatesOf(IDirect3DDevice9* device, DrawWay way)
{
    if (way == DrawWay::Quads) return {FALSE, D3DCMP_ALWAYS, D3DTADDRESS_WRAP, D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_NONE, 1};
    D3DCAPS9 caps{};
    // The sprite values depend on what this device reports it can do.
    device->GetDeviceCaps(&caps);
    const DWORD filters = caps.TextureFilterCaps;
    // The caps value itself is passed as the alpha test enable: the test is on when the device
    // reports any alpha comparison and off when it reports none. With ALPHAREF 0 and GREATER,
    // texels of alpha 0 are discarded. Anisotropic filtering is used only where offered, else
    // linear; mip levels are blended linearly where possible, else point-sampled.
    return {caps.AlphaCmpCaps,
            D3DCMP_GREATER,
            D3DTADDRESS_CLAMP,
            static_cast<DWORD>((filters & D3DPTFILTERCAPS_MAGFANISOTROPIC) ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR),
            static_cast<DWORD>((filters & D3DPTFILTERCAPS_MINFANISOTROPIC) ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR),
            static_cast<DWORD>((filters & D3DPTFILTERCAPS_MIPFLINEAR) ? D3DTEXF_LINEAR : D3DTEXF_POINT),
            caps.MaxAnisotropy};
}

void SetWayStates(IDirect3DDevice9* d, const WayStates& s)
{
    // The shared list goes first, then the per-way alpha test and sampler values.
    for (const auto& [state, value] : kCommonRender) d->SetRenderState(state, value);
    d->SetRenderState(D3DRS_ALPHATESTENABLE, s.alphaTest);
    d->SetRenderState(D3DRS_ALPHAFUNC, s.alphaFunc);
    for (const auto& [state, value] : kStage0) d->SetTextureStageState(0, state, value);
    // Disabling stage 1 ends the texture cascade after stage 0, so nothing left in later stages
    // takes part.
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    d->SetSamplerState(0, D3DSAMP_ADDRESSU, s.address);
    d->SetSamplerState(0, D3DSAMP_ADDRESSV, s.address);
    d->SetSamplerState(0, D3DSAMP_MAGFILTER, s.magFilter);
    d->SetSamplerState(0, D3DSAMP_MINFILTER, s.minFilter);
    d->SetSamplerState(0, D3DSAMP_MIPFILTER, s.mipFilter);
    d->SetSamplerState(0, D3DSAMP_MAXANISOTROPY, s.maxAnisotropy);
    // A value of 0 lets every mip level be used, starting from the largest.
    d->SetSamplerState(0, D3DSAMP_MAXMIPLEVEL, 0);
    d->SetSamplerState(0, D3DSAMP_MIPMAPLODBIAS, 0);
    d->SetSamplerState(0, D3DSAMP_SRGBTEXTURE, 0);
    // Null shaders put vertex and pixel processing on the fixed pipeline that the states above
    // configure.
    d->SetVertexShader(nullptr);
    d->SetPixelShader(nullptr);
}

IDirect3DStateBlock9* Recorded(IDirect3DDevice9* device, void (*record)(IDirect3DDevice9*, DrawWay), DrawWay way)
{
    // Between BeginStateBlock and EndStateBlock the device records the calls instead of applying
    // them, so building a block leaves the current states untouched. The result is null if either
    // call fails.
    if (FAILED(device->BeginStateBlock())) return nullptr;
    record(device, way);
    IDirect3DStateBlock9* block = nullptr;
    if (FAILED(device->EndStateBlock(&block))) return nullptr;
    return block;
}

}  // namespace

IDirect3DStateBlock9* RecordWayStates(IDirect3DDevice9* device, DrawWay way)
{
    // A lambda with no captures converts to the plain function pointer that Recorded takes.
    return Recorded(device, [](IDirect3DDevice9* d, DrawWay w) { SetWayStates(d, StatesOf(d, w)); }, way);
}

IDirect3DStateBlock9* RecordTouchedStates(IDirect3DDevice9* device)
{
    return Recorded(
        device,
        [](IDirect3DDevice9* d, DrawWay) {
            // The way argument is ignored: the sprite way sets the same state types as quads, so
            // this block covers both.
            SetWayStates(d, StatesOf(d, DrawWay::Sprites));
            SetSpriteTransforms(d);
            // Resetting the vertex format, declaration, stream 0 and texture 0 adds them to the
            // block, so a later Capture on it saves what the host had bound there.
            d->SetFVF(0);
            d->SetVertexDeclaration(nullptr);
            d->SetStreamSource(0, nullptr, 0, 0);
            d->SetTexture(0, nullptr);
        },
        DrawWay::Sprites);
}

void SetSpriteTransforms(IDirect3DDevice9* device)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    device->SetTransform(D3DTS_WORLD, &identity);
    device->SetTransform(D3DTS_VIEW, &identity);
    D3DVIEWPORT9 vp{};
    device->GetViewport(&vp);
    // Pixel centres on whole pixels, as the sprite drawer projects.
    D3DXMATRIX projection;
    // Left and right are X+0.5 and X+Width+0.5; bottom and top are swapped so that y grows
    // downward. For an 800 by 600 viewport at 0,0, x runs from 0.5 to 800.5 and y from 0.5 at the
    // top to 600.5 at the bottom.
    D3DXMatrixOrthoOffCenterLH(&projection, static_cast<float>(vp.X) + 0.5f, static_cast<float>(vp.Width) + vp.X + 0.5f,
                               static_cast<float>(vp.Height) + vp.Y + 0.5f, static_cast<float>(vp.Y) + 0.5f, vp.MinZ,
                               vp.MaxZ);
    device->SetTransform(D3DTS_PROJECTION, &projection);
}

}  // namespace orvo::platform
