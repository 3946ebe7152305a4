/*
 * Keeps one process-wide renderer, which StartRenderer replaces and StopRenderer deletes, and
 * which owns the draw batch, fonts by id, textures by path and every object made on it. Create
 * calls return plain pointers into objects_ that stay valid until the renderer is destroyed. Text
 * and image objects need their font or texture to exist already, so fonts and textures are created
 * first.
 */
#include "overlay/overlay_renderer.h"

#include <algorithm>
#include <cstring>

#include "overlay/overlay_units.h"
#include "platform/device_reset.h"
#include "platform/graphics.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Never destroyed by the library's unloading: at process exit the device's own threads are
// gone, and releasing fonts or textures from there can hang. The process frees it all anyway.
OverlayRenderer* gRenderer = nullptr;

}  // namespace

OverlayRenderer* ActiveRenderer() { return gRenderer; }

OverlayRenderer& StartRenderer(void* device, const platform::Rect& screen)
{
    // The old renderer and all its objects go first. The screen height is set before construction
    // because CreateFont turns percents into pixels from it.
    StopRenderer();
    SetOverlayScreenHeight(screen.bottom - screen.top);
    gRenderer = new OverlayRenderer(device, screen);
    return *gRenderer;
}

void StopRenderer()
{
    delete gRenderer;
    gRenderer = nullptr;
}

OverlayRenderer::OverlayRenderer(void* device, const platform::Rect& screen)
    : device_(device), screen_(screen), batch_(platform::CreateDrawBatch(device))
{
}

OverlayRenderer::~OverlayRenderer()
{
    // Objects go before the batch, fonts and textures they were made with.
    objects_.clear();
    // The batch first: it may hold the fonts' textures.
    platform::ReleaseDrawBatch(batch_);
    for (auto& [path, record] : textures_) platform::ReleaseTexture(record.texture);
    for (auto& [id, font] : fonts_) platform::ReleaseTextFont(font);
}

void OverlayRenderer::BeginFrame() { platform::BeginDrawing(batch_); }

void OverlayRenderer::EndFrame() { platform::EndDrawing(batch_); }

void OverlayRenderer::DeviceLost()
{
    platform::DrawBatchDeviceLost(batch_);
    for (auto& [id, font] : fonts_) platform::FontDeviceLost(font);
}

void OverlayRenderer::DeviceReset()
{
    // Restored in the reverse order of DeviceLost: fonts first, then the batch.
    for (auto& [id, font] : fonts_) platform::FontDeviceReset(font);
    platform::DrawBatchDeviceReset(batch_);
}

void OverlayRenderer::CreateFont(int32_t id, std::string_view face, uint32_t weight, float percent)
{
    platform::FontDescription description;
    description.height = FontPixelHeight(percent);
    description.weight = weight;
    // At most size-1 characters are copied, so an over-long face name is cut short and the buffer
    // always ends in a terminator.
    const size_t length = std::min(face.size(), sizeof description.face - 1);
    std::memcpy(description.face, face.data(), length);
    description.face[length] = '\0';
    // operator[] inserts a null entry for a new id; a font already under id is released before the
    // new one replaces it.
    void*& slot = fonts_[id];
    platform::ReleaseTextFont(slot);
    slot = platform::CreateTextFont(device_, description);
}

void* OverlayRenderer::LoadTexture(void* device, const std::string& path)
{
    // The lookup uses the path alone, so a later call with another device returns the first
    // result, and a failed load stays cached as null and is not tried again.
    const auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.texture;
    void* texture = platform::LoadTexture(device, path.c_str());
    textures_[path] = {device, texture};
    if (texture)
        LogWrite(ORVO_TEXT("Picture read from %s"), path.c_str());
    else
        LogWrite(ORVO_TEXT("Picture %s could not be read; the overlay goes without it"), path.c_str());
    return texture;
}

void* OverlayRenderer::Font(int32_t id) const
{
    const auto found = fonts_.find(id);
    return found == fonts_.end() ? nullptr : found->second;
}

TextObject* OverlayRenderer::CreateText(std::string_view text, int32_t fontId)
{
    const auto found = fonts_.find(fontId);
    if (found == fonts_.end()) return nullptr;
    auto object = std::make_unique<TextObject>(batch_, found->second, text);
    TextObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

ImageObject* OverlayRenderer::CreateImage(const std::string& path)
{
    // Only looks in the cache; a path never given to LoadTexture yields an image with a null
    // texture.
    const auto found = textures_.find(path);
    void* texture = found == textures_.end() ? nullptr : found->second.texture;
    auto object = std::make_unique<ImageObject>(batch_, texture);
    ImageObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

ImageObject* OverlayRenderer::CreateSolidRect(int32_t r, int32_t g, int32_t b, int32_t a)
{
    auto object = std::make_unique<ImageObject>(ImageObject::Solid(batch_, PackArgb(r, g, b, a)));
    ImageObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

}  // namespace orvo
