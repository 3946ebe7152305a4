#include "overlay/image_object.h"

#include "platform/graphics.h"

namespace orvo {

ImageObject::ImageObject(void* device, void* texture, void* ownTexture)
    : device(device), texture(texture), ownTexture(ownTexture), useOwnTexture(ownTexture != nullptr)
{
}

ImageObject::~ImageObject()
{
    platform::ReleaseQuad(vertexBuffer_);
    platform::ReleaseTexture(ownTexture);
}

void ImageObject::Rebuild()
{
    platform::ReleaseQuad(vertexBuffer_);
    vertexBuffer_ = nullptr;
    const auto l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    const auto r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
    const TexCoords& c = texCoords;
    const platform::QuadVertex vertices[4] = {
        {l, t, 0.0f, 1.0f, c.uMin, c.vMin},
        {r, t, 0.0f, 1.0f, c.uMax, c.vMin},
        {l, b, 0.0f, 1.0f, c.uMin, c.vMax},
        {r, b, 0.0f, 1.0f, c.uMax, c.vMax},
    };
    vertexBuffer_ = platform::CreateQuad(device, vertices);
}

void ImageObject::DeviceLost()
{
    platform::ReleaseQuad(vertexBuffer_);
    vertexBuffer_ = nullptr;
}

void ImageObject::Draw()
{
    if (!visible || !device || !vertexBuffer_) return;
    platform::DrawQuad(device, vertexBuffer_, useOwnTexture ? ownTexture : texture);
}

}  // namespace orvo
