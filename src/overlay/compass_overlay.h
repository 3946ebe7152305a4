#pragma once
// The car compass: an arrow over the game picture that points where the car is, seen from the
// camera, with the distance to it in its middle. Shown while the camera mode asks for it.
#include <cstdint>
#include <string>

#include "camera/compass_geometry.h"
#include "platform/window.h"

namespace orvo {

class OverlayRenderer;
class TextObject;
class ImageObject;

class CompassOverlay {
public:
    CompassOverlay() = default;
    CompassOverlay(const CompassOverlay&) = delete;
    CompassOverlay& operator=(const CompassOverlay&) = delete;

    // Places the compass on the screen (posX, posY and size in percent of the screen height;
    // mirrored counts posX from the right edge) and makes its texts.
    void Create(OverlayRenderer& renderer, const std::string& texturePath, bool mirrored,
                const platform::Rect& screenRect, float posX, float posY, float size);
    // Per overlay frame: the arrow turned by the angle and the distance label, while both
    // visibility flags are set.
    void Draw();

    void SetReading(const CompassReading& reading);
    // On every camera switch, from the new mode.
    void SetVisible(bool shown);
    // The hotkey: both flags become the opposite of the first.
    void Toggle();
    [[nodiscard]] bool Shown() const { return visible && enabledForCamera; }

    void* texture = nullptr;
    void* batch = nullptr;
    CompassGeometry geometry;  // base transform and placement translation
    bool visible = false;
    bool enabledForCamera = false;
    float angle = 0.0f;     // radians, positive clockwise on the screen
    double distance = 0.0;  // metres
    platform::Rect screen;
    float textureWidth = kCompassTextureSize;
    float textureHeight = kCompassTextureSize;
    TextObject* label = nullptr;    // the distance, in the middle of the arrow
    TextObject* second = nullptr;   // starts empty
    TextObject* caption = nullptr;  // under the arrow
    // Dark boxes behind the distance and the caption, which stand on the game picture.
    ImageObject* labelBacking = nullptr;
    ImageObject* captionBacking = nullptr;
};

}  // namespace orvo
