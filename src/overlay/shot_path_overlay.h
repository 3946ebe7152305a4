#pragma once
// A shot's path over the game picture while the shot is edited: the path as a line through the
// world, each key a diamond with its number beside it, the current key larger and in the
// highlight colour. Nothing behind the camera is drawn; a stretch of the path that passes the
// camera stops where it leaves the view.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "camera/lens_projection.h"
#include "platform/window.h"
#include "support/geometry.h"

namespace orvo {

class ImageObject;
class OverlayRenderer;
class TextObject;

inline constexpr size_t kNoCurrentKey = SIZE_MAX;

// What is drawn, in world coordinates. The host fills it in place each frame, so its storage
// is reused.
struct ShotPathDrawing {
    std::vector<Vec3> line;  // points along the path in flight order
    std::vector<Vec3> keys;  // each key's position
    size_t currentKey = kNoCurrentKey;
};

class ShotPathOverlay {
public:
    ShotPathOverlay() = default;
    ShotPathOverlay(const ShotPathOverlay&) = delete;
    ShotPathOverlay& operator=(const ShotPathOverlay&) = delete;

    // With each renderer: its batch, the sizes for its screen; numbers are made as keys come.
    void Create(OverlayRenderer& renderer);
    // Per overlay frame while shown: drawing seen through lens, under everything else.
    void Draw();

    bool visible = false;
    Lens lens;  // the live view and the screen
    ShotPathDrawing drawing;

    // Pixels, from the screen height.
    float lineWidth = 2.0f;
    float edgeWidth = 1.0f;       // the dark edge around the line and the diamonds
    float keyRadius = 5.0f;       // centre to corner of a key's diamond
    float currentKeyRadius = 8.0f;

private:
    // A key's number on its dark backing, which covers box; both move with the key.
    struct KeyNumber {
        TextObject* text = nullptr;
        ImageObject* backing = nullptr;
        platform::Rect box;
    };

    void DrawLine(float width, uint32_t argb) const;
    void DrawKey(size_t key, uint32_t argb, float radius);
    // Key k's number, made the first time a shot has that many keys; null without its font.
    [[nodiscard]] KeyNumber* Number(size_t key);
    // Places key k's number beside its diamond and draws its backing.
    [[nodiscard]] KeyNumber* PlaceNumber(size_t key);

    OverlayRenderer* renderer_ = nullptr;
    void* batch_ = nullptr;
    // The line's pieces as they land on the screen, kept for their memory.
    std::vector<ScreenSegment> shown_;
    std::vector<std::optional<ScreenPoint>> keysShown_;
    std::vector<KeyNumber> numbers_;  // "1", "2", ...: made once each, owned by the renderer
};

}  // namespace orvo
