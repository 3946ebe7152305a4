#include "platform/draw_order.h"

#include <algorithm>

namespace orvo::platform {

bool Overlap(const ScreenBox& a, const ScreenBox& b)
{
    const bool empty = !(a.left < a.right && a.top < a.bottom) || !(b.left < b.right && b.top < b.bottom);
    return !empty && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

ScreenBox Union(const ScreenBox& a, const ScreenBox& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void DrawOrder::Clear()
{
    boxes_.clear();
    groupOf_.clear();
    groupKeys_.clear();
}

uint32_t DrawOrder::Add(const DrawKey& key, const ScreenBox& box)
{
    // The earliest group the item may join: after every overlapped item's group, or in it when
    // that group draws with the same key (a group keeps its items in order).
    uint32_t earliest = 0;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (!Overlap(boxes_[i], box)) continue;
        const uint32_t group = groupOf_[i];
        earliest = std::max(earliest, groupKeys_[group] == key ? group : group + 1);
    }
    auto group = static_cast<uint32_t>(groupKeys_.size());
    for (uint32_t g = earliest; g < groupKeys_.size(); ++g)
        if (groupKeys_[g] == key) {
            group = g;
            break;
        }
    if (group == groupKeys_.size()) groupKeys_.push_back(key);
    boxes_.push_back(box);
    groupOf_.push_back(group);
    return group;
}

}  // namespace orvo::platform
