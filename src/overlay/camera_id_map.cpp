/*
 * Hashes camera ids for the id map with 32-bit FNV-1a, one byte at a time, low byte first.
 */
#include "overlay/camera_id_map.h"

namespace orvo {

uint32_t Fnv1aOfId(int32_t id)
{
    constexpr uint32_t kOffsetBasis = 2166136261u;
    constexpr uint32_t kPrime = 16777619u;
    const auto bits = static_cast<uint32_t>(id);
    uint32_t hash = kOffsetBasis;
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (bits >> (8 * byte)) & 0xFFu;
        hash *= kPrime;
    }
    return hash;
}

}  // namespace orvo
