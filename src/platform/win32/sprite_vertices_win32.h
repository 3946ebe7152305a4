#pragma once
// The six vertices (two triangles) the sprite drawer makes of a sprite, worked out as it does:
// the source's size at position less centre, texture coordinates of the source over the
// texture's size, all through the sprite's transform. Drawn with the sprite drawer's states
// (overlay_states_win32.h) they give its very pixels, from a vertex buffer of ours.
#include <d3d9.h>
#include <d3dx9.h>

#include "platform/draw_order.h"
#include "platform/win32/glyph_recorder_win32.h"

namespace orvo::platform {

struct SpriteVertex {
    D3DXVECTOR3 position;
    D3DCOLOR color;
    D3DXVECTOR2 uv;
};
static_assert(sizeof(SpriteVertex) == 24);

inline constexpr D3DVERTEXELEMENT9 kSpriteVertexElements[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_COLOR, 0},
    {0, 16, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    D3DDECL_END(),
};

// False when the texture cannot say its size.
bool MakeSpriteVertices(const SpriteDraw& sprite, SpriteVertex (&vertices)[6]);

// The screen pixels the vertices may cover (the drawer's projection puts them half a pixel up
// and left; the box keeps a pixel's margin all round).
[[nodiscard]] ScreenBox SpriteScreenBox(const SpriteVertex (&vertices)[6]);

}  // namespace orvo::platform
