#pragma once
// Menus and pages are found by camera id through a hash map keyed with FNV-1a over the id's
// four bytes (least significant first).
#include <cstdint>
#include <string>
#include <unordered_map>

namespace orvo {

[[nodiscard]] uint32_t Fnv1aOfId(int32_t id);

struct CameraIdHash {
    [[nodiscard]] size_t operator()(int32_t id) const { return Fnv1aOfId(id); }
};

using CameraIdMap = std::unordered_map<int32_t, std::string, CameraIdHash>;

}  // namespace orvo
