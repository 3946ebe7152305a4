#pragma once
// A shot the user edits: keys in time order and how they are flown. Editing keeps the keys in
// order and never lets two share a moment.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "camera/shot_path.h"

namespace orvo {

// Far above any shot a person places by hand; the file keeps no more.
inline constexpr size_t kShotKeyLimit = 500;
inline constexpr size_t kShotLimit = 64;
// Key times reach this far either side of the stage start: four hours, and a float still
// keeps keys a millisecond apart there.
inline constexpr float kShotTimeLimit = 14400.0f;
// Two keys nearer than this in stage time are the same key: adding one replaces the other.
inline constexpr float kSameKeyTime = 0.05f;

struct Shot {
    std::vector<ShotKey> keys;
    ShotStyle style;
    bool aimAtCar = false;     // look at the car throughout instead of the keys' rotations
    bool carRelative = false;  // keys kept in the car's frame: the shot rides with it
};

[[nodiscard]] bool IsShotTime(float time);
// Adds a key at its time, or replaces the key already at that moment; returns its index, or
// the shot's key count when the shot is full or the time is out of a shot's reach.
size_t PlaceKey(Shot& shot, const ShotKey& key);
// Removes key k; false when there is none.
bool DeleteKey(Shot& shot, size_t k);
// Moves key k by seconds, no further than next to its neighbours; returns its new time.
float MoveKey(Shot& shot, size_t k, float seconds);
// The key nearest in time, or the key count when there are none.
[[nodiscard]] size_t NearestKey(const Shot& shot, float time);

}  // namespace orvo
