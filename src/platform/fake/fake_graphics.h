#pragma once
// The in-memory graphics device: records every resource made and every draw in the order the
// overlay asked for it (what a draw batch is given, not how it sends it), and measures text with
// a fixed metric so that layout and word wrap can be checked exactly.
//
// Text metric: a font's line is its height in pixels tall; every character (spaces included) is
// height / 2 pixels wide, so a line of n characters is n * height / 2 pixels wide, truncated.
// Lines end only at '\n'; the fake never wraps by itself. Measuring empty text gives 0 x 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_reset.h"
#include "platform/graphics.h"

namespace orvo::fake {

struct FakeFont {
    void* device = nullptr;
    platform::FontDescription description;
    bool released = false;
    bool lost = false;  // between a lost and a reset call
};

struct FakeTexture {
    void* device = nullptr;
    std::string path;
    bool released = false;
};

struct FakeBatch {
    void* device = nullptr;
    bool released = false;
    bool lost = false;  // between a lost and a reset call
    int depth = 0;      // frames begun and not yet ended
    size_t framesEnded = 0;
};

enum class DrawKind { Text, Quad, Sprite };

// A draw as the overlay asked for it, in the order asked.
struct DrawCall {
    DrawKind kind = DrawKind::Text;
    void* batch = nullptr;
    bool inFrame = false;  // between BeginDrawing and EndDrawing
    uint32_t argb = 0;
    // Text
    void* font = nullptr;
    std::string text;
    platform::Rect rect;
    uint32_t format = 0;
    // Quad (texture null: solid) and sprite
    void* texture = nullptr;
    std::array<platform::QuadVertex, 4> vertices{};
    platform::Matrix4 transform;
    bool hasSource = false;
    platform::Rect source;

    // A quad's rectangle, from its first and last vertex.
    [[nodiscard]] platform::Rect QuadRect() const;
};

struct FakeGraphics {
    std::vector<FakeFont> fonts;
    std::vector<FakeTexture> textures;
    std::vector<FakeBatch> batches;
    // What the plug-in asked to hear of the device's resets.
    void* watchedDevice = nullptr;
    platform::DeviceResetWatch resetWatch;
    std::vector<DrawCall> draws;
    // Off: draws are only counted (recording allocates).
    bool recordDraws = true;
    size_t drawCount = 0;
    size_t textureFileLoads = 0;
    size_t measureCalls = 0;

    // Failure switches
    bool fontsFail = false;
    bool batchesFail = false;
    std::vector<std::string> missingFiles;

    [[nodiscard]] const FakeFont* Font(void* handle) const;
    [[nodiscard]] const FakeTexture* Texture(void* handle) const;
    [[nodiscard]] const FakeBatch* Batch(void* handle) const;
    // Recorded text draws, in order.
    [[nodiscard]] std::vector<const DrawCall*> TextDraws() const;
    [[nodiscard]] std::vector<const DrawCall*> QuadDraws() const;
    // The first recorded text draw showing exactly text, or null.
    [[nodiscard]] const DrawCall* FindText(const std::string& text) const;
    void ClearDraws()
    {
        draws.clear();
        drawCount = 0;
    }
};

// The one fake device of the process (reset by fake::ResetSystem).
FakeGraphics& Graphics();
void ResetGraphics();

// The host resets the watched device: the watch hears of it before and after.
void SimulateDeviceReset(bool succeeds, int32_t width, int32_t height);

// The fake metric, for tests that compute expected sizes.
[[nodiscard]] inline int32_t FakeTextWidth(size_t characters, int32_t fontHeight)
{
    return static_cast<int32_t>(characters) * fontHeight / 2;
}

}  // namespace orvo::fake
