/*
 * Points and segments go through WorldToLocal into camera axes, where y is depth, x is across and
 * z is up. OnScreen then divides by depth and by the tangent of half the vertical field of view to
 * place them in pixels.
 */
#include "camera/lens_projection.h"

#include <cmath>

#include "support/geometry.h"

namespace orvo {
namespace {

ScreenPoint OnScreen(const Lens& lens, Vec3 local)
{
    const float tanHalf = std::tan(0.5f * lens.fieldOfView * kRadians);
    const float aspect = lens.width / lens.height;
    // across and up run from -1 to 1 over the view, and up is flipped because pixel y grows
    // downward. Example: with width 1920, a point whose x equals depth*tanHalf*aspect lands at
    // pixel x 1920.
    const float across = local.x / (local.y * tanHalf * aspect);
    const float up = local.z / (local.y * tanHalf);
    return {0.5f * (across + 1.0f) * lens.width, 0.5f * (1.0f - up) * lens.height};
}

bool HasScreen(const Lens& lens)
{
    return lens.width > 0.0f && lens.height > 0.0f && lens.fieldOfView > 0.0f && lens.fieldOfView < 180.0f;
}

}  // namespace

std::optional<ScreenPoint> ProjectPoint(const Lens& lens, Vec3 point)
{
    const Vec3 local = WorldToLocal(lens.rotation, lens.position, point);
    // The negated comparison also rejects a NaN depth.
    if (!HasScreen(lens) || !(local.y > lens.nearPlane)) return std::nullopt;
    return OnScreen(lens, local);
}

std::optional<ScreenSegment> ProjectSegment(const Lens& lens, Vec3 a, Vec3 b)
{
    if (!HasScreen(lens)) return std::nullopt;
    Vec3 la = WorldToLocal(lens.rotation, lens.position, a);
    Vec3 lb = WorldToLocal(lens.rotation, lens.position, b);
    const bool aInFront = la.y > lens.nearPlane, bInFront = lb.y > lens.nearPlane;
    if (!aInFront && !bInFront) return std::nullopt;
    // Cut at a hair in front of the plane, so the cut end still projects.
    const float plane = lens.nearPlane * 1.0001f;
    // Moves the end that is behind along the segment to where its depth equals plane. One end is
    // in front and the other is not, so the divisor is never zero here.
    if (!aInFront) la = Lerp(la, lb, (plane - la.y) / (lb.y - la.y));
    if (!bInFront) lb = Lerp(lb, la, (plane - lb.y) / (la.y - lb.y));
    return ScreenSegment{OnScreen(lens, la), OnScreen(lens, lb)};
}

}  // namespace orvo
