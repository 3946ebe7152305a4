#pragma once
// The pictures of the plug-in's page in the host menu, drawn with the host's device at the end
// of the frame: the banner sprite and the notice line. The page lays them out; an artwork
// implementation (graphics and overlay text) loads and draws them.
#include <array>
#include <cstdint>
#include <string>

#include "platform/window.h"

namespace orvo {

struct BannerSprite {
    // 4x4, row vectors (Direct3D layout): scaling, then translation.
    std::array<float, 16> transform{};
    bool visible = false;
    platform::Rect laidOutFor;  // the window rectangle of the layout
    platform::Rect source{0, 170, 1024, 515};
    bool hasTexture = false;  // false: the picture could not be loaded; nothing is drawn
};

struct NoticeLine {
    const char* text = "";
    platform::Rect rect;
    uint32_t colour = 0xFF7F7DFE;  // ARGB
    bool visible = true;
    bool wordWrap = true;
};

class FrontEndArtwork {
public:
    virtual ~FrontEndArtwork() = default;
    // Loads the picture and a sprite drawer on the host's device; false leaves the banner empty.
    virtual bool LoadBanner(const std::string& imagePath) = 0;
    // Alpha-blended, with the sprite's transform and source rectangle, no centre, no position,
    // colour 0xFFFFFFFF.
    virtual void DrawBanner(const BannerSprite& banner) = 0;
    // Creates the notice's text object, replacing an earlier one.
    virtual void CreateNotice(const NoticeLine& notice) = 0;
    virtual void DrawNotice() = 0;
    // Around a reset of the host's device; nothing is drawn in between.
    virtual void DeviceLost() {}
    virtual void DeviceReset() {}
};

}  // namespace orvo
