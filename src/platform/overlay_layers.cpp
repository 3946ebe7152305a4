#include "platform/overlay_layers.h"

namespace orvo::platform {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether later can be drawn in the same layer as an earlier item it overlaps: passes run in
// order, and within a pass the order is kept except between text of different fonts.
bool SameLayerKeepsOrder(const LayerItem& earlier, const LayerItem& later)
{
    if (earlier.pass != later.pass) return earlier.pass < later.pass;
    return later.pass != LayerPass::Text || earlier.group == later.group;
}

}  // namespace

uint16_t AssignLayers(const LayerItem* items, size_t count, uint16_t* layers)
{
    uint16_t highest = 0;
    for (size_t i = 0; i < count; ++i) {
        uint16_t layer = 0;
        for (size_t j = 0; j < i; ++j) {
            if (!Overlap(items[j].area, items[i].area)) continue;
            const uint16_t needed = SameLayerKeepsOrder(items[j], items[i]) ? layers[j] : static_cast<uint16_t>(layers[j] + 1);
            if (needed > layer) layer = needed;
        }
        layers[i] = layer;
        if (layer > highest) highest = layer;
    }
    return count == 0 ? 0 : static_cast<uint16_t>(highest + 1);
}

}  // namespace orvo::platform
