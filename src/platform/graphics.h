#pragma once
// Drawing over the host's picture with the host's Direct3D 9 device. Device, fonts, textures,
// quads and sprites cross this boundary as opaque handles; null stands for "none" everywhere
// and every call tolerates it.
#include <cstdint>

#include "platform/window.h"

namespace orvo::platform {

// Text format flags, bit for bit those of the D3DX text drawer.
namespace text_format {
inline constexpr uint32_t kTopLeft = 0x0;
inline constexpr uint32_t kCenter = 0x1;
inline constexpr uint32_t kRight = 0x2;
inline constexpr uint32_t kVCenter = 0x4;
inline constexpr uint32_t kBottom = 0x8;
inline constexpr uint32_t kWordBreak = 0x10;
inline constexpr uint32_t kSingleLine = 0x20;
inline constexpr uint32_t kNoClip = 0x100;
inline constexpr uint32_t kCalcRect = 0x400;
}  // namespace text_format

struct FontDescription {
    int32_t height = 0;  // pixels
    uint32_t width = 0;
    uint32_t weight = 400;
    uint32_t mipLevels = 1;
    bool italic = false;
    uint8_t charSet = 1;  // default character set
    uint8_t outputPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char face[32] = {};  // at most 31 characters and the terminator
};

[[nodiscard]] void* CreateTextFont(void* device, const FontDescription& description);
void ReleaseTextFont(void* font);
// Fits rect to the text as the font would draw it with format (the calculate flag is added)
// and returns the text's height in pixels; 0 without a font.
int32_t MeasureFontText(void* font, const char* text, uint32_t format, Rect& rect);
void DrawFontText(void* font, const char* text, const Rect& rect, uint32_t format, uint32_t argb);

// A texture from a picture file; null when it cannot be loaded.
[[nodiscard]] void* LoadTexture(void* device, const char* path);
// A 1x1 managed A8R8G8B8 texture holding one pixel.
[[nodiscard]] void* CreateColorTexture(void* device, uint32_t argb);
void ReleaseTexture(void* texture);

// One vertex of a pre-transformed screen quad (XYZRHW | TEX1, 24 bytes).
struct QuadVertex {
    float x, y, z, rhw, u, v;
};
static_assert(sizeof(QuadVertex) == 24);

// A 96-byte vertex buffer in the default pool holding the four vertices, in strip order;
// null when it cannot be created or filled.
[[nodiscard]] void* CreateQuad(void* device, const QuadVertex (&vertices)[4]);
void ReleaseQuad(void* quad);
// Draws the quad as a two-triangle strip with the texture (may be null) on stage 0. Leaves
// every render state as the host set it.
void DrawQuad(void* device, void* quad, void* texture);

// Row-major 4x4 transform, row vectors (as the sprite drawer expects).
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

[[nodiscard]] void* CreateSprite(void* device);
void ReleaseSprite(void* sprite);
// Draws the texture's source rectangle (null: whole texture) through the transform with
// alpha blending, no centre and no position, tinted by argb.
void DrawSprite(void* sprite, void* texture, const Matrix4& transform, const Rect* source, uint32_t argb);

}  // namespace orvo::platform
