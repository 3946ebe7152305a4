#pragma once
// A shot's path as points to draw it by: the curve the camera flies along, from key to key.
#include <cstddef>
#include <vector>

#include "camera/shot_path.h"
#include "support/geometry.h"

namespace orvo {

// Points a segment between two keys is drawn with. A segment turns the path by a right angle at
// most in practice, so twelve straight pieces turn by under 8 degrees each: the corners stay
// under a pixel wide at the distances a shot is seen from, and the longest shot a person places
// stays a few thousand pieces.
inline constexpr size_t kShotSamplesPerSegment = 12;

// The path's points in flight order, into line (its storage reused): every key's position and
// kShotSamplesPerSegment - 1 points of the curve between each two. style is the one the path was
// built with: the whole shot's ramp slows the camera near the ends without moving the curve, so
// it is taken back out to put the points evenly in each segment's own time.
void SampleShotLine(const ShotPath& path, const ShotStyle& style, std::vector<Vec3>& line);

}  // namespace orvo
