#pragma once
// The game's menu as the replacement host draws it: a host game object whose slots paint the
// plug-in's page on the device, in the menu's 640 x 480 units scaled onto a centred 4:3 area.
#include <cstdint>
#include <string>

#include "host/host_game.h"

namespace orvo::sim {

class PagePainter : public HostGame {
public:
    PagePainter(void* device, int32_t width, int32_t height);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    // The game's own part of its menu screen, drawn before the plug-in's page.
    void DrawMenuScreen(const char* title);
    // Frames nobody looks at still take the plug-in's page calls, but paint nothing.
    void SetPainting(bool on) { painting_ = on; }

    // Slot work, in menu units.
    void Text(float x, float y, const char* text);
    void Fill(float x, float y, float w, float h, uint32_t colour);
    void ChooseColour(int32_t choice);
    void UseFont(int32_t font) { font_ = font; }
    void SetTextColour(float r, float g, float b, float a);
    [[nodiscard]] uint32_t Colour() const { return colour_; }

private:
    [[nodiscard]] float X(float x) const { return left_ + x * scale_; }
    [[nodiscard]] float Y(float y) const { return y * scale_; }

    void* device_;
    int32_t width_, height_;
    float scale_, left_;
    void* fonts_[4] = {};
    int32_t font_ = 0;
    uint32_t colour_ = 0xFFFFFFFF;
    bool painting_ = true;
};

}  // namespace orvo::sim
