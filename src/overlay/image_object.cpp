/*
 * Turns a pixel rectangle and texture coordinates into four vertices for the platform batch on
 * each Draw. A solid quad hands DrawQuad a null texture together with its colour.
 */
#include "overlay/image_object.h"

#include "platform/graphics.h"

namespace orvo {

ImageObject ImageObject::Solid(void* batch, uint32_t colour)
{
    ImageObject object(batch, nullptr);
    object.colour = colour;
    object.solid = true;
    return object;
}

void ImageObject::Draw()
{
    // A texture quad without a texture is skipped, as is any quad that is hidden or has no batch.
    if (!visible || !batch || (!texture && !solid)) return;
    const auto l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    const auto r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
    const TexCoords& c = texCoords;
    const platform::QuadVertex vertices[4] = {
        {l, t, 0.0f, 1.0f, c.uMin, c.vMin},
        {r, t, 0.0f, 1.0f, c.uMax, c.vMin},
        {l, b, 0.0f, 1.0f, c.uMin, c.vMax},
        {r, b, 0.0f, 1.0f, c.uMax, c.vMax},
    };
    platform::DrawQuad(batch, vertices, texture, colour);
}

}  // namespace orvo
