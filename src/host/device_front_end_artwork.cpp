/*
 * Implements the page's artwork on the host's Direct3D device through the platform layer. It uses
 * a draw batch made at construction, one banner texture, a font created when first needed, and a
 * text object for the notice. Between DeviceLost and DeviceReset, lost_ stops both draws while the
 * batch and font go through the platform's lost and reset calls.
 */
#include "host/device_front_end_artwork.h"

#include <cstring>

#include "platform/device_reset.h"
#include "platform/graphics.h"

namespace orvo {

DeviceFrontEndArtwork::DeviceFrontEndArtwork(void* device) : device_(device), batch_(platform::CreateDrawBatch(device)) {}

DeviceFrontEndArtwork::~DeviceFrontEndArtwork()
{
    // Released only on an orderly stop: the library may be unloading with the device gone.
    notice_.reset();
}

bool DeviceFrontEndArtwork::LoadBanner(const std::string& imagePath)
{
    if (!device_) return false;
    // Loading again releases the earlier texture first.
    if (texture_) platform::ReleaseTexture(texture_);
    texture_ = platform::LoadTexture(device_, imagePath.c_str());
    // True only when both the texture and the draw batch exist.
    return texture_ && batch_;
}

void DeviceFrontEndArtwork::DrawBanner(const BannerSprite& banner)
{
    if (!texture_ || lost_) return;
    platform::Matrix4 transform;
    // The sixteen floats are copied as they are, so the banner's row-vector layout must match
    // platform::Matrix4.
    std::memcpy(transform.m, banner.transform.data(), sizeof transform.m);
    platform::DrawSprite(batch_, texture_, transform, &banner.source, 0xFFFFFFFF);
}

void DeviceFrontEndArtwork::CreateNotice(const NoticeLine& notice)
{
    if (!device_) return;
    // The font is made once, sixteen high, and reused by every later notice.
    if (!font_) {
        platform::FontDescription description;
        description.height = 16;
        font_ = platform::CreateTextFont(device_, description);
    }
    // Each call replaces the earlier notice object.
    notice_ = std::make_unique<TextObject>(batch_, font_, "");
    notice_->rect = notice.rect;
    notice_->color = notice.colour;
    notice_->format = notice.wordWrap ? platform::text_format::kWordBreak : 0;
    notice_->visible = notice.visible;
    notice_->SetText(notice.text);
}

void DeviceFrontEndArtwork::DrawNotice()
{
    if (notice_ && !lost_) notice_->Draw();
}

void DeviceFrontEndArtwork::DeviceLost()
{
    lost_ = true;
    platform::DrawBatchDeviceLost(batch_);
    platform::FontDeviceLost(font_);
}

void DeviceFrontEndArtwork::DeviceReset()
{
    // Restored in the reverse order of DeviceLost, and only then are draws allowed again.
    platform::FontDeviceReset(font_);
    platform::DrawBatchDeviceReset(batch_);
    lost_ = false;
}

}  // namespace orvo
