#pragma once
// Drawing over the host's picture with the host's Direct3D 9 device. Device, fonts, textures
// and draw batches cross this boundary as opaque handles; null stands for "none" everywhere and
// every call tolerates it.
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

// A texture from a picture file; null when it cannot be loaded.
[[nodiscard]] void* LoadTexture(void* device, const char* path);
void ReleaseTexture(void* texture);

// One vertex of a pre-transformed screen quad: position in pixels, texture coordinates.
struct QuadVertex {
    float x, y, z, rhw, u, v;
};

// Row-major 4x4 transform, row vectors (as the sprite drawer expects).
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A draw batch: everything drawn between BeginDrawing and EndDrawing reaches the device at
// EndDrawing, in as few draw calls as the picture allows. Items change places only where they
// cannot share a pixel, so the picture is the one drawing them one by one in order gives. The
// batch sets the device states it draws with and gives the host its own back afterwards. A draw
// outside BeginDrawing and EndDrawing is a frame of its own.
[[nodiscard]] void* CreateDrawBatch(void* device);
void ReleaseDrawBatch(void* batch);
void BeginDrawing(void* batch);
void EndDrawing(void* batch);

// The quad's vertices in strip order (top left, top right, bottom left, bottom right),
// alpha-blended; texture null draws the solid colour argb, otherwise the texture tinted by argb.
void DrawQuad(void* batch, const QuadVertex (&vertices)[4], void* texture, uint32_t argb);
void DrawFontText(void* batch, void* font, const char* text, const Rect& rect, uint32_t format, uint32_t argb);
// The texture's source rectangle (null: whole texture) through the transform, alpha-blended,
// no centre and no position, tinted by argb, as the sprite drawer draws it.
void DrawSprite(void* batch, void* texture, const Matrix4& transform, const Rect* source, uint32_t argb);

}  // namespace orvo::platform
