/*
 * Turns the compass settings into screen placement and sprite transforms, and measures where the
 * car's anchor lies from the camera. PlaceCompass fixes the scale-and-centre matrix and the
 * placement matrix for one screen and set of settings; CompassTransform slips each frame's
 * rotation between them, and ReadCompass supplies that angle from the live view.
 */
#include "camera/compass_geometry.h"

#include <cmath>

namespace orvo {

// Plain product a·b; with row vectors a point meets a first and then b, so the argument order is
// the order of the steps.
Transform4 Multiply(const Transform4& a, const Transform4& b)
{
    Transform4 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[r * 4 + k] * b[k * 4 + c];
            out[r * 4 + c] = sum;
        }
    return out;
}

Transform4 Scaling(float sx, float sy)
{
    return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Transform4 Translation(float tx, float ty)
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
}

Transform4 RotationAboutScreenNormal(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

std::array<float, 2> TransformPoint(const Transform4& t, float x, float y)
{
    return {x * t[0] + y * t[4] + t[12], x * t[1] + y * t[5] + t[13]};
}

CompassGeometry PlaceCompass(const platform::Rect& screen, bool mirrored, float posX, float posY, float size,
                             float textureSize)
{
    CompassGeometry g;
    const float h = static_cast<float>(screen.Height());
    // With no height the percent arithmetic has nothing to scale by, so the all-zero geometry is
    // returned.
    if (h <= 0.0f) return g;
    // Mirroring works in percent of height: width 1920, height 1000 and posX 10 give 182, so the
    // centre lands 100 pixels from the right edge.
    if (mirrored) posX = static_cast<float>(screen.Width()) / h * 100.0f - posX;
    g.centreX = posX / 100.0f * h;
    g.centreY = posY / 100.0f * h;
    g.side = h * size / 100.0f;
    g.scale = g.side / textureSize;
    // Example: height 1000, size 20 and a 512 texture give side 200, scale 0.390625 and half 100,
    // so base moves the scaled sprite's centre onto the origin before it turns.
    const float half = textureSize * g.scale / 2.0f;
    g.base = Multiply(Scaling(g.scale, g.scale), Translation(-half, -half));
    g.placement = Translation(g.centreX, g.centreY);
    g.square = {static_cast<int32_t>(g.centreX - half), static_cast<int32_t>(g.centreY - half),
                static_cast<int32_t>(g.centreX + half), static_cast<int32_t>(g.centreY + half)};
    return g;
}

Transform4 CompassTransform(const CompassGeometry& geometry, float angle)
{
    return Multiply(Multiply(geometry.base, RotationAboutScreenNormal(angle)), geometry.placement);
}

CompassReading ReadCompass(const CameraView& view, const Vec3& anchor)
{
    const Vec3 d{anchor.x - view.position.x, anchor.y - view.position.y, anchor.z - view.position.z};
    const auto dot = [&d](const Vec3& row) { return d.x * row.x + d.y * row.y + d.z * row.z; };
    const float right = dot(view.rotation.rows[0]);
    const float ahead = dot(view.rotation.rows[1]);
    CompassReading reading;
    // An anchor with neither a sideways nor a forward part, such as one straight above the camera,
    // reads as dead ahead.
    reading.angle = (right == 0.0f && ahead == 0.0f) ? 0.0f : std::atan2(right, ahead);
    reading.distance = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    return reading;
}

}  // namespace orvo
