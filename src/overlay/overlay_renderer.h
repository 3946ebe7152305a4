#pragma once
// The one holder of everything drawn over the host's picture: the host's device, the screen
// rectangle, the draw batch, fonts by small id, textures by file path, and every drawing object
// it made. Objects live as long as the renderer; their owners keep plain pointers. Everything
// drawn between BeginFrame and EndFrame reaches the device at EndFrame, batched.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "overlay/image_object.h"
#include "overlay/text_object.h"
#include "platform/window.h"

namespace orvo {

class OverlayRenderer {
public:
    OverlayRenderer(void* device, const platform::Rect& screen);
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    // Stores the font under id; a font that cannot be made is stored as null.
    void CreateFont(int32_t id, std::string_view face, uint32_t weight, float percent);
    // The texture of path, loaded on first use; a failed load is remembered as null.
    void* LoadTexture(void* device, const std::string& path);

    // Null when fontId has no entry in the font table.
    [[nodiscard]] TextObject* CreateText(std::string_view text, int32_t fontId);
    [[nodiscard]] ImageObject* CreateImage(const std::string& path);
    [[nodiscard]] ImageObject* CreateSolidRect(int32_t r, int32_t g, int32_t b, int32_t a);

    // Around a frame's drawing.
    void BeginFrame();
    void EndFrame();

    [[nodiscard]] void* Device() const { return device_; }
    [[nodiscard]] void* Batch() const { return batch_; }
    [[nodiscard]] const platform::Rect& Screen() const { return screen_; }
    [[nodiscard]] bool HasFont(int32_t id) const { return fonts_.count(id) != 0; }
    [[nodiscard]] void* Font(int32_t id) const;
    [[nodiscard]] size_t ObjectCount() const { return objects_.size(); }

    // Before the host resets its device: the batch's objects of the default pool go, fonts drop
    // their device objects. After a successful reset everything comes back as it was.
    void DeviceLost();
    void DeviceReset();

private:
    struct TextureRecord {
        void* device = nullptr;
        void* texture = nullptr;
    };

    void* device_;
    platform::Rect screen_;
    void* batch_;
    std::map<int32_t, void*> fonts_;
    std::map<std::string, TextureRecord> textures_;
    std::vector<std::unique_ptr<OverlayObject>> objects_;
};

// A frame's drawing on the renderer (null: none), sent to the device when the frame ends, even
// when an error cut the drawing short.
class DrawingFrame {
public:
    explicit DrawingFrame(OverlayRenderer* renderer) : renderer_(renderer)
    {
        if (renderer_) renderer_->BeginFrame();
    }
    ~DrawingFrame()
    {
        if (renderer_) renderer_->EndFrame();
    }
    DrawingFrame(const DrawingFrame&) = delete;
    DrawingFrame& operator=(const DrawingFrame&) = delete;

private:
    OverlayRenderer* renderer_;
};

// The process's renderer, or null before the overlay started.
[[nodiscard]] OverlayRenderer* ActiveRenderer();
// Destroys any previous renderer first; sets the screen height H from screen.
OverlayRenderer& StartRenderer(void* device, const platform::Rect& screen);
// Destroys the renderer and every object it made. Nothing destroys it at process exit.
void StopRenderer();

}  // namespace orvo
