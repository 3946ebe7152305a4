// Counting entries in Direct3D 9's method tables. The tables are shared by every object of a
// kind, so one entry per method counts all devices; the counts are read around the code being
// measured. Written against the C view of the interfaces so slots are found by name.
#include "device_counters.h"

#ifdef _WIN32
#define CINTERFACE
#include <d3d9.h>
#include <windows.h>

#include <cstddef>
#endif

namespace orvo::sim {
namespace {

// The one process-wide total that every counting entry adds to; ResetDeviceCounts zeroes it and
// CountedDeviceCalls hands back a copy, so a frame's counts are whatever reached the device
// between those two calls.
DeviceCounts counts;

}  // namespace

#ifdef _WIN32

namespace {

// One counting entry: the original is kept and called with the same arguments.
#define ORVO_COUNTED(Table, Method, Counter, Params, Args)                          \
    decltype(Table##Vtbl::Method) original##Table##Method = nullptr;                 \
    HRESULT STDMETHODCALLTYPE Counted##Table##Method Params                          \
    {                                                                                \
        ++counts.Counter;                                                            \
        return original##Table##Method Args;                                         \
    }

using D = IDirect3DDevice9;
// Each use defines a holder for the table's original entry, typed from the C vtable slot by
// decltype, and a replacement with the slot's exact parameters that bumps one counter and forwards
// Args unchanged. The four draw methods all add to draws, so a frame's draw count is their sum.
ORVO_COUNTED(IDirect3DDevice9, DrawPrimitive, draws, (D * d, D3DPRIMITIVETYPE t, UINT s, UINT c), (d, t, s, c))
ORVO_COUNTED(IDirect3DDevice9, DrawIndexedPrimitive, draws,
             (D * d, D3DPRIMITIVETYPE t, INT b, UINT m, UINT n, UINT s, UINT c), (d, t, b, m, n, s, c))
ORVO_COUNTED(IDirect3DDevice9, DrawPrimitiveUP, draws, (D * d, D3DPRIMITIVETYPE t, UINT c, const void* v, UINT s),
             (d, t, c, v, s))
ORVO_COUNTED(IDirect3DDevice9, DrawIndexedPrimitiveUP, draws,
             (D * d, D3DPRIMITIVETYPE t, UINT m, UINT n, UINT c, const void* i, D3DFORMAT f, const void* v, UINT s),
             (d, t, m, n, c, i, f, v, s))
ORVO_COUNTED(IDirect3DDevice9, SetRenderState, stateChanges, (D * d, D3DRENDERSTATETYPE s, DWORD v), (d, s, v))
ORVO_COUNTED(IDirect3DDevice9, SetTextureStageState, stateChanges,
             (D * d, DWORD st, D3DTEXTURESTAGESTATETYPE s, DWORD v), (d, st, s, v))
ORVO_COUNTED(IDirect3DDevice9, SetSamplerState, stateChanges, (D * d, DWORD st, D3DSAMPLERSTATETYPE s, DWORD v),
             (d, st, s, v))
ORVO_COUNTED(IDirect3DDevice9, SetTexture, stateChanges, (D * d, DWORD st, IDirect3DBaseTexture9* t), (d, st, t))
ORVO_COUNTED(IDirect3DDevice9, SetStreamSource, stateChanges,
             (D * d, UINT n, IDirect3DVertexBuffer9* b, UINT o, UINT s), (d, n, b, o, s))
ORVO_COUNTED(IDirect3DDevice9, SetFVF, stateChanges, (D * d, DWORD f), (d, f))
ORVO_COUNTED(IDirect3DDevice9, SetVertexDeclaration, stateChanges, (D * d, IDirect3DVertexDeclaration9* v), (d, v))
ORVO_COUNTED(IDirect3DDevice9, SetVertexShader, stateChanges, (D * d, IDirect3DVertexShader9* s), (d, s))
ORVO_COUNTED(IDirect3DDevice9, SetPixelShader, stateChanges, (D * d, IDirect3DPixelShader9* s), (d, s))
ORVO_COUNTED(IDirect3DDevice9, SetTransform, stateChanges, (D * d, D3DTRANSFORMSTATETYPE s, const D3DMATRIX* m),
             (d, s, m))
ORVO_COUNTED(IDirect3DDevice9, SetViewport, stateChanges, (D * d, const D3DVIEWPORT9* v), (d, v))
ORVO_COUNTED(IDirect3DDevice9, SetIndices, stateChanges, (D * d, IDirect3DIndexBuffer9* i), (d, i))
ORVO_COUNTED(IDirect3DDevice9, SetScissorRect, stateChanges, (D * d, const RECT* r), (d, r))
ORVO_COUNTED(IDirect3DVertexBuffer9, Lock, locks, (IDirect3DVertexBuffer9 * b, UINT o, UINT s, void** p, DWORD f),
             (b, o, s, p, f))
ORVO_COUNTED(IDirect3DIndexBuffer9, Lock, locks, (IDirect3DIndexBuffer9 * b, UINT o, UINT s, void** p, DWORD f),
             (b, o, s, p, f))
ORVO_COUNTED(IDirect3DTexture9, LockRect, locks,
             (IDirect3DTexture9 * t, UINT l, D3DLOCKED_RECT* r, const RECT* a, DWORD f), (t, l, r, a, f))
ORVO_COUNTED(IDirect3DSurface9, LockRect, locks, (IDirect3DSurface9 * s, D3DLOCKED_RECT* r, const RECT* a, DWORD f),
             (s, r, a, f))
ORVO_COUNTED(IDirect3DStateBlock9, Capture, stateBlocks, (IDirect3DStateBlock9 * s), (s))
ORVO_COUNTED(IDirect3DStateBlock9, Apply, stateBlocks, (IDirect3DStateBlock9 * s), (s))

#undef ORVO_COUNTED

template <class Original>
void Replace(void* object, size_t offset, void* entry, Original& original)
{
    // The object's first word is its method table pointer; offset is the byte position of the
    // method's slot in that table, as given by offsetof on the C view's Vtbl struct.
    void** slot = reinterpret_cast<void**>(*static_cast<char**>(object) + offset);
    // A slot that already holds the counting entry is left alone, so original is never overwritten
    // with the counting entry itself, which would make that entry call itself forever.
    if (*slot == entry) return;
    DWORD old = 0;
    // Method tables can sit in read-only pages. If the protection cannot be changed, the slot
    // keeps the real method and nothing is counted for it.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return;
    // The real method is saved before the slot changes, so the counting entry always has something
    // to forward to once it can be reached.
    original = reinterpret_cast<Original>(*slot);
    *slot = entry;
    // The page goes back to whatever protection it had before.
    VirtualProtect(slot, sizeof *slot, old, &old);
}

// Pairs a slot's offset with the counting entry and the original holder generated for the same
// table and method, so all three are matched by name.
#define ORVO_REPLACE(object, Table, Method) \
    Replace(object, offsetof(Table##Vtbl, Method), reinterpret_cast<void*>(&Counted##Table##Method), original##Table##Method)

}  // namespace

bool CountDeviceCalls(void* device)
{
    // Set only after every table has been visited; later calls, whatever device they pass, return
    // true without touching any table.
    static bool placed = false;
    // A null device places nothing and reports false.
    if (!device) return false;
    if (placed) return true;
    auto* d = static_cast<IDirect3DDevice9*>(device);
    ORVO_REPLACE(d, IDirect3DDevice9, DrawPrimitive);
    ORVO_REPLACE(d, IDirect3DDevice9, DrawIndexedPrimitive);
    ORVO_REPLACE(d, IDirect3DDevice9, DrawPrimitiveUP);
    ORVO_REPLACE(d, IDirect3DDevice9, DrawIndexedPrimitiveUP);
    ORVO_REPLACE(d, IDirect3DDevice9, SetRenderState);
    ORVO_REPLACE(d, IDirect3DDevice9, SetTextureStageState);
    ORVO_REPLACE(d, IDirect3DDevice9, SetSamplerState);
    ORVO_REPLACE(d, IDirect3DDevice9, SetTexture);
    ORVO_REPLACE(d, IDirect3DDevice9, SetStreamSource);
    ORVO_REPLACE(d, IDirect3DDevice9, SetFVF);
    ORVO_REPLACE(d, IDirect3DDevice9, SetVertexDeclaration);
    ORVO_REPLACE(d, IDirect3DDevice9, SetVertexShader);
    ORVO_REPLACE(d, IDirect3DDevice9, SetPixelShader);
    ORVO_REPLACE(d, IDirect3DDevice9, SetTransform);
    ORVO_REPLACE(d, IDirect3DDevice9, SetViewport);
    ORVO_REPLACE(d, IDirect3DDevice9, SetIndices);
    ORVO_REPLACE(d, IDirect3DDevice9, SetScissorRect);

    // The resources' tables, found through one throwaway object of each kind.
    IDirect3DVertexBuffer9* vertices = nullptr;
    // A throwaway 64-byte managed buffer, needed only to reach the vertex buffer table; it is
    // released at once while the replaced entry stays. If creation fails, locks of that kind go
    // uncounted but the function still reports success.
    if (SUCCEEDED(d->lpVtbl->CreateVertexBuffer(d, 64, 0, 0, D3DPOOL_MANAGED, &vertices, nullptr))) {
        ORVO_REPLACE(vertices, IDirect3DVertexBuffer9, Lock);
        vertices->lpVtbl->Release(vertices);
    }
    IDirect3DIndexBuffer9* indices = nullptr;
    if (SUCCEEDED(d->lpVtbl->CreateIndexBuffer(d, 64, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr))) {
        ORVO_REPLACE(indices, IDirect3DIndexBuffer9, Lock);
        indices->lpVtbl->Release(indices);
    }
    // A 1 x 1 texture gives the texture table, and its level-0 surface the surface table;
    // GetSurfaceLevel adds a reference, which is why the surface is released separately before the
    // texture.
    IDirect3DTexture9* texture = nullptr;
    if (SUCCEEDED(d->lpVtbl->CreateTexture(d, 1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr))) {
        ORVO_REPLACE(texture, IDirect3DTexture9, LockRect);
        IDirect3DSurface9* surface = nullptr;
        if (SUCCEEDED(texture->lpVtbl->GetSurfaceLevel(texture, 0, &surface))) {
            ORVO_REPLACE(surface, IDirect3DSurface9, LockRect);
            surface->lpVtbl->Release(surface);
        }
        texture->lpVtbl->Release(texture);
    }
    IDirect3DStateBlock9* block = nullptr;
    // Any state block reaches the state block table, so a pixel-state block is enough for Capture
    // and Apply to be counted on blocks of every type.
    if (SUCCEEDED(d->lpVtbl->CreateStateBlock(d, D3DSBT_PIXELSTATE, &block))) {
        ORVO_REPLACE(block, IDirect3DStateBlock9, Capture);
        ORVO_REPLACE(block, IDirect3DStateBlock9, Apply);
        block->lpVtbl->Release(block);
    }
    placed = true;
    return true;
}

#undef ORVO_REPLACE

#else

// Without Direct3D nothing is placed, and the counts stay at zero.
bool CountDeviceCalls(void*) { return false; }

#endif

// Returned by value, so the caller's copy no longer changes as drawing goes on.
DeviceCounts CountedDeviceCalls() { return counts; }

void ResetDeviceCounts() { counts = DeviceCounts{}; }

}  // namespace orvo::sim
