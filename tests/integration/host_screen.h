#pragma once
// The replacement host's window as a player and a camera see it: keys pressed on the host's
// window, host frames drawn and saved as pictures, and the saved pixels read back. Lengths are
// percentages of the window's height, as the overlay lays itself out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "session.h"

namespace orvo::test {

struct Box {
    float left, top, right, bottom;  // percent of the screen height
};

class HostScreen {
public:
    explicit HostScreen(sim::D3DWindow& window) : window_(window) {}

    void Press(UINT key)
    {
        const UINT scan = MapVirtualKeyA(key, 0);
        const bool extended = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
        const LPARAM bits = static_cast<LPARAM>(scan << 16) | (extended ? 0x01000000 : 0);
        SendMessageA(Window(), WM_KEYDOWN, key, bits | 1);
        SendMessageA(Window(), WM_KEYUP, key, static_cast<LPARAM>(bits | 0xC0000001));
    }
    void Press(UINT key, int times)
    {
        for (int i = 0; i < times; ++i) Press(key);
    }
    void Hold(UINT key, bool down)
    {
        const LPARAM bits = static_cast<LPARAM>(MapVirtualKeyA(key, 0) << 16);
        SendMessageA(Window(), down ? WM_KEYDOWN : WM_KEYUP, key, down ? bits | 1 : static_cast<LPARAM>(bits | 0xC0000001));
    }

    // Draws a host frame, saves it as <name>.png and reads it back.
    void Shoot(const std::string& name)
    {
        Session& s = TheSession();
        ASSERT_TRUE(window_.Frame([&s] { s.code.RunFrame(); }));
        const std::string png = name + ".png";
        ASSERT_TRUE(window_.SaveBackBuffer(png));
        ASSERT_TRUE(window_.ReadPicture(png, width_, height_, pixels_));
        ASSERT_EQ(width_, window_.Width());
        ASSERT_EQ(height_, window_.Height());
    }

    [[nodiscard]] const std::vector<uint32_t>& Pixels() const { return pixels_; }
    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF; }

    // Pixels the overlay changed: anything that is not the plain game picture.
    [[nodiscard]] bool Drawn(int32_t x, int32_t y) const
    {
        const uint32_t c = At(x, y), scene = sim::D3DWindow::kSceneColor & 0xFFFFFF;
        const auto same = [](uint32_t a, uint32_t b, int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= 2;
        };
        return !(same(c, scene, 16) && same(c, scene, 8) && same(c, scene, 0));
    }

    // Every changed pixel lies inside one of the boxes.
    void ExpectNothingOutside(const std::vector<Box>& allowed, const std::string& name) const
    {
        int32_t outside = 0, firstX = -1, firstY = -1;
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x) {
                if (!Drawn(x, y)) continue;
                bool inside = false;
                for (const Box& b : allowed)
                    inside = inside || (x >= Px(b.left) && x < Px(b.right) + 1 && y >= Px(b.top) && y < Px(b.bottom) + 1);
                if (inside) continue;
                if (outside++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(outside, 0) << name << ": first at (" << firstX << ", " << firstY << ")";
    }

    // Light text pixels (white or the title's lilac) inside a box.
    [[nodiscard]] int32_t TextPixels(const Box& b) const
    {
        int32_t count = 0;
        for (int32_t y = Px(b.top); y < Px(b.bottom); ++y)
            for (int32_t x = Px(b.left); x < Px(b.right); ++x) {
                const uint32_t c = At(x, y);
                if ((c >> 16 & 0xFF) > 120 && (c >> 8 & 0xFF) > 120 && (c & 0xFF) > 190) ++count;
            }
        return count;
    }

    [[nodiscard]] int32_t Px(float percent) const { return static_cast<int32_t>(percent / 100.0f * static_cast<float>(height_)); }

private:
    HWND Window() const { return static_cast<HWND>(window_.Window()); }

    sim::D3DWindow& window_;
    int32_t width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace orvo::test
