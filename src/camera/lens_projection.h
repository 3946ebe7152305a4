#pragma once
// Where a point of the world lands on the screen through the camera's lens: the vertical field
// of view and the screen's aspect, as the host projects its picture. Points at or behind the
// near plane have no place on the screen; a line that crosses it is cut there.
#include <optional>

#include "support/geometry.h"

namespace orvo {

struct Lens {
    Vec3 position;
    Rotation rotation;
    float fieldOfView = 75.0f;  // vertical, degrees
    float width = 0.0f;         // the screen, pixels
    float height = 0.0f;
    float nearPlane = 0.25f;    // metres in front of the camera
};

struct ScreenPoint {
    float x = 0.0f, y = 0.0f;  // pixels from the top left
};

[[nodiscard]] std::optional<ScreenPoint> ProjectPoint(const Lens& lens, Vec3 point);

struct ScreenSegment {
    ScreenPoint from, to;
};
// The part of a to b in front of the near plane, on the screen; nothing when all of it is behind.
[[nodiscard]] std::optional<ScreenSegment> ProjectSegment(const Lens& lens, Vec3 a, Vec3 b);

}  // namespace orvo
