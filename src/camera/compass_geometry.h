#pragma once
// Where the car compass sits on the screen and how its sprite turns. Screen pixels, y down;
// transforms are row-major 4x4 matrices applied to row vectors, as the sprite drawer takes them.
// A positive angle turns the sprite clockwise on the screen, so an arrow drawn pointing up
// points right at +pi/2.
#include <array>

#include "camera/camera_view.h"
#include "platform/window.h"

namespace orvo {

using Transform4 = std::array<float, 16>;

inline constexpr float kCompassTextureSize = 512.0f;

struct CompassGeometry {
    float centreX = 0.0f;
    float centreY = 0.0f;
    float scale = 0.0f;  // screen pixels per texture pixel
    float side = 0.0f;   // the sprite square's side on the screen
    Transform4 base{};       // scaling, then the sprite's centre to the origin
    Transform4 placement{};  // the origin to the centre
    platform::Rect square;   // the sprite square on the screen, truncated to whole pixels
};

// posX, posY and size in percent of the screen height; mirrored counts posX from the right edge.
[[nodiscard]] CompassGeometry PlaceCompass(const platform::Rect& screen, bool mirrored, float posX, float posY,
                                           float size, float textureSize = kCompassTextureSize);
// base x rotation about the screen normal by angle (radians) x placement.
[[nodiscard]] Transform4 CompassTransform(const CompassGeometry& geometry, float angle);

[[nodiscard]] Transform4 Multiply(const Transform4& a, const Transform4& b);
[[nodiscard]] Transform4 Scaling(float sx, float sy);
[[nodiscard]] Transform4 Translation(float tx, float ty);
[[nodiscard]] Transform4 RotationAboutScreenNormal(float angle);
// A screen point (z = 0) through the transform.
[[nodiscard]] std::array<float, 2> TransformPoint(const Transform4& t, float x, float y);

struct CompassReading {
    float angle = 0.0f;     // radians: 0 straight ahead of the camera, positive to its right
    double distance = 0.0;  // metres from the camera to the car's anchor
};

// The car's anchor as seen from the view: its bearing off the camera's forward row toward the
// right row, and its distance.
[[nodiscard]] CompassReading ReadCompass(const CameraView& view, const Vec3& anchor);

}  // namespace orvo
