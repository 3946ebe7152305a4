#pragma once
// The order a draw batch sends its items to the device in. Items arrive in painter's order, each
// drawn with one key (its texture and the way it is drawn) over a box of the screen. They are
// gathered into groups of one key, one draw call each, sent in group order. An item joins the
// first group of its key that comes after everything drawn before it that it overlaps, so no
// pixel sees two items in another order than they arrived in.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvo::platform {

// What a group draws with: a texture, and the way it is drawn (batches number their ways).
struct DrawKey {
    const void* texture = nullptr;
    int way = 0;
    bool operator==(const DrawKey&) const = default;
};

// Screen pixels; an empty or inverted box overlaps nothing.
struct ScreenBox {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

[[nodiscard]] bool Overlap(const ScreenBox& a, const ScreenBox& b);
// The smallest box holding both.
[[nodiscard]] ScreenBox Union(const ScreenBox& a, const ScreenBox& b);

class DrawOrder {
public:
    // Forgets the items and groups; keeps the memory for the next frame.
    void Clear();
    // The group the item joins; groups are numbered in the order they are sent.
    uint32_t Add(const DrawKey& key, const ScreenBox& box);

    [[nodiscard]] size_t GroupCount() const { return groupKeys_.size(); }
    [[nodiscard]] const DrawKey& GroupKey(uint32_t group) const { return groupKeys_[group]; }

private:
    std::vector<ScreenBox> boxes_;
    std::vector<uint32_t> groupOf_;
    std::vector<DrawKey> groupKeys_;
};

}  // namespace orvo::platform
