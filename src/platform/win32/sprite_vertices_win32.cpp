/*
 * Builds the sprite drawer's two triangles for one recorded sprite and finds their box on screen.
 * MakeSpriteVertices reads the size of the texture's top level and takes the source rectangle or
 * else the whole texture. It fills four corners, repeats two of them for the second triangle, and
 * then transforms all six positions. SpriteScreenBox takes the box around the transformed result.
 */
#include "platform/win32/sprite_vertices_win32.h"

namespace orvo::platform {

bool MakeSpriteVertices(const SpriteDraw& sprite, SpriteVertex (&v)[6])
{
    D3DSURFACE_DESC texture{};
    if (!sprite.texture || FAILED(sprite.texture->GetLevelDesc(0, &texture))) return false;
    const RECT r = sprite.hasSource ? sprite.source
                                    : RECT{0, 0, static_cast<LONG>(texture.Width), static_cast<LONG>(texture.Height)};
    // The drawer's own sums, in its order, so every float comes out the same.
    const float width = static_cast<float>(r.right) - static_cast<float>(r.left);
    const float height = static_cast<float>(r.bottom) - static_cast<float>(r.top);
    const D3DXVECTOR3& p = sprite.position;
    const D3DXVECTOR3& c = sprite.center;
    // For example, a 16 by 16 source at (32,0) in a 256 by 128 texture, placed at (100,50) with no
    // centre, spans x 100 to 116 and y 50 to 66, with u from 0.125 to 0.1875 and v from 0 to
    // 0.125.
    const float left = p.x - c.x, right = width + p.x - c.x;
    const float top = p.y - c.y, bottom = height + p.y - c.y;
    const float z = p.z - c.z;
    const auto w = static_cast<float>(texture.Width), h = static_cast<float>(texture.Height);
    const float u0 = static_cast<float>(r.left) / w, u1 = static_cast<float>(r.right) / w;
    const float v0 = static_cast<float>(r.top) / h, v1 = static_cast<float>(r.bottom) / h;
    v[0] = {{left, top, z}, sprite.color, {u0, v0}};
    v[1] = {{right, top, z}, sprite.color, {u1, v0}};
    v[2] = {{right, bottom, z}, sprite.color, {u1, v1}};
    v[3] = {{left, bottom, z}, sprite.color, {u0, v1}};
    // The two triangles are corners 0,1,2 and 3,0,2.
    v[4] = v[0];
    v[5] = v[2];
    // The 24-byte stride steps over colour and uv, so only the positions are transformed, in
    // place.
    D3DXVec3TransformCoordArray(&v[0].position, sizeof(SpriteVertex), &v[0].position, sizeof(SpriteVertex),
                                &sprite.transform, 6);
    return true;
}

ScreenBox SpriteScreenBox(const SpriteVertex (&v)[6])
{
    ScreenBox box{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (const SpriteVertex& vertex : v)
        box = Union(box, {vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
    // For example, corners from x 10 to 20 give a box from 8.5 to 20.5.
    return {box.left - 1.5f, box.top - 1.5f, box.right + 0.5f, box.bottom + 0.5f};
}

}  // namespace orvo::platform
