/*
 * Answers pixel questions about a captured back buffer. SaveAndReadBack and ReadBackBuffer build a
 * Picture from the window, and At reads one pixel without its top byte. Each counting method turns
 * a Box in percent of the screen height into a pixel rectangle through Px, then tests every pixel
 * in it.
 */
#include "picture.h"

#include <cstdlib>
#include <utility>

#include "d3d_window.h"

namespace orvo::test {

Picture::Picture(int32_t width, int32_t height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
}

uint32_t Picture::At(int32_t x, int32_t y) const
{
    // Off-picture coordinates read as the scene colour, and so does every pixel of an empty
    // Picture, whose size is 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return sim::D3DWindow::kSceneColor & 0xFFFFFF;
    return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF;
}

bool Picture::Drawn(int32_t x, int32_t y) const
{
    const uint32_t c = At(x, y), scene = sim::D3DWindow::kSceneColor & 0xFFFFFF;
    const auto same = [](uint32_t a, uint32_t b, int shift) {
        // Each channel may differ from the scene by up to 2. For example, 0x3A against 0x3C is
        // still scene, while 0x3A against 0x3D counts as drawn.
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= 2;
    };
    return !(same(c, scene, 16) && same(c, scene, 8) && same(c, scene, 0));
}

int32_t Picture::DrawnPixels(const Box& b) const
{
    int32_t count = 0;
    // Px truncates, so rows run from the floor of top up to but excluding the floor of bottom. At
    // height 1080, a top of 21.85 gives row 235.
    for (int32_t y = Px(b.top); y < Px(b.bottom); ++y)
        for (int32_t x = Px(b.left); x < Px(b.right); ++x) count += Drawn(x, y) ? 1 : 0;
    return count;
}

float Picture::Covered(const Box& b) const
{
    // The area uses the same truncated edges as the count, and a box with no width or no height
    // gives 0 instead of dividing by zero.
    const int32_t area = (Px(b.right) - Px(b.left)) * (Px(b.bottom) - Px(b.top));
    return area > 0 ? static_cast<float>(DrawnPixels(b)) / static_cast<float>(area) : 0.0f;
}

int32_t Picture::TextPixels(const Box& b) const
{
    int32_t count = 0;
    for (int32_t y = Px(b.top); y < Px(b.bottom); ++y)
        for (int32_t x = Px(b.left); x < Px(b.right); ++x) {
            const uint32_t c = At(x, y);
            // Red and green must be above 120 and blue above 190. White (255,255,255) passes,
            // while (200,200,150) fails on blue.
            if ((c >> 16 & 0xFF) > 120 && (c >> 8 & 0xFF) > 120 && (c & 0xFF) > 190) ++count;
        }
    return count;
}

int32_t Picture::ChangedPixels(const Picture& other, const Box& b) const
{
    int32_t count = 0;
    for (int32_t y = Px(b.top); y < Px(b.bottom); ++y)
        for (int32_t x = Px(b.left); x < Px(b.right); ++x) count += At(x, y) != other.At(x, y) ? 1 : 0;
    return count;
}

Picture SaveAndReadBack(const sim::D3DWindow& window, const std::string& png)
{
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // If either the save or the read fails, the result is a default Picture, which Empty reports.
    if (!window.SaveBackBuffer(png) || !window.ReadPicture(png, width, height, pixels)) return {};
    return {width, height, std::move(pixels)};
}

Picture ReadBackBuffer(const sim::D3DWindow& window)
{
    std::vector<uint32_t> pixels;
    if (!window.ReadBackBuffer(pixels)) return {};
    return {window.Width(), window.Height(), std::move(pixels)};
}

namespace overlay_box {

// The box is anchored at the right edge through WidthPercent. At 1920 x 1080 that is 177.78, so it
// spans 123.78 to 163.78 percent, pixels 1336 to 1768.
Box Notification(const Picture& p) { return {p.WidthPercent() - 54.0f, 86.0f, p.WidthPercent() - 14.0f, 93.0f}; }

Box NotificationText(const Picture& p) { return {p.WidthPercent() - 46.0f, 87.0f, p.WidthPercent() - 15.5f, 92.0f}; }

Box LiveData(const Picture& p) { return {p.WidthPercent() - 40.5f, 22.0f, p.WidthPercent() - 5.8f, 70.0f}; }

}  // namespace overlay_box

}  // namespace orvo::test
