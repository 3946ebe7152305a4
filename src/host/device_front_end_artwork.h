#pragma once
// The page's pictures drawn with the host's own Direct3D device through the platform layer.
#include <memory>

#include "host/front_end_artwork.h"
#include "overlay/text_object.h"

namespace orvo {

class DeviceFrontEndArtwork final : public FrontEndArtwork {
public:
    explicit DeviceFrontEndArtwork(void* device);
    ~DeviceFrontEndArtwork() override;

    bool LoadBanner(const std::string& imagePath) override;
    void DrawBanner(const BannerSprite& banner) override;
    void CreateNotice(const NoticeLine& notice) override;
    void DrawNotice() override;
    void DeviceLost() override;
    void DeviceReset() override;

private:
    void* device_ = nullptr;
    void* batch_ = nullptr;  // each of its draws a frame of its own
    void* texture_ = nullptr;
    void* font_ = nullptr;
    std::unique_ptr<TextObject> notice_;
    bool lost_ = false;
};

}  // namespace orvo
