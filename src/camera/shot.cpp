/*
 * Edits a shot's key list in place, keeping keys sorted by time and at least kSameKeyTime apart.
 * Placing a key near an existing one overwrites it, and moving a key stops beside its neighbours.
 * Failure comes back as the key count, false or 0.
 */
#include "camera/shot.h"

#include <algorithm>
#include <cmath>

namespace orvo {

bool IsShotTime(float time) { return std::isfinite(time) && std::fabs(time) <= kShotTimeLimit; }

size_t PlaceKey(Shot& shot, const ShotKey& key)
{
    auto& keys = shot.keys;
    // An invalid time returns the key count, the same answer as a full shot.
    if (!IsShotTime(key.time)) return keys.size();
    const size_t near = NearestKey(shot, key.time);
    if (near < keys.size() && std::fabs(keys[near].time - key.time) < kSameKeyTime) {
        keys[near] = key;
        return near;
    }
    // The limit is checked only after the replacement case, so a full shot still takes a key that
    // lands on an existing moment.
    if (keys.size() >= kShotKeyLimit) return keys.size();
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float time, const ShotKey& k) { return time < k.time; });
    const size_t index = static_cast<size_t>(at - keys.begin());
    keys.insert(at, key);
    return index;
}

bool DeleteKey(Shot& shot, size_t k)
{
    if (k >= shot.keys.size()) return false;
    shot.keys.erase(shot.keys.begin() + static_cast<std::ptrdiff_t>(k));
    return true;
}

float MoveKey(Shot& shot, size_t k, float seconds)
{
    auto& keys = shot.keys;
    if (k >= keys.size()) return 0.0f;
    float time = std::clamp(keys[k].time + seconds, -kShotTimeLimit, kShotTimeLimit);
    // A key stays between its neighbours, so moving it never reorders the shot.
    if (k > 0) time = std::max(time, keys[k - 1].time + kSameKeyTime);
    if (k + 1 < keys.size()) time = std::min(time, keys[k + 1].time - kSameKeyTime);
    // Neighbours closer than 0.1 s leave no room on either side, so the key keeps its time. For
    // example, a key at 10 s between keys at 9 s and 12 s, moved by -2 s, ends at 9.05 s.
    if (k > 0 && k + 1 < keys.size() && keys[k + 1].time - keys[k - 1].time < 2.0f * kSameKeyTime)
        time = keys[k].time;
    keys[k].time = time;
    return time;
}

size_t NearestKey(const Shot& shot, float time)
{
    size_t nearest = shot.keys.size();
    float best = 0.0f;
    for (size_t k = 0; k < shot.keys.size(); ++k) {
        const float gap = std::fabs(shot.keys[k].time - time);
        // Strict < keeps the earlier key on a tie.
        if (nearest == shot.keys.size() || gap < best) {
            nearest = k;
            best = gap;
        }
    }
    return nearest;
}

}  // namespace orvo
