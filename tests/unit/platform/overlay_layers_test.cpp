// The batched overlay's drawing order: items that overlap keep the order their owners drew
// them in; items that overlap nothing share the first layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/overlay_layers.h"

namespace orvo::platform {
namespace {

// Both values are 0, but they are separate objects, so kA and kB are distinct font identities.
const int kFontA = 0, kFontB = 0;
const void* const kA = &kFontA;
const void* const kB = &kFontB;

LayerItem Quad(Rect r) { return {r, LayerPass::Quad, nullptr}; }
LayerItem Sprite(Rect r) { return {r, LayerPass::Sprite, nullptr}; }
// Only text carries a font; quads and sprites pass nullptr.
LayerItem Text(Rect r, const void* font) { return {r, LayerPass::Text, font}; }

struct Case {
    const char* what;
    std::vector<LayerItem> items;
    std::vector<uint16_t> layers;
};

TEST(OverlayLayersTest, LaterItemsStillCoverTheEarlierOnesTheyOverlap)
{
    const Rect box{0, 0, 100, 100}, inside{10, 10, 50, 30}, apart{200, 0, 300, 100}, touching{100, 0, 150, 100};
    // Trace of the last case: text in 0, the quad over it 1, text of kB over that quad 1, the far
    // quad 0, and the final box quad over layer-1 text 2.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"a menu: background, text on it, a bar under other text", {Quad(box), Text(inside, kA), Quad({0, 40, 100, 60}), Text({10, 40, 90, 60}, kA)}, {0, 0, 0, 0}},
        {"a quad over earlier text goes up a layer", {Text(inside, kA), Quad(box)}, {0, 1}},
        {"text over that quad follows it", {Text(inside, kA), Quad(box), Text(inside, kB)}, {0, 1, 1}},
        {"quads keep their order in a layer", {Quad(box), Quad(inside)}, {0, 0}},
        {"text of one font keeps its order", {Text(box, kA), Text(inside, kA)}, {0, 0}},
        {"overlapping text of another font goes up", {Text(box, kA), Text(inside, kB)}, {0, 1}},
        {"a sprite over text goes up, text over a sprite does not", {Text(inside, kA), Sprite(box), Text(inside, kA)}, {0, 1, 1}},
        {"apart or only touching: no overlap", {Text(box, kA), Quad(apart), Quad(touching)}, {0, 0, 0}},
        {"the highest overlap decides", {Text(inside, kA), Quad(box), Text(inside, kB), Quad(apart), Quad(box)}, {0, 1, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        // Prefilled with 99 so a slot AssignLayers leaves unwritten cannot pass.
        std::vector<uint16_t> layers(c.items.size(), 99);
        const uint16_t count = AssignLayers(c.items.data(), c.items.size(), layers.data());
        EXPECT_EQ(layers, c.layers) << c.what;
        // The returned count is one past the highest layer, and 0 for no items.
        uint16_t expected = 0;
        for (uint16_t l : c.layers) expected = std::max<uint16_t>(expected, static_cast<uint16_t>(l + 1));
        EXPECT_EQ(count, expected) << c.what;
    }
}

}  // namespace
}  // namespace orvo::platform
