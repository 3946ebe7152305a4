#pragma once
// The order in which a frame's batched overlay is drawn. Items come in the order their owners
// drew them; batching draws them layer by layer, and within a layer first every quad (in
// order), then every sprite (in order), then the text grouped by font (each font's text in
// order, fonts in order of first use), so that each group costs one draw call per texture.
// A layer is chosen for each item so that wherever two items overlap, the later one still
// covers the earlier: the picture is the one drawing them one by one gives. Items that
// overlap nothing share layer 0.
#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace orvo::platform {

enum class LayerPass : uint8_t { Quad = 0, Sprite = 1, Text = 2 };

struct LayerItem {
    Rect area;          // what the item may cover, in pixels
    LayerPass pass = LayerPass::Quad;
    const void* group = nullptr;  // the font of a text; items of one group keep their order
};

// Writes each item's layer into layers (count entries) and returns the number of layers.
uint16_t AssignLayers(const LayerItem* items, size_t count, uint16_t* layers);

}  // namespace orvo::platform
