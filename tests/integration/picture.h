#pragma once
// The host's picture as the in-host tests read it: the back buffer saved beside the host and
// read back as pixels, and the questions asked of it. Boxes are in percent of the screen height
// on both axes, as the overlay lays itself out; where the overlay's panels lie is named here.
#include <cstdint>
#include <string>
#include <vector>

namespace orvo::sim {
class D3DWindow;
}

namespace orvo::test {

struct Box {
    float left, top, right, bottom;  // percent of the screen height
};

class Picture {
public:
    Picture() = default;
    Picture(int32_t width, int32_t height, std::vector<uint32_t> pixels);

    [[nodiscard]] bool Empty() const { return pixels_.empty(); }
    [[nodiscard]] int32_t Width() const { return width_; }
    [[nodiscard]] int32_t Height() const { return height_; }
    // Screen width in percent of its height: where boxes anchored at the right edge lie.
    [[nodiscard]] float WidthPercent() const { return 100.0f * width_ / height_; }
    [[nodiscard]] int32_t Px(float percent) const { return static_cast<int32_t>(percent / 100.0f * height_); }

    [[nodiscard]] const std::vector<uint32_t>& Pixels() const { return pixels_; }
    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const;  // 0xRRGGBB
    // Anything that is not the plain game picture behind the overlay.
    [[nodiscard]] bool Drawn(int32_t x, int32_t y) const;
    [[nodiscard]] int32_t DrawnPixels(const Box& b) const;
    // The share of the box the overlay drew on, 0 to 1.
    [[nodiscard]] float Covered(const Box& b) const;
    // Light text pixels (white or the titles' lilac).
    [[nodiscard]] int32_t TextPixels(const Box& b) const;
    // Pixels of the box that differ between two pictures of the same size.
    [[nodiscard]] int32_t ChangedPixels(const Picture& other, const Box& b) const;

private:
    int32_t width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

// Saves the back buffer as `png` in the host folder and reads it back; empty when that fails.
[[nodiscard]] Picture SaveAndReadBack(const sim::D3DWindow& window, const std::string& png);
// The back buffer as it stands; empty when it cannot be read.
[[nodiscard]] Picture ReadBackBuffer(const sim::D3DWindow& window);

// Where the overlay draws, for a screen of the picture's shape.
namespace overlay_box {
inline constexpr Box kMenuTitle{7.35f, 21.85f, 49.0f, 25.15f};
inline constexpr Box kMenuRows{7.35f, 25.4f, 49.0f, 57.0f};
inline constexpr Box kPageText{60.0f, 21.95f, 114.5f, 40.0f};
// The timed notification at the bottom right, and its text.
[[nodiscard]] Box Notification(const Picture& p);
[[nodiscard]] Box NotificationText(const Picture& p);
// The sixteen live values at the top right.
[[nodiscard]] Box LiveData(const Picture& p);
}  // namespace overlay_box

}  // namespace orvo::test
