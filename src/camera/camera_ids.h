#pragma once
// The cameras' ids: what the host's camera selections, the menus and the help pages know a
// camera by. The list order is the camera-mode table's; ids never change once given.
#include <cstdint>

namespace orvo::camera_id {

inline constexpr int32_t kFree = 0;
inline constexpr int32_t kAttached = 1;
inline constexpr int32_t kTrackside = 2;
inline constexpr int32_t kOrbit = 3;
inline constexpr int32_t kChase = 4;
inline constexpr int32_t kTransition = 5;
inline constexpr int32_t kCarRelative = 6;
inline constexpr int32_t kLookAhead = 7;
inline constexpr int32_t kPath = 8;
inline constexpr int32_t kShot = 9;

}  // namespace orvo::camera_id
