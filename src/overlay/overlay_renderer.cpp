#include "overlay/overlay_renderer.h"

#include <algorithm>
#include <cstring>

#include "overlay/overlay_units.h"
#include "platform/device_reset.h"
#include "platform/graphics.h"

namespace orvo {
namespace {

// Never destroyed by the library's unloading: at process exit the device's own threads are
// gone, and releasing fonts or textures from there can hang. The process frees it all anyway.
OverlayRenderer* gRenderer = nullptr;

}  // namespace

OverlayRenderer* ActiveRenderer() { return gRenderer; }

OverlayRenderer& StartRenderer(void* device, const platform::Rect& screen)
{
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

OverlayRenderer::OverlayRenderer(void* device, const platform::Rect& screen) : device_(device), screen_(screen) {}

OverlayRenderer::~OverlayRenderer()
{
    objects_.clear();
    for (auto& [path, record] : textures_) platform::ReleaseTexture(record.texture);
    for (auto& [id, font] : fonts_) platform::ReleaseTextFont(font);
}

void OverlayRenderer::DeviceLost()
{
    for (auto& object : objects_) object->DeviceLost();
    for (auto& [id, font] : fonts_) platform::FontDeviceLost(font);
}

void OverlayRenderer::DeviceReset()
{
    for (auto& [id, font] : fonts_) platform::FontDeviceReset(font);
    for (auto& object : objects_) object->DeviceReset();
}

void OverlayRenderer::CreateFont(int32_t id, std::string_view face, uint32_t weight, float percent)
{
    platform::FontDescription description;
    description.height = FontPixelHeight(percent);
    description.weight = weight;
    const size_t length = std::min(face.size(), sizeof description.face - 1);
    std::memcpy(description.face, face.data(), length);
    description.face[length] = '\0';
    void*& slot = fonts_[id];
    platform::ReleaseTextFont(slot);
    slot = platform::CreateTextFont(device_, description);
}

void* OverlayRenderer::LoadTexture(void* device, const std::string& path)
{
    const auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.texture;
    void* texture = platform::LoadTexture(device, path.c_str());
    textures_[path] = {device, texture};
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
    auto object = std::make_unique<TextObject>(found->second, text);
    TextObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

ImageObject* OverlayRenderer::CreateImage(const std::string& path)
{
    const auto found = textures_.find(path);
    void* texture = found == textures_.end() ? nullptr : found->second.texture;
    auto object = std::make_unique<ImageObject>(device_, texture, nullptr);
    ImageObject* raw = object.get();
    raw->Rebuild();
    objects_.push_back(std::move(object));
    return raw;
}

ImageObject* OverlayRenderer::CreateSolidRect(int32_t r, int32_t g, int32_t b, int32_t a)
{
    void* own = platform::CreateColorTexture(device_, PackArgb(r, g, b, a));
    auto object = std::make_unique<ImageObject>(device_, nullptr, own);
    object->useOwnTexture = true;
    ImageObject* raw = object.get();
    raw->Rebuild();
    objects_.push_back(std::move(object));
    return raw;
}

}  // namespace orvo
